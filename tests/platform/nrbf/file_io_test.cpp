// A save replaces the old file whole and leaves nothing else behind; a failed save leaves the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/nrbf/FileIo.h"
#include "tests/platform/nrbf/Fixtures.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    TempDir tmp_{"nrbf-file-io"};
    const fs::path dir_ = tmp_.path();
};

TEST_F(FileIoTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    std::string path = PathOf("MySaveDataJSON.dat");
    std::vector<uint8_t> first(1000, 0xAB), second = {1, 2, 3};
    ASSERT_EQ(nrbf::WriteFileAtomically(path, first), std::nullopt);
    ASSERT_EQ(nrbf::WriteFileAtomically(path, second), std::nullopt);
    std::vector<uint8_t> read;
    ASSERT_EQ(nrbf::ReadFileBytes(path, read), std::nullopt);
    EXPECT_EQ(read, second);
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileIoTest, FailedWriteKeepsTheOldFile) {
    std::string path = PathOf("save.dat");
    std::vector<uint8_t> old = {9, 9};
    ASSERT_EQ(nrbf::WriteFileAtomically(path, old), std::nullopt);
    // A directory in the way of the rename makes the replace fail after the temporary file is written.
    std::string blocked = PathOf("blocked");
    fs::create_directories(blocked + "/inside");
    std::optional<std::string> why = nrbf::WriteFileAtomically(blocked, old);
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find("cannot replace"), std::string::npos) << *why;
    EXPECT_EQ(FileCount(), 2u);  // save.dat and the directory: no temporary left
    std::vector<uint8_t> read;
    ASSERT_EQ(nrbf::ReadFileBytes(path, read), std::nullopt);
    EXPECT_EQ(read, old);
}

TEST_F(FileIoTest, ReadReportsWhatIsWrong) {
    std::vector<uint8_t> bytes;
    std::optional<std::string> missing = nrbf::ReadFileBytes(PathOf("absent.dat"), bytes);
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("cannot open"), std::string::npos) << *missing;
    std::optional<std::string> directory = nrbf::ReadFileBytes(dir_.string(), bytes);
    ASSERT_TRUE(directory.has_value());
    EXPECT_NE(directory->find("not a regular file"), std::string::npos) << *directory;
}

}  // namespace
