/*
 * Writes small clips to WAV files, checks the bytes on disk and reads them back, then damages good
 * files to see that the reader refuses them. The fixture supplies a temporary directory and raw
 * byte access, so headers are checked and altered without going through the code under test.
 * Offsets are those of a file with a 44-byte header: 12 bytes of RIFF, 24 of fmt, 8 of data
 * header, then the samples. Changed bytes have to be saved before the reader can see them.
 */
#include "platform/engine/audio/Wav.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using Bytes = std::vector<uint8_t>;

// Files live in a temporary directory made for each test, so fixed names such as "bad.wav" cannot
// meet between tests.
class WavTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }

    // A file that cannot be opened comes back as no bytes rather than an error, so callers check
    // the size before indexing.
    static Bytes Load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces what was there. The stream is a temporary and closes at the end of the statement,
    // so the bytes are out before a read follows.
    static void Save(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // Must stay declared before dir_, which is initialised from it: members are built in order of
    // declaration.
    TempDir tmp_{"wav"};
    const fs::path dir_ = tmp_.path();
};

// Samples of several channels are interleaved. Nothing is checked here, so a test can also build a
// clip the writer must refuse.
AudioClip MakeClip(int channels, int rate, std::vector<int16_t> samples) {
    AudioClip clip;
    clip.name = "clip";
    clip.channels = channels;
    clip.sampleRate = rate;
    clip.samples = std::move(samples);
    return clip;
}

// Reads little-endian whatever the host's byte order: 44 AC 00 00 in hex gives 0xAC44, 44100. The
// casts come before the shifts because a byte would otherwise be widened to a signed int. The
// caller makes sure four bytes are there.
uint32_t U32At(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The inverse of U32At, lowest byte first: 1000 is 0x3E8 and is stored as E8 03 00 00.
void SetU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

TEST_F(WavTest, RoundTripsMonoAndStereoWithACorrectHeader) {
    // The samples include both ends of the 16-bit range, and the last clip has none at all, which
    // must still give a readable file of 44 bytes.
    const std::vector<AudioClip> clips = {MakeClip(1, 44100, {0, 1, -1, 32767, -32768, 1234, -4321}),
                                          MakeClip(2, 22050, {100, -100, 32767, -32768, 7, 8}), MakeClip(1, 48000, {})};
    for (const AudioClip& clip : clips) {
        const std::string path = PathOf("tone.wav");
        std::string error;
        ASSERT_TRUE(engine::WriteWav(clip, path, &error)) << error;
        // No temporary file may be left beside the finished one.
        EXPECT_FALSE(fs::exists(path + ".tmp"));

        const Bytes bytes = Load(path);
        // Fatal on a mismatch, since the reads below index into the header. Seven mono samples
        // make 58 bytes, with a RIFF size of 50 and a data size of 14.
        ASSERT_EQ(bytes.size(), 44 + 2 * clip.samples.size());
        EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);                                // RIFF size
        EXPECT_EQ(U32At(bytes, 24), uint32_t(clip.sampleRate));                      // sample rate
        EXPECT_EQ(U32At(bytes, 28), uint32_t(clip.sampleRate * clip.channels * 2));  // byte rate
        EXPECT_EQ(U32At(bytes, 40), uint32_t(2 * clip.samples.size()));              // data size

        const auto read = engine::ReadWav(path, &error);
        ASSERT_TRUE(read) << error;
        // The name comes from the file name without its extension; the clip's own name, "clip", is
        // not kept.
        EXPECT_EQ(read->name, "tone");
        EXPECT_EQ(read->channels, clip.channels);
        EXPECT_EQ(read->sampleRate, clip.sampleRate);
        EXPECT_EQ(read->samples, clip.samples);
    }
}

TEST_F(WavTest, SkipsUnknownChunksAndTheirPadding) {
    const std::string path = PathOf("tagged.wav");
    ASSERT_TRUE(engine::WriteWav(MakeClip(1, 8000, {5, -5, 9}), path, nullptr));
    Bytes bytes = Load(path);
    // An odd-length "LIST" chunk (plus its pad byte) between fmt and data, as tagging tools write.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of fmt, where the data chunk begins. The chunk states 3 bytes but takes
    // 4, so a reader that forgot the pad would look for "data" one byte early.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    SetU32(bytes, 4, uint32_t(bytes.size() - 8));
    Save(path, bytes);
    std::string error;
    const auto read = engine::ReadWav(path, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->samples, (std::vector<int16_t>{5, -5, 9}));
}

TEST_F(WavTest, RejectsTruncatedAndLyingFiles) {
    const std::string good = PathOf("good.wav");
    ASSERT_TRUE(engine::WriteWav(MakeClip(2, 44100, {1, 2, 3, 4, 5, 6, 7, 8}), good, nullptr));
    // Eight samples make 60 bytes, so the true RIFF size is 52 and the true data size 16. A stereo
    // frame takes 4 bytes, which is why a data size of 14 ends half way through one.
    const Bytes original = Load(good);
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> cases = {
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"cut inside the header", [](Bytes& b) { b.resize(30); }},
        {"cut inside the data", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"RIFF size past the end", [](Bytes& b) { SetU32(b, 4, uint32_t(b.size())); }},
        {"data size past the end", [](Bytes& b) { SetU32(b, 40, 0xFFFFFFF0u); }},
        {"fmt size past the end", [](Bytes& b) { SetU32(b, 16, 1000); }},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"not PCM", [](Bytes& b) { b[20] = 3; }},
        {"three channels", [](Bytes& b) { b[22] = 3; }},
        {"eight bits", [](Bytes& b) { b[34] = 8; }},
        {"byte rate disagrees", [](Bytes& b) { SetU32(b, 28, 1); }},
        {"zero sample rate", [](Bytes& b) { SetU32(b, 24, 0); }},
        {"half a stereo frame", [](Bytes& b) { SetU32(b, 40, 14); }},
        {"no fmt chunk", [](Bytes& b) { b[12] = 'j'; }},
    };
    for (const auto& [what, corrupt] : cases) {
        // Starts from the good bytes each time, so every refusal is down to a single kind of
        // damage.
        Bytes bytes = original;
        corrupt(bytes);
        const std::string path = PathOf("bad.wav");
        Save(path, bytes);
        std::string error;
        EXPECT_FALSE(engine::ReadWav(path, &error)) << what;
        // The message has to name the file, or whoever reads it cannot tell which one is bad.
        EXPECT_NE(error.find(path), std::string::npos) << what << ": " << error;
    }
}

TEST_F(WavTest, ReportsFilesThatCannotBeOpenedOrWritten) {
    std::string error;
    EXPECT_FALSE(engine::ReadWav(PathOf("missing.wav"), &error));
    EXPECT_FALSE(error.empty());
    // Cleared before each call, so an earlier message cannot pass for a new one.
    error.clear();
    // The writer does not create missing directories.
    EXPECT_FALSE(engine::WriteWav(MakeClip(1, 44100, {1}), PathOf("no/such/dir/x.wav"), &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(engine::WriteWav(MakeClip(3, 44100, {1, 2, 3}), PathOf("x.wav"), &error));
    EXPECT_FALSE(error.empty());
    // A refused clip must not leave a file under the name.
    EXPECT_FALSE(fs::exists(PathOf("x.wav")));
}

}  // namespace
