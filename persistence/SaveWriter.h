#pragma once
// The one thread that makes the durable writes of the save file and of the side files beside it, so that a
// frame which saves pays for the encoding only and not for the flushes to the disk (a millisecond a file on
// a quiet disk, far more on a busy one).
//
// Why a second thread is safe beside an engine that is single-threaded: a job is a file path and the encoded
// bytes, moved in and owned by the writer from then on. The thread calls SaveFile::Write with them, which
// touches files only (through platform/file, whose one shared value is an atomic counter) and nothing else:
// no engine, no game object, no log, no message bus, not the store the bytes came from. What a write gives
// back is plain data (SaveFile::WriteResult), kept under the writer's lock until the main thread takes it and
// writes the log lines itself. The only state both threads touch is the queue and the finished results
// below, and only under `mutex_`.
//
// Writes happen one at a time, in the order they were handed in. A job for a path that already has one
// waiting (not yet started) replaces that one: the newer bytes are written once, in the older one's place in
// the queue, so an older save never lands over a newer one and the disk is not asked for writes nobody
// will read.
//
// A child forked while the thread runs has no writer thread: it must not save (the game never forks; tests
// that fork do it before any save in the window, and the reset before each test ends the thread).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "persistence/SaveFile.h"

class SaveWriter {
public:
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
        bool refreshBackup = true;  // the file it replaces becomes "<path>.bak" (see SaveFile::Write)
    };
    struct Outcome {
        uint64_t client = 0;
        std::string path;
        SaveFile::WriteResult result;
        int saves = 1;  // the jobs this write stands for: its own and the waiting ones it replaced
    };
    // How a job reaches the disk; tests put in their own to hold a write while others queue behind it.
    using WriteFn = std::function<SaveFile::WriteResult(const Job&)>;

    explicit SaveWriter(WriteFn write = &Write);
    // Finishes the writes handed in and ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The process's writer. Its thread starts with the first job and is joined at exit, after the jobs
    // still waiting are written, and by engine::ResetAllStatics().
    static SaveWriter& Shared();
    // The durable write itself, on whichever thread calls it: SaveFile::Write of the job's bytes.
    static SaveFile::WriteResult Write(const Job& job);
    // A name for the outcomes of one caller's jobs, unique for the process.
    static uint64_t NewClient();

    // Queues the job and returns at once. Without a thread to be had (the system refuses one), the job is
    // written here and now instead, and its outcome waits to be taken like any other.
    void Submit(uint64_t client, Job job);
    // Blocks until every job handed in so far is written and its outcome ready to take.
    void Wait();
    // The outcomes of `client`'s finished writes, oldest first; they are taken only once.
    std::vector<Outcome> Take(uint64_t client);
    // Whether any outcome waits to be taken; without a lock, for a check every frame.
    bool HasOutcomes() const { return ready_.load(std::memory_order_relaxed) > 0; }
    // Wait(), then ends the thread; the next Submit starts another.
    void Stop();

    // While one lives, jobs are queued without waking the thread, which is woken once when the last Batch
    // ends: a save hands in its files one by one (the side files in its pre-save step, then itself), and
    // each wake-up costs the frame several microseconds. A thread already awake takes them as they come.
    class Batch {
    public:
        explicit Batch(SaveWriter& writer);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SaveWriter& writer_;
    };

    // Stop(), and outcomes nobody took are dropped: the stores that handed them in are gone.
    static void ResetStatics();

private:
    struct Queued {
        uint64_t client;
        Job job;
        int saves;
    };

    void Run();
    Outcome Perform(Queued& queued);
    // Under the lock: the write is over and its outcome waits to be taken.
    void Finished(Outcome outcome);

    const WriteFn write_;
    std::mutex mutex_;
    std::condition_variable wake_;  // for the thread: a job, or time to stop
    std::condition_variable idle_;  // for Wait(): nothing queued and nothing being written
    std::deque<Queued> queue_;
    std::vector<Outcome> done_;
    std::atomic<size_t> ready_{0};  // done_.size(), for HasOutcomes()
    bool writing_ = false;
    bool stopping_ = false;
    int batching_ = 0;          // live Batch objects
    bool wakePending_ = false;  // a job came during a batch and the thread has not been told
    std::thread thread_;
};
