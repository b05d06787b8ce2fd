// Appended lines stay whole lines: one cut short by a full disk is ended before the next line starts.
#include <signal.h>
#include <sys/resource.h>

#include "platform/file/Append.h"
#include "tests/platform/file/FileTest.h"

namespace {

using fileio::ErrorKind;

// Adds nothing of its own; it only gives these tests their own suite name.
class AppendTest : public file_test::TempDirTest {};

TEST_F(AppendTest, LinesAreAddedAtTheEndOfWhatIsThere) {
    // One file is started by AppendLine, which creates it, and the other already exists, so the
    // Appender is tried on both.
    ASSERT_TRUE(fileio::AppendLine(PathOf("events.jsonl"), "one"));
    Put("kept.jsonl", "earlier\n");
    for (const char* name : {"events.jsonl", "kept.jsonl"}) {
        fileio::Result<fileio::Appender> log = fileio::Appender::Open(PathOf(name));
        ASSERT_TRUE(log) << log.message();
        ASSERT_TRUE(log->Append("two"));
        ASSERT_TRUE(log->Append("three"));
    }
    EXPECT_EQ(Get("events.jsonl"), "one\ntwo\nthree\n");
    EXPECT_EQ(Get("kept.jsonl"), "earlier\ntwo\nthree\n");
}

TEST_F(AppendTest, ALineLeftTornByAnEarlierRunIsEndedFirst) {
    Put("events.jsonl", "{\"event\":\"whole\"}\n{\"event\":\"cut sh");
    ASSERT_TRUE(fileio::AppendLine(PathOf("events.jsonl"), "{\"event\":\"next\"}"));
    // The torn piece is kept and closed with a newline, so only that line is unreadable and the
    // new one stands by itself.
    EXPECT_EQ(Get("events.jsonl"), "{\"event\":\"whole\"}\n{\"event\":\"cut sh\n{\"event\":\"next\"}\n");
}

// The file-size limit of the process stands in for a full disk: the write stops part way through a line.
TEST_F(AppendTest, AnAppendCutShortIsEndedByTheNextOne) {
    const std::string path = PathOf("events.jsonl");
    // The size limit and the signal setting apply to a whole process, so they are changed in a
    // child, which reports the failed step through its exit code.
    int code = RunInChild([&] {
        fileio::Result<fileio::Appender> log = fileio::Appender::Open(path);
        if (!log || !log->Append("first")) return 2;
        ::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored above, a write beyond the limit returns an error instead of
        // killing the child.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard one stays, so the old value can be put back
        // without special rights.
        rlimit full = limit;
        full.rlim_cur = 10;  // "first\n" and four bytes more
        ::setrlimit(RLIMIT_FSIZE, &full);
        fileio::Result<void> cut = log->Append("second, too long for the disk");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (cut || cut.kind() != ErrorKind::WriteFailed) return 3;
        // The same open Appender goes on after its failure and has to end the "seco" it left
        // behind.
        return log->Append("third") ? 0 : 4;
    });
    ASSERT_EQ(code, 0) << "2: first append failed, 3: the cut append did not fail, 4: the next append failed";
    EXPECT_EQ(Get("events.jsonl"), "first\nseco\nthird\n");
}

TEST_F(AppendTest, ANamedPipeUnderTheNameIsRefusedWithoutBlocking) {
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(PathOf("events.jsonl").c_str(), 0644), 0);
    fileio::Result<void> refused = fileio::AppendLine(PathOf("events.jsonl"), "x");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.kind(), ErrorKind::NotRegularFile);
    EXPECT_EQ(refused.message(), PathOf("events.jsonl") + " is not a regular file (it is a named pipe)");
}

}  // namespace
