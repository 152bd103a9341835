/*
 * Moves the fakes' answers to a later frame and, if asked, on to a worker thread. Deliver goes
 * through AfterFrames, which counts frames by posting itself again, and then either runs the
 * answer or hands it to FakeWorker. A shared alive flag, held weakly by pending answers, lets a
 * reset or destroyed fake drop them.
 */
#include "Vantor/Services/FakeDelivery.h"

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Workers.h"

namespace Vantor {

void FakeDelivery::AfterFrames(std::weak_ptr<bool> alive, int32_t frames, std::function<void()> answer) {
    MainThread::Post([alive = std::move(alive), frames, answer = std::move(answer)]() mutable {
        auto still = alive.lock();
        // Checked on each hop, as the flag may expire or turn false in between. With frames 3 the
        // third post runs the answer.
        if (!still || !*still) return;
        if (frames > 1) {
            AfterFrames(std::move(alive), frames - 1, std::move(answer));
            return;
        }
        answer();
    });
}

FakeWorker::~FakeWorker() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock so that Loop cannot miss it between testing its condition and
        // sleeping.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FakeWorker::Run(std::function<void()> job) {
    {
        std::lock_guard guard(lock_);
        // Counted until it has run or is dropped.
        jobs_.push_back([mark = std::make_shared<Workers::Mark>(), job = std::move(job)] { job(); });
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void FakeWorker::Loop() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        guard.unlock();
        job();
        // Destroys the job's captures before busy_ clears, so they are gone when Join returns, and
        // does it unlocked so that their destructors may call Run.
        job = nullptr;
        guard.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void FakeWorker::Join() {
    std::unique_lock guard(lock_);
    // busy_ covers the job already taken off the queue. A job must not call this: busy_ clears
    // only after the job returns.
    idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

FakeSdk::~FakeSdk() { *alive_ = false; }

void FakeSdk::Record(std::string name, std::string argument) {
    std::lock_guard guard(lock_);
    calls_.push_back({std::move(name), std::move(argument)});
}

void FakeSdk::Deliver(std::function<void()> answer) {
    std::weak_ptr<bool> alive;
    int32_t frames = 1;
    {
        std::lock_guard guard(lock_);
        alive = alive_;
        frames = delayFrames_;
    }
    // The delay is fixed at the call, the choice of thread at delivery. The answer runs without
    // lock_, so it may call the fake again.
    FakeDelivery::AfterFrames(alive, frames, [this, answer = std::move(answer)]() mutable {
        bool worker = false;
        {
            std::lock_guard guard(lock_);
            worker = workerThread_;
        }
        if (worker) worker_.Run(std::move(answer));
        else answer();
    });
}

void FakeSdk::SetWorkerThread(bool worker) {
    std::lock_guard guard(lock_);
    workerThread_ = worker;
}

void FakeSdk::SetDelayFrames(int32_t frames) {
    std::lock_guard guard(lock_);
    delayFrames_ = frames < 1 ? 1 : frames;
}

void FakeSdk::JoinWorkers() { worker_.Join(); }

void FakeSdk::ClearCalls() {
    std::lock_guard guard(lock_);
    calls_.clear();
}

void FakeSdk::StopSdk() {
    {
        std::lock_guard guard(lock_);
        *alive_ = false;
    }
    // Joined outside lock_, which running jobs may need, and after the flag is off, so that later
    // hops drop their answers.
    worker_.Join();
}

std::vector<FakeSdk::Call> FakeSdk::Calls() const {
    std::lock_guard guard(lock_);
    return calls_;
}

void FakeSdk::ResetSdk() {
    worker_.Join();
    std::lock_guard guard(lock_);
    *alive_ = false;
    // Pending answers refer to the old flag and drop; those asked for from here on get this new
    // one.
    alive_ = std::make_shared<bool>(true);
    calls_.clear();
    workerThread_ = false;
    delayFrames_ = 1;
}

}  // namespace Vantor
