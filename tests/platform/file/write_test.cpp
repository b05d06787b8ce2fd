// A write replaces its file whole or not at all, under a temporary name nobody could have planted
// anything at, through the player's symbolic links, and never past the size limit.
#include <sys/stat.h>

#include "platform/file/Write.h"
#include "tests/platform/file/FileTest.h"

namespace {

namespace fs = file_test::fs;
using fileio::ErrorKind;

// Runs whole-file writes, staged writes, snapshots and the clearing of leftover temporaries on a
// real directory, then looks at what stands there. Most tests go through the fixture's Write,
// which turns a bare name into a path and hands it to WriteFileAtomically; the others call
// StageWrite, SnapshotFile or RemoveLeftoverTemps directly. A result holds either a value or an
// error kind with its message, so a failure is checked by both. The directory listing is checked
// as often as the contents, because a stray temporary shows up there as one name too many.
class WriteTest : public file_test::TempDirTest {
protected:
    fileio::Result<fileio::Written> Write(const std::string& name, const std::string& text,
                                          const fileio::WriteOptions& options = {}) {
        return fileio::WriteFileAtomically(PathOf(name), text, options);
    }
};

TEST_F(WriteTest, ReplacesTheFileWholeAndLeavesNothingElse) {
    // The first text is longer than the second, 5000 bytes against 3, so a write that reused the
    // old file without cutting it would leave 4997 bytes of 'a' behind and fail the check on the
    // contents.
    ASSERT_TRUE(Write("save.dat", std::string(5000, 'a')));
    fileio::Result<fileio::Written> second = Write("save.dat", "new");
    ASSERT_TRUE(second) << second.message();
    EXPECT_EQ(second->path, PathOf("save.dat"));
    EXPECT_EQ(second->warning, "");
    EXPECT_EQ(Get("save.dat"), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
}

// A symbolic link waiting under the old fixed temporary name, or under any name a write is about to try,
// is passed over: the write goes elsewhere and the link's target is never opened.
TEST_F(WriteTest, APlantedLinkAtATemporaryNameIsNeverFollowed) {
    Put("victim", "precious");
    fs::create_symlink(dir_ / "victim", dir_ / "save.dat.tmp");
    const std::string target = PathOf("save.dat");
    // Supplying the nonces makes the temporary names known in advance. Names 1 and 2 are occupied
    // below and 3 is free, and at() throws if the writer ever asks for a fourth.
    std::vector<uint64_t> nonces = {1, 2, 3};
    size_t drawn = 0;
    fileio::WriteOptions options;
    options.nonce = [&] { return nonces.at(drawn++); };
    fs::create_symlink(dir_ / "victim", fileio::TempName(target, 1));
    // An existence check that follows links would call this name free, and an open that follows
    // them would create would-be-created.
    fs::create_symlink(dir_ / "would-be-created", fileio::TempName(target, 2));  // a link to nothing yet

    fileio::Result<fileio::Written> written = Write("save.dat", "mine", options);
    ASSERT_TRUE(written) << written.message();
    // Nonces 1 and 2 each meet a planted link and cost one draw, and the third gives the name that
    // is used.
    EXPECT_EQ(drawn, 3u);
    EXPECT_EQ(Get("save.dat"), "mine");
    EXPECT_EQ(Get("victim"), "precious");
    EXPECT_FALSE(fs::exists(dir_ / "would-be-created"));
    // The links must also survive as links: a writer that cleared the way by deleting or replacing
    // them would fail here.
    for (const std::string& planted :
         {PathOf("save.dat.tmp"), fileio::TempName(target, 1), fileio::TempName(target, 2)})
        EXPECT_TRUE(fs::is_symlink(planted)) << planted;
    EXPECT_FALSE(fs::exists(fileio::TempName(target, 3)));
}

TEST_F(WriteTest, EveryWriteHasATemporaryNameOfItsOwn) {
    // Staging fills a temporary and leaves the target alone until Commit, so two writes to one
    // target can wait side by side.
    fileio::Result<fileio::StagedWrite> first = fileio::StageWrite(PathOf("save.dat"), std::vector<uint8_t>{1});
    fileio::Result<fileio::StagedWrite> second = fileio::StageWrite(PathOf("save.dat"), std::vector<uint8_t>{2});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Names().size(), 2u);  // two temporaries, the target not yet there
    EXPECT_FALSE(fs::exists(dir_ / "save.dat"));
    // The commits run in the opposite order to the staging, and the last commit wins: the file
    // ends with the byte 1 from first, not the 2 staged after it.
    ASSERT_TRUE(second->Commit());
    ASSERT_TRUE(first->Commit());
    EXPECT_EQ(Get("save.dat"), std::string(1, '\1'));
    EXPECT_FALSE(first->Commit()) << "a staged write is put in place once";

    // Dropped without a commit, a staged write takes its temporary with it.
    { fileio::Result<fileio::StagedWrite> dropped = fileio::StageWrite(PathOf("save.dat"), std::vector<uint8_t>{3}); }
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
}

TEST_F(WriteTest, ALinkedFileIsWrittenThroughAndTheLinkStays) {
    fs::create_directory(dir_ / "real");
    Put("real/save.dat", "old");
    // A relative link is resolved against the directory that holds it, not the working directory,
    // and save.dat reaches the file only through this second link.
    fs::create_symlink("real/save.dat", dir_ / "hop");
    fs::create_symlink("hop", dir_ / "save.dat");  // two hops, both relative
    fileio::Result<fileio::Written> written = Write("save.dat", "new");
    ASSERT_TRUE(written) << written.message();
    EXPECT_EQ(written->warning, "");
    // Renaming onto save.dat itself would put a regular file where the link was, so the links have
    // to be resolved before the rename.
    EXPECT_TRUE(fs::is_symlink(dir_ / "save.dat"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop"));
    EXPECT_EQ(Get("real/save.dat"), "new");
    // Both sides are made canonical so that the check does not depend on how the writer spells the
    // path it resolved.
    EXPECT_EQ(fs::canonical(written->path), fs::canonical(dir_ / "real/save.dat"));
    EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"save.dat"});
}

TEST_F(WriteTest, ALinkToNothingIsReportedAndFollowedOnlyIntoADirectoryThatExists) {
    fs::create_directory(dir_ / "elsewhere");
    fs::create_symlink(dir_ / "elsewhere/save.dat", dir_ / "save.dat");
    fileio::Result<fileio::Written> written = Write("save.dat", "first");
    ASSERT_TRUE(written) << written.message();
    // The write succeeds, so the warning is the one sign that the data created a new file at the
    // far end of a link.
    EXPECT_EQ(written->warning, PathOf("save.dat") + " is a symbolic link to " + PathOf("elsewhere/save.dat") +
                                    ", which did not exist; the file was created there");
    EXPECT_TRUE(fs::is_symlink(dir_ / "save.dat"));
    EXPECT_EQ(Get("elsewhere/save.dat"), "first");

    // The link's text is relative, yet the message expected below names the full path, joined to
    // the directory the link lies in.
    fs::create_symlink("nowhere/save.dat", dir_ / "lost.dat");
    fileio::Result<fileio::Written> lost = Write("lost.dat", "x");
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.kind(), ErrorKind::DanglingLink);
    EXPECT_EQ(lost.message(), PathOf("lost.dat") + " is a symbolic link to " + PathOf("nowhere/save.dat") +
                                  ", whose directory does not exist; nothing was written");
    // The writer must not create missing directories in order to satisfy a link.
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

TEST_F(WriteTest, DataOverTheLimitIsRefusedAndTheOldFileStays) {
    ASSERT_TRUE(Write("save.dat", "old"));
    // 16 MiB is 16777216 bytes, so one more gives the 16777217 in the message. The pop_back
    // further down brings the same buffer to exactly the limit, which must pass.
    std::vector<uint8_t> huge(fileio::kMaxFileBytes + 1, 'x');
    fileio::Result<fileio::Written> refused = fileio::WriteFileAtomically(PathOf("save.dat"), huge);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.kind(), ErrorKind::TooLarge);
    EXPECT_EQ(refused.message(), PathOf("save.dat") +
                                     " would hold 16777217 bytes, more than the 16 MiB limit; it "
                                     "was not written");
    EXPECT_EQ(Get("save.dat"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
    huge.pop_back();
    EXPECT_TRUE(fileio::WriteFileAtomically(PathOf("save.dat"), huge)) << "the limit itself is allowed";
}

// What a file cannot be renamed over, or should not be, is refused before any temporary file is made.
TEST_F(WriteTest, ATargetThatIsNotARegularFileIsRefusedAndKept) {
    // Opening a FIFO for writing can block until a reader comes, and a rename would quietly
    // replace it, so the target's type has to be checked first.
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0644), 0);
    fs::create_directories(dir_ / "folder/inside");
    for (const char* name : {"pipe", "folder"}) {
        SCOPED_TRACE(name);
        fileio::Result<fileio::Written> refused = Write(name, "x");
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.kind(), ErrorKind::NotRegularFile);
        EXPECT_NE(refused.message().find("is not a regular file"), std::string::npos) << refused.message();
    }
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "pipe"}));
}

