#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Workers.h"
#include "Vantor/Async/CancellationTokenRegistration.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// The process-wide dispatcher of parameterless actions between threads and frames: the main
// thread's update queue (one action per frame), two background workers sharing one queue, and
// a relay thread that hands actions to the main thread's queue. Any thread may enqueue.
class Async {
public:
    using Action = std::function<void()>;

    class AsyncUpdate;
    class AsyncRender;
    class AsyncBackground;
    class AsyncForeground;

    // Builds the dispatcher on the calling (main) thread; `token` is the application's exit
    // token, whose cancellation closes every queue. Always true. A second call while a
    // dispatcher exists does nothing.
    static bool Launch(const App::AppPlatform& platform, Vantor::CancellationToken token);

    // Each runs the action at once on the calling thread when its queue does not exist (before
    // launch, and for the workers and relay on a platform without them).
    static void Update(Action task);
    static void Background(Action task);
    static void Foreground(Action task);
    // Actions posted through Background or Foreground that have not yet run (or been dropped)
    // on the thread they go to: a caller waiting for a worker's answer reads it.
    static int32_t Pending();

    // True on the thread that ran Launch; before launch no main thread is recorded and it
    // answers false, so callers that post through Foreground must not post again from the
    // posted action.
    static bool IsMain();
    static bool IsMain(std::thread::id checkThread);

    // Where the dispatcher writes its exception lines (the process's standard output by
    // default; tests capture them). Thread-safe; an empty writer restores standard output.
    static void SetOutput(std::function<void(const std::string& line)> writer);
    static void Output(const std::string& line);

    // Tests: runs on a background worker before each action it takes, so a test can slow the
    // workers as a loaded machine does; empty removes it. Thread-safe.
    static void SetWorkerHook(Action hook);

    // The dispatcher's threads (workers and relay) that have not ended yet.
    static int32_t Threads();

    // Process end and tests: closes what is still open, waits for the threads to end and
    // forgets the dispatcher, leaving the state as before launch.
    static void Reset();

private:
    struct State;
    static State& Shared();
};

// One action taken from a queue, run outside every lock; a throw becomes the two lines
// "Exception : <sender>" and "<description>" on the output.
namespace AsyncDetail {
void RunGuarded(const Async::Action& action, const char* sender);
std::string StackTrace();
}  // namespace AsyncDetail

class Async::AsyncUpdate final {
public:
    explicit AsyncUpdate(bool isRuntime);
    ~AsyncUpdate();
    AsyncUpdate(const AsyncUpdate&) = delete;
    AsyncUpdate& operator=(const AsyncUpdate&) = delete;

    void AsyncTask(Action task);
    void CloseTask();
    // The frame step: runs at most the head action.
    void ProcessTask();
    bool Running() const { return threadRun.load(); }
    std::size_t Count() const;

private:
    mutable std::mutex threadLock;
    std::atomic<bool> threadRun{true};
    std::deque<Action> operations;
    Vantor::EventHandle subscription;
};

class Async::AsyncRender final {
public:
    explicit AsyncRender(bool isRuntime);
    ~AsyncRender();
    AsyncRender(const AsyncRender&) = delete;
    AsyncRender& operator=(const AsyncRender&) = delete;

    void CloseTask();
    void ProcessBefore();
    void ProcessAfter();
    bool Running() const { return threadRun.load(); }

private:
    void Process(std::deque<Action>& operations);

    std::mutex threadLock;
    std::atomic<bool> threadRun{true};
    std::deque<Action> operationsBefore;
    std::deque<Action> operationsAfter;
    Vantor::EventHandle subscriptionBefore;
    Vantor::EventHandle subscriptionAfter;
};

// Shared by the worker pool and the relay: the lock, the queue, the running flag and the
// count of live threads (so Reset can wait for them; closing never does).
class Async::AsyncBackground final : public std::enable_shared_from_this<AsyncBackground> {
public:
    static constexpr int32_t Workers = 2;

    AsyncBackground() = default;
    AsyncBackground(const AsyncBackground&) = delete;
    AsyncBackground& operator=(const AsyncBackground&) = delete;

    // Creates the workers, then starts them in index order.
    void Start(int32_t count);
    void AsyncTask(Action task);
    void CloseTask();
    bool Running() const { return threadRun.load(); }
    // The worker threads in creation order, with their names ("AsyncBackground-0", ...).
    std::vector<std::pair<std::thread::id, std::string>> ThreadPool() const;
    // Waits until every worker has ended (tests and process end only).
    void Join();
    int32_t Alive() const;

private:
    void ProcessTask();

    std::atomic<bool> threadRun{true};
    mutable std::mutex threadLock;
    std::condition_variable threadWake;
    std::condition_variable threadEnded;
    std::deque<Action> operations;
    std::vector<std::pair<std::thread::id, std::string>> threadPool;
    int32_t alive = 0;
};

class Async::AsyncForeground final : public std::enable_shared_from_this<AsyncForeground> {
public:
    // Posts to the main thread's queue; an empty context drops every taken action.
    using Context = std::function<void(Action)>;

    AsyncForeground() = default;
    AsyncForeground(const AsyncForeground&) = delete;
    AsyncForeground& operator=(const AsyncForeground&) = delete;

    void Start(Context context);
    void AsyncTask(Action task);
    void CloseTask();
    bool Running() const { return threadRun.load(); }
    std::thread::id ThreadTask() const;
    void Join();
    bool Alive() const;

private:
    void ProcessTask(Context context);
    // One queued action has left the relay.
    void Handed();

    std::atomic<bool> threadRun{true};
    mutable std::mutex threadLock;
    std::condition_variable threadWake;
    std::condition_variable threadEnded;
    std::deque<Action> operations;
    // One per queued action: the relay's work not yet handed to the main thread.
    std::deque<std::unique_ptr<Vantor::Workers::Mark>> marks;
    std::thread::id threadTask;
    bool alive = false;
};

}  // namespace Quorvik::Engine
