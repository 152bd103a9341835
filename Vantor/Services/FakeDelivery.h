#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantor {

// How the service fakes answer: on a later frame through the main-thread queue, as long as the
// fake that asked still lives.
class FakeDelivery {
public:
    // Runs `answer` on the main thread `frames` frames from now (at least 1), unless `alive`
    // has gone or turned false by then.
    static void AfterFrames(std::weak_ptr<bool> alive, int32_t frames, std::function<void()> answer);
};

// One worker thread that runs jobs in the order given, as an SDK's callback thread does.
class FakeWorker {
public:
    FakeWorker() = default;
    ~FakeWorker();  // finishes the queue and stops
    FakeWorker(const FakeWorker&) = delete;
    FakeWorker& operator=(const FakeWorker&) = delete;

    void Run(std::function<void()> job);
    // Waits until every job handed over so far has run.
    void Join();

private:
    void Loop();

    std::mutex lock_;
    std::thread thread_;
    std::deque<std::function<void()>> jobs_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool stop_ = false;
    bool busy_ = false;
};

// What the ad SDK fakes share: their calls recorded in order, and answers a frame later on the
// main thread or, when asked, from the fake's worker thread.
class FakeSdk {
public:
    struct Call {
        std::string name;
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    FakeSdk(const FakeSdk&) = delete;
    FakeSdk& operator=(const FakeSdk&) = delete;

    void SetWorkerThread(bool worker);
    // Frames between a call and its answer (at least 1).
    void SetDelayFrames(int32_t frames);
    void JoinWorkers();
    std::vector<Call> Calls() const;
    void ClearCalls();

protected:
    FakeSdk() = default;
    ~FakeSdk();
    void Record(std::string name, std::string argument);
    void Deliver(std::function<void()> answer);
    // Joins the worker, forgets the calls and drops every answer still on its way.
    void ResetSdk();
    // For the final class's destructor: answers still on their way are dropped and the worker
    // has finished before the class's own state goes.
    void StopSdk();

    // Guards the fake's own state too.
    mutable std::mutex lock_;

private:
    std::vector<Call> calls_;
    bool workerThread_ = false;
    int32_t delayFrames_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    FakeWorker worker_;
};

}  // namespace Vantor