// The umask belongs to the whole process and is fixed at 022 here, so that the expected 0644 does
// not depend on the shell that runs the test. It is put back once the writes are done.
TEST_F(WriteTest, ANewFileGetsTheModeAndAReplacedOneKeepsItsOwn) {
    ::mode_t mask = ::umask(022);
    ASSERT_TRUE(Write("fresh", "x"));
    fileio::WriteOptions privateFile;
    privateFile.mode = 0600;
    ASSERT_TRUE(Write("mine", "x", privateFile));
    // The replacement is a new file with a mode of its own, so the old 0600 survives only if the
    // writer carries it over. These default options would otherwise give 0644, as they do for
    // "fresh".
    Put("private", "x");
    fs::permissions(dir_ / "private", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Write("private", "y"));
    ::umask(mask);
    auto mode = [&](const char* name) {
        struct stat st {};
        ::stat(PathOf(name).c_str(), &st);
        // The mask drops the file type bits that st_mode also holds.
        return st.st_mode & 0777;
    };
    EXPECT_EQ(mode("fresh"), 0644u);
    EXPECT_EQ(mode("mine"), 0600u);
    EXPECT_EQ(mode("private"), 0600u);
}

TEST_F(WriteTest, ASnapshotKeepsTheOldDataWhenTheSourceIsReplaced) {
    ASSERT_TRUE(Write("save.dat", "generation 1"));
    fileio::Result<fileio::Written> snap = fileio::SnapshotFile(PathOf("save.dat"), PathOf("save.dat.bak"));
    ASSERT_TRUE(snap) << snap.message();
    // Even a backup that is a second name for the same file keeps its data, because a write
    // renames a new file into place. Changing the old file's bytes instead would make the backup
    // read "generation 2".
    ASSERT_TRUE(Write("save.dat", "generation 2"));
    EXPECT_EQ(Get("save.dat.bak"), "generation 1");
    ASSERT_TRUE(fileio::SnapshotFile(PathOf("save.dat"), PathOf("save.dat.bak")));
    EXPECT_EQ(Get("save.dat.bak"), "generation 2");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.dat", "save.dat.bak"}));
    // A missing source is an error of its own kind and must not leave an empty copy behind.
    EXPECT_EQ(fileio::SnapshotFile(PathOf("absent"), PathOf("copy")).kind(), ErrorKind::Missing);
    EXPECT_FALSE(fs::exists(dir_ / "copy"));
}

