// The writer thread on its own: the order of writes, a waiting write replaced by a newer one, a write that
// throws, stopping and starting again, and the reset tests use between cases.
#include "persistence/SaveWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/StaticReset.h"
#include "tests/support/TempDir.h"

namespace {

using Job = SaveWriter::Job;

Job MakeJob(std::string path, uint8_t value) { return Job{std::move(path), {value}, true}; }

// Stands in for the disk: records what is written, in order, and can hold a write until it is let go.
class FakeDisk {
public:
    SaveWriter::WriteFn Fn() {
        return [this](const Job& job) { return Write(job); };
    }
    // The next write waits inside the disk until Release().
    void HoldNext() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return holding_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        hold_ = false;
        changed_.notify_all();
    }
    std::vector<std::pair<std::string, uint8_t>> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }
    int mostAtOnce() const { return mostAtOnce_; }

private:
    SaveFile::WriteResult Write(const Job& job) {
        int now = ++atOnce_;
        for (int most = mostAtOnce_; now > most && !mostAtOnce_.compare_exchange_weak(most, now);) {
        }
        std::unique_lock lock(mutex_);
        if (hold_) {
            holding_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !hold_; });
            holding_ = false;
        }
        written_.emplace_back(job.path, job.bytes.at(0));
        --atOnce_;
        if (job.bytes[0] == 0xEE) throw std::runtime_error("the disk caught fire");
        return {true, "", job.path == "warn" ? "a warning" : ""};
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool hold_ = false, holding_ = false;
    std::vector<std::pair<std::string, uint8_t>> written_;
    std::atomic<int> atOnce_{0}, mostAtOnce_{0};
};

std::vector<int> SavesOf(const std::vector<SaveWriter::Outcome>& outcomes) {
    std::vector<int> saves;
    for (auto& o : outcomes) saves.push_back(o.saves);
    return saves;
}

TEST(SaveWriterTest, WritesLandInTheOrderTheyWereHandedIn) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t client = SaveWriter::NewClient();
    std::vector<std::pair<std::string, uint8_t>> expected;
    for (uint8_t i = 0; i < 40; ++i) {
        expected.emplace_back("file" + std::to_string(i % 4) + "-" + std::to_string(i), i);
        writer.Submit(client, MakeJob(expected.back().first, i));
    }
    writer.Wait();
    EXPECT_EQ(disk.written(), expected);
    std::vector<SaveWriter::Outcome> outcomes = writer.Take(client);
    ASSERT_EQ(outcomes.size(), 40u);
    for (auto& o : outcomes) EXPECT_TRUE(o.result.ok);
    EXPECT_TRUE(writer.Take(client).empty()) << "an outcome is taken only once";
}

// While the disk is busy with one save, the saves after it for the same file collapse into the newest; a
// save of another file, or of another store, is a write of its own.
TEST(SaveWriterTest, ANewerJobReplacesTheOneWaitingForTheSameFile) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t store = SaveWriter::NewClient(), other = SaveWriter::NewClient();
    disk.HoldNext();
    writer.Submit(store, MakeJob("save", 1));
    disk.WaitUntilHeld();
    writer.Submit(store, MakeJob("save", 2));
    writer.Submit(store, MakeJob("backup", 3));
    writer.Submit(other, MakeJob("save", 4));
    writer.Submit(store, MakeJob("save", 5));
    writer.Submit(store, MakeJob("save", 6));
    disk.Release();
    writer.Wait();

    const std::vector<std::pair<std::string, uint8_t>> expected = {
        {"save", 1}, {"save", 6}, {"backup", 3}, {"save", 4}};
    EXPECT_EQ(disk.written(), expected);
    EXPECT_EQ(SavesOf(writer.Take(store)), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(SavesOf(writer.Take(other)), (std::vector<int>{1}));
}

TEST(SaveWriterTest, AWriteThatThrowsIsAFailedSaveAndTheWriterGoesOn) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t client = SaveWriter::NewClient();
    writer.Submit(client, MakeJob("a", 0xEE));
    writer.Submit(client, MakeJob("warn", 2));
    writer.Wait();
    std::vector<SaveWriter::Outcome> outcomes = writer.Take(client);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].result.ok);
    EXPECT_EQ(outcomes[0].result.error, "the write failed: the disk caught fire");
    EXPECT_TRUE(outcomes[1].result.ok);
    EXPECT_EQ(outcomes[1].result.warning, "a warning");
}

