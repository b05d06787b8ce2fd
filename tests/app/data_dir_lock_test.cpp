// The game's hold on its data directory: a second copy is told which directory is taken, and why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/DataDir.h"
#include "tests/support/TempDir.h"

namespace {

TEST(DataDirLockTest, ASecondCopyIsToldTheDirectoryIsInUse) {
    TempDir tmp("lock");
    const std::string& dir = tmp.path();
    {
        fileio::Result<app::DirLock> first = app::LockDataDirectory(dir);
        ASSERT_TRUE(first) << first.message();
        fileio::Result<app::DirLock> second = app::LockDataDirectory(dir);
        ASSERT_FALSE(second);
        EXPECT_EQ(second.kind(), fileio::ErrorKind::InUse);
        EXPECT_EQ(second.message(), "another copy of the game is running: the directory " + dir +
                                        " is in use by process " + std::to_string(::getpid()));
    }
    EXPECT_TRUE(app::LockDataDirectory(dir)) << "the lock goes with the copy that held it";
}

}  // namespace
