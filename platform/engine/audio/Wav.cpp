/*
 * Turns an AudioClip into the bytes of a WAV file and back. WriteWav validates the clip, Encode
 * builds the whole file in memory, WriteFile stores it under a temporary name and a rename puts it
 * in place. ReadWav loads the whole file with ReadAll, then Decode walks its chunks, with
 * CheckFormat judging the fmt chunk before samples are accepted. The reading helpers return a
 * message, empty on success, which ReadWav prefixes with the path. Numbers pass through the Put
 * and Get helpers, so the machine's own byte order does not matter.
 */
#include "platform/engine/audio/Wav.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kHeaderBytes = 44;
// Beyond any real audio device; a larger rate in a header is a corrupt or hostile file.
constexpr uint32_t kMaxSampleRate = 768000;

// Returns false in either case, so a caller can set the message and leave in one statement; a null
// `error` just drops the message.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Low byte first, as RIFF stores numbers: 0x1234 goes out as 0x34, 0x12.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

void PutTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Each byte is widened to uint32_t before its shift; as a promoted int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// A view into the buffer, not a copy: it is valid only as long as those bytes are, and 4 of them
// must be readable at `p`.
std::string_view Tag(const uint8_t* p) { return {reinterpret_cast<const char*>(p), 4}; }

// Relies on the checks WriteWav makes first, since the 32-bit sizes here would wrap for a longer
// clip. At 2 bytes a sample the data length is even, so no pad byte is needed.
std::vector<uint8_t> Encode(const AudioClip& clip) {
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    const uint16_t blockAlign = uint16_t(clip.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the 8 bytes of its own tag and size field: 100 stereo frames are
    // 400 data bytes, so 436 is stored in a file of 444.
    PutU32(out, kHeaderBytes - 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, uint16_t(clip.channels));
    PutU32(out, uint32_t(clip.sampleRate));
    // Bytes a second: 48000 Hz stereo has a block align of 4 and gives 192000.
    PutU32(out, uint32_t(clip.sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : clip.samples) PutU16(out, uint16_t(s));
    return out;
}

// A full disk may show up only when buffered bytes are flushed, so flush and close count too. `ok`
// stands last in each && so that both calls still run after a failed write.
bool WriteFile(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

struct Format {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
};

// Checks a "fmt " chunk body of `size` bytes; says what is wrong, or nothing when it is PCM 16-bit mono or
// stereo with self-consistent rates.
std::string CheckFormat(const uint8_t* body, uint32_t size, Format& format) {
    if (size < 16) return "fmt chunk is " + std::to_string(size) + " bytes, fewer than 16";
    uint16_t tag = GetU16(body);
    if (tag == kFormatExtensible && size >= 40) tag = GetU16(body + 24);  // the sub-format GUID starts so
    if (tag != kFormatPcm) return "audio format " + std::to_string(tag) + " is not PCM";
    format.channels = GetU16(body + 2);
    format.sampleRate = GetU32(body + 4);
    const uint32_t byteRate = GetU32(body + 8);
    const uint16_t blockAlign = GetU16(body + 12);
    const uint16_t bits = GetU16(body + 14);
    if (format.channels != 1 && format.channels != 2) {
        return std::to_string(format.channels) + " channels; only mono and stereo are read";
    }
    if (bits != 16) return std::to_string(bits) + " bits a sample; only 16 are read";
    if (format.sampleRate == 0 || format.sampleRate > kMaxSampleRate) {
        return "sample rate " + std::to_string(format.sampleRate) + " is out of range";
    }
    if (blockAlign != format.channels * 2) return "block align " + std::to_string(blockAlign) + " does not match";
    // The product cannot wrap: by now the rate is at most 768000 and the block align at most 4.
    if (byteRate != format.sampleRate * blockAlign) return "byte rate " + std::to_string(byteRate) + " does not match";
    return {};
}

std::string ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
    // Opened at its end, so that tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot open the file";
    const std::streamoff size = in.tellg();
    // The RIFF size field is 32 bits, so nothing larger can be a valid file.
    if (size < 0 || uint64_t(size) > uint64_t(std::numeric_limits<uint32_t>::max()) + 8) return "file size unusable";
    bytes.resize(size_t(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return "cannot read the file";
    return {};
}

// Walks the chunks of a RIFF WAVE image and fills the clip; says what is wrong, or nothing.
std::string Decode(const std::vector<uint8_t>& bytes, AudioClip& clip) {
    if (bytes.size() < 12) return "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)";
    if (Tag(bytes.data()) != "RIFF" || Tag(bytes.data() + 8) != "WAVE") return "not a RIFF WAVE file";
    // Kept in 64 bits because a stored size near the 32-bit limit would wrap when 8 is added.
    // Bytes of the file beyond this end are ignored.
    const uint64_t riffEnd = uint64_t(GetU32(bytes.data() + 4)) + 8;
    if (riffEnd > bytes.size()) {
        return "RIFF size says " + std::to_string(riffEnd) + " bytes but the file has " + std::to_string(bytes.size());
    }
    Format format;
    bool haveFormat = false, haveData = false;
    for (uint64_t at = 12; at < riffEnd;) {
        if (riffEnd - at < 8) return "truncated chunk header at byte " + std::to_string(at);
        const std::string tag(Tag(bytes.data() + at));
        const uint32_t size = GetU32(bytes.data() + at + 4);
        const uint8_t* body = bytes.data() + at + 8;
        // Written as a subtraction that cannot go below zero, as the 8 header bytes were checked
        // above. Past this test `size` bytes are readable at `body`.
        if (size > riffEnd - at - 8) {
            return "chunk '" + tag + "' of " + std::to_string(size) + " bytes runs past the end of the file";
        }
        // Chunks with other tags are stepped over unread.
        if (tag == "fmt ") {
            if (haveFormat) return "more than one fmt chunk";
            if (std::string why = CheckFormat(body, size, format); !why.empty()) return why;
            haveFormat = true;
        } else if (tag == "data") {
            // The frame size below comes from the format; with its channels still 0 the remainder
            // would divide by zero.
            if (!haveFormat) return "data chunk before the fmt chunk";
            if (haveData) return "more than one data chunk";
            if (size % (format.channels * 2u) != 0) return "data size " + std::to_string(size) + " is not whole frames";
            clip.samples.resize(size / 2);
            for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = int16_t(GetU16(body + 2 * i));
            haveData = true;
        }
        // Chunks are padded to an even length; a writer that left off the last pad byte is forgiven.
        at += 8 + uint64_t(size) + (size & 1u);
    }
    if (!haveFormat) return "no fmt chunk";
    if (!haveData) return "no data chunk";
    clip.channels = format.channels;
    clip.sampleRate = int(format.sampleRate);
    return {};
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path, std::string* error) {
    // The checks come before any file is touched, so a refused clip leaves an existing file as it
    // was. A clip without samples passes and gives a 44-byte file.
    if (clip.channels != 1 && clip.channels != 2) return Fail(error, path + ": only mono and stereo clips are written");
    if (clip.sampleRate <= 0 || uint32_t(clip.sampleRate) > kMaxSampleRate) {
        return Fail(error, path + ": sample rate " + std::to_string(clip.sampleRate) + " is out of range");
    }
    if (clip.samples.size() % size_t(clip.channels) != 0) return Fail(error, path + ": samples are not whole frames");
    // Keeps the header plus 2 bytes a sample within 32 bits, which Encode depends on.
    if (clip.samples.size() > (std::numeric_limits<uint32_t>::max() - kHeaderBytes) / 2) {
        return Fail(error, path + ": clip too long for a WAV file");
    }
    const std::string temp = path + ".tmp";
    if (!WriteFile(Encode(clip), temp)) {
        std::remove(temp.c_str());
        return Fail(error, temp + ": cannot write the file");
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return Fail(error, path + ": cannot replace the file: " + ec.message());
    }
    return true;
}

std::optional<AudioClip> ReadWav(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string why = ReadAll(path, bytes);
    AudioClip clip;
    // A failing Decode may already have filled in samples; returning nullopt drops that partial
    // clip.
    if (why.empty()) why = Decode(bytes, clip);
    if (!why.empty()) {
        Fail(error, path + ": " + why);
        return std::nullopt;
    }
    clip.name = std::filesystem::path(path).stem().string();
    return clip;
}

}  // namespace engine
