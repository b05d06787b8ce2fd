#include "audio/AudioData.h"

#include <cstdio>
#include <random>

AudioData::AudioData(std::string id) : _id(std::move(id)) { GenerateID(); }

void AudioData::GenerateID() {
    if (_id.empty()) _id = NewGuid();
}

// Identifiers only need to be unique, not repeatable, so they stay out of the game's seeded random source.
std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t hi = generator(), lo = generator();
    hi = (hi & ~0xF000ull) | 0x4000ull;              // version 4
    lo = (lo & ~(0xC0ull << 56)) | (0x80ull << 56);  // RFC 4122 variant
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32), unsigned((hi >> 16) & 0xFFFF),
                  unsigned(hi & 0xFFFF), unsigned(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return buf;
}