TEST_F(WriteTest, ASnapshotOfTheFileTheTargetAlreadyIsLeavesNoTemporaryBehind) {
    // The backup refreshed at a start is a second name for the save; the next save snapshots the same file
    // again, and a rename between two names of one file does nothing.
    ASSERT_TRUE(Write("save.dat", "generation 1"));
    ASSERT_TRUE(fileio::SnapshotFile(PathOf("save.dat"), PathOf("save.dat.bak")));
    // A rename between two names of one file reports success and leaves both in place, so success
    // here does not prove the temporary is gone; the listing below does.
    fileio::Result<fileio::Written> again = fileio::SnapshotFile(PathOf("save.dat"), PathOf("save.dat.bak"));
    ASSERT_TRUE(again) << again.message();
    EXPECT_EQ(Get("save.dat.bak"), "generation 1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.dat", "save.dat.bak"}));
}

}  // namespace

TEST_F(WriteTest, TheTemporariesOfInterruptedWritesAreRemovedAndNothingElse) {
    struct Name {
        const char* name;
        bool temporary;
    };
    // A temporary's name is a non-empty name, then ".tmp-", then exactly 16 hex digits in either
    // case. Each false row breaks one part of that.
    const Name names[] = {
        {"MySaveDataJSON.dat.tmp-0123456789abcdef", true},
        {"ads.json.tmp-FFFFFFFFFFFFFFFF", true},
        {"MySaveDataJSON.dat", false},
        {"MySaveDataJSON.dat.tmp-0123456789abcde", false},    // 15 digits
        {"MySaveDataJSON.dat.tmp-0123456789abcdefa", false},  // 17
        {"MySaveDataJSON.dat.tmp-0123456789abcdeg", false},
        {".tmp-0123456789abcdef", false},  // no name of its own
        {"notes.tmp", false},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(fileio::IsTempName(n.name), n.temporary);
        Put(n.name, "x");
    }
    // A directory and a link under a temporary's name are not what a write leaves; they stay.
    fs::create_directory(dir_ / "a.tmp-0000000000000000");
    // This link leads to a regular file, so a check that follows links would take it for a
    // leftover; the entry itself has to be examined.
    fs::create_symlink("MySaveDataJSON.dat", dir_ / "b.tmp-0000000000000001");

    fileio::Result<std::vector<std::string>> removed = fileio::RemoveLeftoverTemps(dir_.string());
    ASSERT_TRUE(removed) << removed.message();
    std::vector<std::string> gone = removed.value();
    // Directory order is unspecified, so the names are sorted first; capital M sorts before small
    // a in byte order.
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone,
              (std::vector<std::string>{"MySaveDataJSON.dat.tmp-0123456789abcdef", "ads.json.tmp-FFFFFFFFFFFFFFFF"}));
    EXPECT_EQ(Names().size(), 8u);  // the six other names, the directory and the link
    EXPECT_TRUE(fs::exists(dir_ / "MySaveDataJSON.dat"));
    // A directory that is not there is an error, not an empty list of removals.
    EXPECT_EQ(fileio::RemoveLeftoverTemps(PathOf("missing")).kind(), fileio::ErrorKind::Missing);
}