TEST(SaveWriterTest, StopFinishesTheWaitingWritesAndTheNextJobStartsTheThreadAgain) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t client = SaveWriter::NewClient();
    disk.HoldNext();
    writer.Submit(client, MakeJob("a", 1));
    disk.WaitUntilHeld();
    writer.Submit(client, MakeJob("b", 2));
    writer.Submit(client, MakeJob("c", 3));
    disk.Release();
    writer.Stop();
    EXPECT_EQ(disk.written().size(), 3u);
    EXPECT_EQ(writer.Take(client).size(), 3u);

    writer.Submit(client, MakeJob("d", 4));
    writer.Wait();
    EXPECT_EQ(disk.written().size(), 4u);
    writer.Stop();
    writer.Stop();  // a second stop has nothing to do
}

// A save hands in its files inside a batch: the sleeping thread is woken when the batch ends, and a wait
// inside one (a save in the frame after some were handed over) does not hang.
TEST(SaveWriterTest, ABatchWakesTheThreadAtItsEndAndAWaitInsideItWakesItAtOnce) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t client = SaveWriter::NewClient();
    writer.Submit(client, MakeJob("first", 1));
    writer.Wait();  // the thread is asleep from here
    {
        SaveWriter::Batch batch(writer);
        writer.Submit(client, MakeJob("a", 2));
        writer.Submit(client, MakeJob("b", 3));
        writer.Wait();
        EXPECT_EQ(disk.written().size(), 3u);
        SaveWriter::Batch inner(writer);
        writer.Submit(client, MakeJob("c", 4));
    }
    // No Wait(): only the end of the batch can have told the thread.
    for (int tries = 0; tries < 500 && disk.written().size() < 4; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(disk.written().size(), 4u);
}

TEST(SaveWriterTest, TheResetBetweenTestsWaitsForTheSharedWritersJobsAndDropsTheirOutcomes) {
    TempDir dir{"save_writer"};
    const uint64_t client = SaveWriter::NewClient();
    SaveWriter::Shared().Submit(client, Job{dir.File("save.dat"), {'o', 'n', 'e'}, true});
    SaveWriter::Shared().Submit(client, Job{dir.File("save.dat"), {'t', 'w', 'o'}, true});
    engine::ResetAllStatics();
    EXPECT_EQ(dir.Read("save.dat"), "two");
    EXPECT_TRUE(SaveWriter::Shared().Take(client).empty());
}

// Many quick jobs over a few files from a few stores: never two writes at once, every job accounted for,
// and each file's last write is its newest job.
TEST(SaveWriterTest, ThousandsOfQuickJobsStayInOrderAndNeverOverlap) {
    FakeDisk disk;
    SaveWriter writer(disk.Fn());
    const uint64_t clients[] = {SaveWriter::NewClient(), SaveWriter::NewClient()};
    constexpr int kJobs = 4000;
    std::map<std::string, uint8_t> newest;
    int accounted = 0;
    auto take = [&](uint64_t client) {
        for (auto& o : writer.Take(client)) accounted += o.saves;
    };
    for (int i = 0; i < kJobs; ++i) {
        const std::string path = "file" + std::to_string(i % 3) + "-" + std::to_string(i % 2);
        newest[path] = uint8_t(i % 251);
        writer.Submit(clients[i % 2], MakeJob(path, uint8_t(i % 251)));
        if (i % 500 == 0) take(clients[0]);  // taking while the thread writes
    }
    writer.Wait();
    take(clients[0]);
    take(clients[1]);
    EXPECT_EQ(accounted, kJobs);
    EXPECT_EQ(disk.mostAtOnce(), 1);
    std::map<std::string, uint8_t> last;
    for (auto& [path, value] : disk.written()) last[path] = value;
    EXPECT_EQ(last, newest);
    writer.Stop();
}

}  // namespace
