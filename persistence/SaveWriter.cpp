#include "persistence/SaveWriter.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/engine/StaticReset.h"

static const engine::StaticReset kReset{"SaveWriter", &SaveWriter::ResetStatics};

namespace {

// A thread woken after a long sleep may take the core from the thread that woke it, and the frame would then
// wait while the writer opens and fills its file: measured, that put a few hundred microseconds on the slowest
// saves. A batch thread does not take the core when it wakes; it still gets its share of the processor, and it
// mostly waits for the disk anyway. Only a hint: where the system says no, the writer runs as any thread.
void KeepOutOfTheFramesWay() {
#ifdef SCHED_BATCH
    sched_param param{};
    param.sched_priority = 0;
    (void)pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

}  // namespace

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() { Stop(); }

SaveWriter& SaveWriter::Shared() {
    // Never destroyed, so that a save made by another exit handler (the quit save of a run ended by exit())
    // still finds it; the exit handler registered here finishes the waiting writes and joins the thread.
    static SaveWriter* const shared = [] {
        auto* writer = new SaveWriter();
        std::atexit([] { Shared().Stop(); });
        return writer;
    }();
    return *shared;
}

SaveFile::WriteResult SaveWriter::Write(const Job& job) {
    return SaveFile(job.path).Write(job.bytes, job.refreshBackup);
}

uint64_t SaveWriter::NewClient() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

void SaveWriter::Submit(uint64_t client, Job job) {
    std::unique_lock lock(mutex_);
    for (Queued& waiting : queue_) {
        if (waiting.client == client && waiting.job.path == job.path) {
            waiting.job = std::move(job);
            ++waiting.saves;
            return;
        }
    }
    queue_.push_back({client, std::move(job), 1});
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&SaveWriter::Run, this);
        } catch (const std::system_error&) {
            // No thread: the frame pays for this write, as every frame did before there was a writer. The
            // queue held nothing else, since only a thread empties it.
            Queued queued = std::move(queue_.back());
            queue_.pop_back();
            writing_ = true;
            lock.unlock();
            Outcome outcome = Perform(queued);
            lock.lock();
            Finished(std::move(outcome));
            idle_.notify_all();
            return;
        }
    }
    if (batching_ > 0) {
        wakePending_ = true;
        return;
    }
    lock.unlock();
    wake_.notify_one();
}

SaveWriter::Batch::Batch(SaveWriter& writer) : writer_(writer) {
    std::lock_guard lock(writer_.mutex_);
    ++writer_.batching_;
}

SaveWriter::Batch::~Batch() {
    std::unique_lock lock(writer_.mutex_);
    if (--writer_.batching_ > 0 || !writer_.wakePending_) return;
    writer_.wakePending_ = false;
    lock.unlock();
    writer_.wake_.notify_one();
}

void SaveWriter::Run() {
    KeepOutOfTheFramesWay();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;  // told to stop, and everything handed in is written
        Queued queued = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        Outcome outcome = Perform(queued);
        lock.lock();
        Finished(std::move(outcome));
        if (queue_.empty()) idle_.notify_all();
    }
}

// A write that throws (memory running out while building a message) must not end the thread, and so the
// game: it is a failed save like any other, and the next save tries again.
SaveWriter::Outcome SaveWriter::Perform(Queued& queued) {
    Outcome outcome;
    outcome.client = queued.client;
    outcome.path = queued.job.path;
    outcome.saves = queued.saves;
    try {
        outcome.result = write_(queued.job);
    } catch (const std::exception& e) {
        outcome.result = {false, std::string("the write failed: ") + e.what(), ""};
    } catch (...) {
        outcome.result = {false, "the write failed", ""};
    }
    return outcome;
}

void SaveWriter::Finished(Outcome outcome) {
    done_.push_back(std::move(outcome));
    ready_.store(done_.size(), std::memory_order_relaxed);
    writing_ = false;
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    if (wakePending_) {  // a wait inside a batch: the thread must hear of the jobs it is waited for
        wakePending_ = false;
        wake_.notify_one();
    }
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::vector<SaveWriter::Outcome> SaveWriter::Take(uint64_t client) {
    std::vector<Outcome> taken, others;
    std::lock_guard lock(mutex_);
    if (done_.empty()) return taken;
    for (Outcome& outcome : done_) (outcome.client == client ? taken : others).push_back(std::move(outcome));
    done_ = std::move(others);
    ready_.store(done_.size(), std::memory_order_relaxed);
    return taken;
}

void SaveWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

void SaveWriter::ResetStatics() {
    SaveWriter& shared = Shared();
    shared.Stop();
    std::lock_guard lock(shared.mutex_);
    shared.done_.clear();
    shared.ready_.store(0, std::memory_order_relaxed);
}
