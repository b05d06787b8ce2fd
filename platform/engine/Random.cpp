/*
 * Produces repeatable random numbers from one 64-bit state; both ranges draw from NextU32, so
 * adding or removing a draw shifts the later results of the same seed.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace engine {

// PCG32: small, fast and the same on every platform (the standard distributions are not).
void RandomSource::Seed(uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // The increment must be odd for the generator to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0x853c49e6748fea9bull;
    NextU32();
}

uint32_t RandomSource::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    // Rotates right; the mask keeps a rotation of 0 from shifting by 32, which is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t r;
    do r = NextU32();
    while (r >= limit);
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    // 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    float t = float(NextU32() >> 8) / float((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int a, int b) { return Engine::Current()->random().Range(a, b); }
float Random::Range(float a, float b) { return Engine::Current()->random().Range(a, b); }
float Random::value() { return Engine::Current()->random().value(); }

}  // namespace engine
