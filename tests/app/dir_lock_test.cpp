// One holder at a time over a data directory, in this process or another, and the lock goes with its
// holder, however the holder ends.
#include <signal.h>

#include "app/DirLock.h"
#include "tests/platform/file/FileTest.h"

namespace {

namespace fs = file_test::fs;
using fileio::ErrorKind;

class LockTest : public file_test::TempDirTest {};

TEST_F(LockTest, ASecondTakerIsToldTheDirectoryIsInUseUntilTheFirstLetsGo) {
    {
        fileio::Result<app::DirLock> first = app::TryLock(dir_.string());
        ASSERT_TRUE(first) << first.message();
        EXPECT_EQ(first->directory(), dir_.string());
        fileio::Result<app::DirLock> second = app::TryLock(dir_.string() + "/");
        ASSERT_FALSE(second);
        EXPECT_EQ(second.kind(), ErrorKind::InUse);
        EXPECT_EQ(second.message(),
                  "the directory " + dir_.string() + "/ is in use by process " + std::to_string(::getpid()));
    }
    EXPECT_TRUE(app::TryLock(dir_.string()));
}

// The child takes the lock and waits to be killed; the parent sees the lock held, then free once the
// child is gone, with nobody having cleared anything.
TEST_F(LockTest, TheLockIsReleasedWhenItsHolderDies) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        fileio::Result<app::DirLock> held = app::TryLock(dir_.string());
        char said = held ? 'y' : 'n';
        if (::write(ready[1], &said, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, 'y');

    fileio::Result<app::DirLock> whileHeld = app::TryLock(dir_.string());
    ASSERT_FALSE(whileHeld);
    EXPECT_NE(whileHeld.message().find("process " + std::to_string(child)), std::string::npos);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fileio::Result<app::DirLock> after = app::TryLock(dir_.string());
    EXPECT_TRUE(after) << after.message();
}

TEST_F(LockTest, ALinkPlantedAsTheLockFileIsRefused) {
    Put("victim", "precious");
    fs::create_symlink(dir_ / "victim", dir_ / app::kLockFileName);
    fileio::Result<app::DirLock> refused = app::TryLock(dir_.string());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.kind(), ErrorKind::NotRegularFile);
    EXPECT_EQ(Get("victim"), "precious");
    EXPECT_EQ(app::TryLock(PathOf("absent")).kind(), ErrorKind::Missing);
}

}  // namespace
