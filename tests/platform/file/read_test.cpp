// A read takes in a regular file within the limit and says plainly why anything else was refused; nothing
// under the name, however odd, can make it block or fill the memory.
#include <sys/socket.h>
#include <sys/un.h>

#include "platform/file/Read.h"
#include "tests/platform/file/FileTest.h"

namespace {

using file_test::fs::path;
using fileio::ErrorKind;

// Takes its directory and file helpers from the shared fixture and adds only the suite name.
class ReadTest : public file_test::TempDirTest {};

TEST_F(ReadTest, ReadsAWholeFileAndFollowsALinkToIt) {
    // As 7 is odd, i * 7 runs through all 256 byte values, zeros and line ends included, so a read
    // that stopped at a zero or translated line ends would show.
    std::string bytes(100000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    Put("save.dat", bytes);
    // The target is relative, so it is looked up in the link's own directory.
    file_test::fs::create_symlink("save.dat", dir_ / "link.dat");
    for (const char* name : {"save.dat", "link.dat"}) {
        SCOPED_TRACE(name);
        fileio::Result<std::string> read = fileio::ReadTextFile(PathOf(name));
        ASSERT_TRUE(read) << read.message();
        EXPECT_EQ(read.value(), bytes);
    }
    Put("empty", "");
    fileio::Result<std::vector<uint8_t>> empty = fileio::ReadFile(PathOf("empty"));
    // An empty file is a success with no bytes, not an error.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// One thing that is not a regular file: how to set it up and the words the refusal must use for
// it.
struct Odd {
    const char* name;
    std::function<std::string(const path& dir)> make;  // returns the path to read
    const char* said;
};

// Binding is what puts the socket's name into the directory. The descriptor returned is the
// caller's to close; -1 means the bind failed.
int MakeSocket(const std::string& at) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", at.c_str());
    return ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? fd : -1;
}

// Each of these would block (a pipe with no writer), never end (/dev/zero) or make no sense as a file.
TEST_F(ReadTest, AnythingButARegularFileIsRefusedWithoutBlocking) {
    // Filled in by the socket case through its reference capture and kept until after the loop,
    // where it is closed.
    int socketFd = -1;
    const std::vector<Odd> odds = {
        {"named pipe",
         [](const path& d) {
             std::string p = (d / "pipe").string();
             EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
             return p;
         },
         "(it is a named pipe)"},
        {"directory",
         [](const path& d) {
             file_test::fs::create_directory(d / "sub");
             return (d / "sub").string();
         },
         "(it is a directory)"},
        {"endless device", [](const path&) { return std::string("/dev/zero"); }, "(it is a character device)"},
        {"socket",
         [&](const path& d) {
             socketFd = MakeSocket((d / "sock").string());
             EXPECT_GE(socketFd, 0);
             return (d / "sock").string();
         },
         "(it is a socket)"},
        {"link to a pipe",
         [](const path& d) {
             // Points at the pipe made by the first case, so that case must stay ahead of this
             // one. The link is followed, hence the message speaks of a named pipe.
             file_test::fs::create_symlink("pipe", d / "pipe-link");
             return (d / "pipe-link").string();
         },
         "(it is a named pipe)"},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.name);
        // Has to run before the read, as it creates what is to be refused.
        std::string p = odd.make(dir_);
        fileio::Result<std::vector<uint8_t>> read = fileio::ReadFile(p);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.kind(), ErrorKind::NotRegularFile) << fileio::KindName(read.kind());
        // The message gives the path that was asked for, so for the link it is the link's name and
        // not its target's.
        EXPECT_EQ(read.message(), p + " is not a regular file " + odd.said);
    }
    ::close(socketFd);
}

TEST_F(ReadTest, TheSizeLimitIsAppliedBeforeAnythingIsRead) {
    Put("big", "x");
    file_test::fs::resize_file(dir_ / "big", fileio::kMaxFileBytes + 1);  // sparse: costs no disk
    fileio::Result<std::vector<uint8_t>> big = fileio::ReadFile(PathOf("big"));
    ASSERT_FALSE(big);
    EXPECT_EQ(big.kind(), ErrorKind::TooLarge);
    EXPECT_EQ(big.message(), PathOf("big") + " is larger than the 16 MiB limit");

    // One byte less brings the file to exactly the limit, which is still allowed.
    file_test::fs::resize_file(dir_ / "big", fileio::kMaxFileBytes);
    EXPECT_TRUE(fileio::ReadFile(PathOf("big")));
    Put("small", "12345");
    // The second argument replaces the default limit and is inclusive too: five bytes are refused
    // at 4 and read at 5.
    EXPECT_EQ(fileio::ReadTextFile(PathOf("small"), 4).kind(), ErrorKind::TooLarge);
    EXPECT_EQ(fileio::ReadTextFile(PathOf("small"), 5).value(), "12345");
}

TEST_F(ReadTest, AMissingFileIsToldApartFromOneThatCannotBeOpened) {
    fileio::Result<std::string> missing = fileio::ReadTextFile(PathOf("absent"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.kind(), ErrorKind::Missing);
    EXPECT_EQ(missing.message(), PathOf("absent") + " does not exist");
    // A missing directory on the way counts as a missing file as well.
    EXPECT_EQ(fileio::ReadTextFile(PathOf("absent/below")).kind(), ErrorKind::Missing);

    Put("private", "secret");
    MakeUnopenable(dir_ / "private");
    const std::string p = PathOf("private");
    // Root could open the file despite its permissions, so the rights are given up first. That
    // happens in a child, which leaves the test process with its own rights for the tests that
    // follow.
    int code = RunInChild([&] {
        if (!GiveUpRootRights()) return 2;
        fileio::Result<std::string> denied = fileio::ReadTextFile(p);
        if (denied || denied.kind() != ErrorKind::PermissionDenied) return 3;
        // The kind and the message get separate exit codes, so a failure tells which of them was
        // wrong.
        return denied.message() == "cannot open " + p + ": permission denied" ? 0 : 4;
    });
    EXPECT_EQ(code, 0) << "2: could not give up root, 3: wrong kind, 4: wrong message";
}

}  // namespace
