/*
 * Builds a save from two operations, turns its bytes into a text code and reads them back.
 * Decoding must return the same bytes even when the text was wrapped on the way. For damaged text
 * it must return no bytes and an error that names the kind of damage. The checksum is tested on
 * its own against a known value, because the damage cases rely on it.
 */
#include "platform/nrbf/SaveCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"

namespace {

std::vector<uint8_t> ASave() {
    nrbf::SaveData data;
    nrbf::OpsResult ops = nrbf::ParseOps("int\tCOINS_COUNT\t2147483647\nstring\tNAME\tдракон\n");
    EXPECT_TRUE(ops.ok());
    nrbf::ApplyOps(data, ops.ops);
    return nrbf::Encode(data);
}

TEST(SaveCode, ChecksumIsTheStandardCrc32) {
    const std::string text = "123456789";
    EXPECT_EQ(nrbf::Crc32(std::vector<uint8_t>(text.begin(), text.end())), 0xCBF43926u);
}

TEST(SaveCode, ASaveComesBackByteForByteThroughWrappedText) {
    const std::vector<uint8_t> save = ASave();
    std::string code = nrbf::EncodeSaveCode(save);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix without scanning the rest.
    ASSERT_EQ(code.rfind("DRAGONEGG1:", 0), 0u);
    // Sent by mail: wrapped every 40 characters, with a line break at the end.
    std::string wrapped;
    for (size_t i = 0; i < code.size(); i += 40) wrapped += code.substr(i, 40) + "\r\n";
    nrbf::SaveCodeResult back = nrbf::DecodeSaveCode(wrapped);
    ASSERT_TRUE(back.bytes) << back.error;
    EXPECT_EQ(*back.bytes, save);
}

TEST(SaveCode, EveryDamageIsFoundBeforeAnythingIsUsed) {
    const std::string good = nrbf::EncodeSaveCode(ASave());
    // The last colon stands before the checksum, so cutting there drops both the colon and the
    // checksum.
    const size_t colon = good.rfind(':');
    std::string flipped = good;
    // The prefix is 11 characters long, so index 20 falls in the base64 part. One base64 letter
    // replaces another, which leaves the text well formed and the checksum as the only thing that
    // can tell.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    // The code itself is sound, with a right checksum over five bytes, so only the check of the
    // bytes as a save can refuse it.
    const std::string notASave = nrbf::EncodeSaveCode({1, 2, 3, 4, 5});
    struct Case {
        const char* what;
        std::string code;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "not a Dragon Egg save code"},
        {"another version", "DRAGONEGG2:" + good.substr(11), "another version"},
        {"checksum cut off", good.substr(0, colon), "cut short"},
        {"a character changed", flipped, "checksum does not match"},
        {"not base64", "DRAGONEGG1:@@@@:00000000", "not base64"},
        {"a good checksum over bytes that are no save", notASave, "no readable save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nrbf::SaveCodeResult r = nrbf::DecodeSaveCode(c.code);
        EXPECT_FALSE(r.bytes);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

}  // namespace
