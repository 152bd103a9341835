/*
 * Sends actions to the thread or moment they belong to: the frame update, the render events, a
 * pool of background workers, or a relay that passes them to the main thread. Launch creates the
 * queues and records the calling thread as main. Update, Background and Foreground copy a queue's
 * shared_ptr under the state lock and post to it, or run the action in place when there is none.
 * Cancelling the launch token closes the queues; Reset also waits for the workers and forgets the
 * launch. Actions run or are handed over outside the queue locks, so an action may post more.
 */
#include "Runtime/Engine/Async/Async.h"

#include <execinfo.h>
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "Runtime/Engine/Async/AsyncFrame.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Workers.h"

namespace Quorvik::Engine {

using namespace std::chrono_literals;

struct Async::State {
    // Set after thread and read before it, with release and acquire, so a reader that sees true
    // also sees the launch thread's id.
    std::atomic<bool> recorded{false};
    std::atomic<std::thread::id> thread{};
    std::mutex lock;  // guards the four queue pointers and the registration
    std::shared_ptr<AsyncUpdate> update;
    std::shared_ptr<AsyncRender> render;
    std::shared_ptr<AsyncBackground> background;
    std::shared_ptr<AsyncForeground> foreground;
    Vantor::CancellationTokenRegistration registration;
    std::mutex outputLock;
    std::function<void(const std::string&)> writer;
};

Async::State& Async::Shared() {
    // Never destroyed: detached workers may still look at it while the process ends.
    static State* state = new State();
    return *state;
}

namespace {

constexpr auto WaitTimeout = 100ms;
constexpr auto PassSleep = 10ms;

void NameThread(const std::string& name) {
    // The platform limits thread names to 15 characters.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

// Rethrowing is how the type behind an exception_ptr is reached; typeid on the reference names the
// thrown class, not std::exception.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Dev::FullTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// The closed-queue warning. The relay's own warning off the main thread goes to the output,
// because the log sink would hand it back to the closed relay.
void WarnClosed(const char* sender, bool relay) {
    std::string text = "Check async stack <" + AsyncDetail::StackTrace() + ">";
    if (relay && !Async::IsMain()) {
        Async::Output(text);
        return;
    }
    if (auto* log = Dev::Log()) log->Warning(sender, text);
}

// The two thread workers share the queue handling: a task is queued only while the worker runs,
// a close wakes every waiter, and a worker takes one task at a time, waiting at most WaitTimeout.
struct WorkerQueue {
    std::atomic<bool>& run;
    std::mutex& lock;
    std::condition_variable& wake;
    std::deque<Async::Action>& operations;

    // False when closed: the task was not queued.
    bool Post(Async::Action task, const char* sender, bool relay) {
        if (!run.load()) {
            WarnClosed(sender, relay);
            return false;
        }
        {
            std::lock_guard guard(lock);
            operations.push_back(std::move(task));
        }
        wake.notify_one();
        return true;
    }

    void Close() {
        {
            // Changed under the lock so that no worker can check run, miss the change and then
            // wait through the notification.
            std::lock_guard guard(lock);
            run.store(false);
        }
        wake.notify_all();
    }

    bool Take(Async::Action& action) {
        std::unique_lock guard(lock);
        // A wait that times out leaves the loop and returns false, so an idle worker soon checks
        // its run flag again. A task already queued at the close can still be taken by a worker
        // that is past that check.
        while (operations.empty() && run.load()) {
            if (wake.wait_for(guard, WaitTimeout) == std::cv_status::timeout) break;
        }
        // The other worker may have taken it first.
        if (operations.empty()) return false;
        action = std::move(operations.front());
        operations.pop_front();
        return true;
    }
};

// A copy of shared state taken under its lock.
template <typename T>
T Locked(std::mutex& lock, const T& value) {
    // The returned copy is made before the guard unlocks. For a queue's shared_ptr it also keeps
    // the worker alive through the post, even if Reset lets go of it meanwhile.
    std::lock_guard guard(lock);
    return value;
}

struct WorkerHook {
    std::mutex lock;
    Async::Action hook;
};

WorkerHook& TheWorkerHook() {
    static WorkerHook* hook = new WorkerHook();  // read by detached workers until exit
    return *hook;
}

void RunWorkerHook() {
    WorkerHook& w = TheWorkerHook();
    Async::Action hook;
    {
        std::lock_guard guard(w.lock);
        // Copied out so the hook runs unlocked and may itself call SetWorkerHook.
        hook = w.hook;
    }
    if (hook) hook();
}

std::atomic<int32_t>& PendingCount() {
    static std::atomic<int32_t> count{0};
    return count;
}

// The action counts as pending until it has run, or its queue dropped it, on the thread it
// goes to: the mark is freed with the action's last copy.
struct PendingMark {
    PendingMark() { ++PendingCount(); }
    ~PendingMark() { --PendingCount(); }
    PendingMark(const PendingMark&) = delete;
    PendingMark& operator=(const PendingMark&) = delete;
};

Async::Action Counted(Async::Action task) {
    if (!task) return task;
    // std::function copies its target, so the mark sits in a shared_ptr: however many copies are
    // made, the action counts once.
    return [mark = std::make_shared<PendingMark>(), task = std::move(task)] { task(); };
}

// A background action is also a worker's until it has run; its answers post their own marks
// before it ends.
Async::Action Worked(Async::Action task) {
    if (!task) return task;
    return [mark = std::make_shared<Vantor::Workers::Mark>(), task = std::move(task)] { task(); };
}

// Queues on the worker while there is one; before launch or without workers the task runs here.
template <typename Worker>
void PostOrRun(const std::shared_ptr<Worker>& worker, Async::Action task) {
    if (worker) {
        worker->AsyncTask(std::move(task));
        return;
    }
    // Runs unguarded, so an exception reaches the caller, whereas on a worker RunGuarded would
    // catch it.
    if (task) task();
}

// Event subscriptions are main-thread state; a close on another thread defers the removal.
void Unsubscribe(Vantor::Event<>& event, Vantor::EventHandle handle) {
    if (!handle.Valid()) return;
    if (Vantor::MainThread::IsMain()) {
        event.Remove(handle);
        return;
    }
    Vantor::MainThread::Post([&event, handle] { event.Remove(handle); });
}

}  // namespace

std::string AsyncDetail::StackTrace() {
    void* frames[48];
    int count = backtrace(frames, 48);
    std::string stack;
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) return stack;
    // Skip this function itself.
    for (int i = 1; i < count; ++i) {
        if (!stack.empty()) stack += '\n';
        stack += "  at ";
        stack += symbols[i] != nullptr ? symbols[i] : "<unknown>";
    }
    // backtrace_symbols returns one malloc block holding the array and its strings, so one free
    // releases all.
    std::free(symbols);
    return stack;
}

// Keeps a failing action from ending its thread or breaking a frame: the exception is written to
// the output and goes no further.
void AsyncDetail::RunGuarded(const Async::Action& action, const char* sender) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        Async::Output(std::string("Exception : ") + sender);
        Async::Output("<" + Describe(std::current_exception()) + ">");
    }
}

// ---- Async ----

bool Async::Launch(const App::AppPlatform& platform, Vantor::CancellationToken token) {
    auto& s = Shared();
    std::shared_ptr<AsyncBackground> background;
    std::shared_ptr<AsyncForeground> foreground;
    {
        std::lock_guard guard(s.lock);
        // update marks the launch as done: a second call changes nothing, and its token is not
        // registered.
        if (s.update) return true;
        // Launch must be called on the main thread, because its caller's id is what IsMain
        // compares with.
        s.thread.store(std::this_thread::get_id());
        s.recorded.store(true, std::memory_order_release);
        s.render = std::make_shared<AsyncRender>(platform.IsRuntime());
        s.update = std::make_shared<AsyncUpdate>(platform.IsRuntime());
        // Without async support both pointers stay null, and Background and Foreground run their
        // tasks in place.
        if (platform.IsAsync()) {
            background = std::make_shared<AsyncBackground>();
            foreground = std::make_shared<AsyncForeground>();
            s.background = background;
            s.foreground = foreground;
        }
    }
    // Started outside the lock: a starting thread's first action may enqueue at once.
    if (background) background->Start(AsyncBackground::Workers);
    if (foreground) foreground->Start([](Action action) { Vantor::MainThread::Post(std::move(action)); });
    // The callback takes the state lock, so it is registered with that lock free. It copies the
    // pointers and closes the queues unlocked. They stay in place, so later posts are refused with
    // a warning instead of running on the caller's thread.
    auto registration = token.Register([] {
        auto& state = Shared();
        std::shared_ptr<AsyncUpdate> update;
        std::shared_ptr<AsyncRender> render;
        std::shared_ptr<AsyncBackground> pool;
        std::shared_ptr<AsyncForeground> relay;
        {
            std::lock_guard guard(state.lock);
            update = state.update;
            render = state.render;
            pool = state.background;
            relay = state.foreground;
        }
        if (pool) pool->CloseTask();
        if (relay) relay->CloseTask();
        if (update) update->CloseTask();
        if (render) render->CloseTask();
    });
    {
        std::lock_guard guard(s.lock);
        s.registration = std::move(registration);
    }
    return true;
}

void Async::Update(Action task) {
    auto& s = Shared();
    PostOrRun(Locked(s.lock, s.update), std::move(task));
}

void Async::Background(Action task) {
    auto& s = Shared();
    PostOrRun(Locked(s.lock, s.background), Worked(Counted(std::move(task))));
}

void Async::Foreground(Action task) {
    auto& s = Shared();
    PostOrRun(Locked(s.lock, s.foreground), Counted(std::move(task)));
}

int32_t Async::Pending() { return PendingCount().load(); }

void Async::SetWorkerHook(Action hook) {
    WorkerHook& w = TheWorkerHook();
    std::lock_guard guard(w.lock);
    w.hook = std::move(hook);
}

bool Async::IsMain() {
    auto& s = Shared();
    // Before Launch and after Reset no thread counts as main.
    if (!s.recorded.load(std::memory_order_acquire)) return false;
    return s.thread.load() == std::this_thread::get_id();
}

bool Async::IsMain(std::thread::id checkThread) {
    auto& s = Shared();
    if (!s.recorded.load(std::memory_order_acquire)) return false;
    return s.thread.load() == checkThread;
}

void Async::SetOutput(std::function<void(const std::string& line)> writer) {
    auto& s = Shared();
    std::lock_guard guard(s.outputLock);
    s.writer = std::move(writer);
}

void Async::Output(const std::string& line) {
    auto& s = Shared();
    // Held while the writer runs, so lines from several threads do not mix; the writer must not
    // call Output or SetOutput itself, since the mutex is not recursive.
    std::lock_guard guard(s.outputLock);
    if (s.writer) {
        s.writer(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int32_t Async::Threads() {
    auto& s = Shared();
    std::shared_ptr<AsyncBackground> background;
    std::shared_ptr<AsyncForeground> foreground;
    {
        std::lock_guard guard(s.lock);
        background = s.background;
        foreground = s.foreground;
    }
    return (background ? background->Alive() : 0) + (foreground && foreground->Alive() ? 1 : 0);
}

void Async::Reset() {
    auto& s = Shared();
    std::shared_ptr<AsyncUpdate> update;
    std::shared_ptr<AsyncRender> render;
    std::shared_ptr<AsyncBackground> background;
    std::shared_ptr<AsyncForeground> foreground;
    Vantor::CancellationTokenRegistration registration;
    {
        std::lock_guard guard(s.lock);
        // Emptied first, so from here on posts run on their caller's thread and Launch can start
        // afresh. The closing and joining below work on the moved-out pointers without the lock,
        // which running actions may need in order to post.
        update = std::move(s.update);
        render = std::move(s.render);
        background = std::move(s.background);
        foreground = std::move(s.foreground);
        registration = std::move(s.registration);
        s.recorded.store(false, std::memory_order_release);
        s.thread.store(std::thread::id());
    }
    registration.Dispose();
    if (background) {
        background->CloseTask();
        // Waits for the action each worker is running, so Reset must not be called from a
        // background action.
        background->Join();
    }
    if (foreground) {
        foreground->CloseTask();
        foreground->Join();
    }
    if (update) update->CloseTask();
    if (render) render->CloseTask();
}

// ---- AsyncUpdate ----

Async::AsyncUpdate::AsyncUpdate(bool isRuntime) {
    // Outside runtime there is no subscription, so frame events do not drain the queue.
    if (isRuntime) subscription = AsyncFrame::OnUpdate().Add([this] { ProcessTask(); });
}

Async::AsyncUpdate::~AsyncUpdate() { Unsubscribe(AsyncFrame::OnUpdate(), subscription); }

void Async::AsyncUpdate::AsyncTask(Action task) {
    if (!threadRun.load()) {
        WarnClosed("AsyncUpdate", false);
        return;
    }
    std::lock_guard guard(threadLock);
    operations.push_back(std::move(task));
}

void Async::AsyncUpdate::CloseTask() {
    {
        std::lock_guard guard(threadLock);
        threadRun.store(false);
        // Actions still waiting are dropped without running.
        operations.clear();
    }
    Unsubscribe(AsyncFrame::OnUpdate(), subscription);
}

void Async::AsyncUpdate::ProcessTask() {
    if (!threadRun.load()) return;
    Action action;
    {
        std::lock_guard guard(threadLock);
        if (operations.empty()) return;
        // One action per update event, oldest first: three queued actions take three events. It
        // leaves the queue before it runs, so it may post again, and a failure does not repeat it.
        action = std::move(operations.front());
        operations.pop_front();
    }
    AsyncDetail::RunGuarded(action, "AsyncUpdate");
}

std::size_t Async::AsyncUpdate::Count() const {
    std::lock_guard guard(threadLock);
    return operations.size();
}

// ---- AsyncRender ----

Async::AsyncRender::AsyncRender(bool isRuntime) {
    if (!isRuntime) return;
    subscriptionBefore = AsyncFrame::OnBeforeRender().Add([this] { ProcessBefore(); });
    subscriptionAfter = AsyncFrame::OnAfterRender().Add([this] { ProcessAfter(); });
}

Async::AsyncRender::~AsyncRender() {
    Unsubscribe(AsyncFrame::OnBeforeRender(), subscriptionBefore);
    Unsubscribe(AsyncFrame::OnAfterRender(), subscriptionAfter);
}

void Async::AsyncRender::CloseTask() {
    {
        std::lock_guard guard(threadLock);
        threadRun.store(false);
        operationsBefore.clear();
        operationsAfter.clear();
    }
    Unsubscribe(AsyncFrame::OnBeforeRender(), subscriptionBefore);
    Unsubscribe(AsyncFrame::OnAfterRender(), subscriptionAfter);
}

void Async::AsyncRender::ProcessBefore() { Process(operationsBefore); }
void Async::AsyncRender::ProcessAfter() { Process(operationsAfter); }

// Each event takes one action from its own queue; both queues share threadLock and close together.
void Async::AsyncRender::Process(std::deque<Action>& operations) {
    if (!threadRun.load()) return;
    Action action;
    {
        std::lock_guard guard(threadLock);
        if (operations.empty()) return;
        action = std::move(operations.front());
        operations.pop_front();
    }
    AsyncDetail::RunGuarded(action, "AsyncRender");
}

// ---- AsyncBackground ----

void Async::AsyncBackground::Start(int32_t count) {
    std::vector<std::thread> created;
    {
        std::lock_guard guard(threadLock);
        // Set before any thread exists, so that Join cannot return early and no worker's decrement
        // is overwritten.
        alive = count;
    }
    // Every worker is created first and released in index order once all exist.
    auto gate = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    // The highest index allowed to run. With three workers it goes from -1 to 0, 1 and 2, and
    // worker 1 waits until it is at least 1.
    auto opened = std::make_shared<int32_t>(-1);
    for (int32_t index = 0; index < count; ++index) {
        // "AsyncBackground-0" has 17 characters, so NameThread cuts it to "AsyncBackground"; the
        // full name is kept in threadPool.
        std::string name = "AsyncBackground-" + std::to_string(index);
        // Each thread holds a shared_ptr to the pool, so the pool outlives its detached threads.
        // Start therefore needs an object already owned by a shared_ptr.
        created.emplace_back([self = shared_from_this(), gate, opened, index, name] {
            {
                std::unique_lock wait(gate->first);
                gate->second.wait(wait, [&] { return *opened >= index; });
            }
            NameThread(name);
            self->ProcessTask();
        });
        std::lock_guard guard(threadLock);
        threadPool.emplace_back(created.back().get_id(), name);
    }
    for (int32_t index = 0; index < count; ++index) {
        {
            std::lock_guard open(gate->first);
            *opened = index;
        }
        gate->second.notify_all();
    }
    // Never joined by the dispatcher: closing only tells them to end.
    for (auto& thread : created) thread.detach();
}

void Async::AsyncBackground::AsyncTask(Action task) {
    WorkerQueue{threadRun, threadLock, threadWake, operations}.Post(std::move(task), "AsyncBackground", false);
}

// Queued actions are not cleared here; the workers drop them on their way out.
void Async::AsyncBackground::CloseTask() { WorkerQueue{threadRun, threadLock, threadWake, operations}.Close(); }

std::vector<std::pair<std::thread::id, std::string>> Async::AsyncBackground::ThreadPool() const {
    std::lock_guard guard(threadLock);
    return threadPool;
}

void Async::AsyncBackground::Join() {
    std::unique_lock guard(threadLock);
    // Once started, the workers leave only after CloseTask, so that must be called first.
    threadEnded.wait(guard, [this] { return alive == 0; });
}

int32_t Async::AsyncBackground::Alive() const {
    std::lock_guard guard(threadLock);
    return alive;
}

void Async::AsyncBackground::ProcessTask() {
    // Each pass runs at most one action and then sleeps 10 ms, so one worker starts no more than
    // about 100 actions a second, and an idle pass lasts about 110 ms. A post during the sleep is
    // not lost, because Take looks at the queue before it waits.
    while (threadRun.load()) {
        Action action;
        bool taken = WorkerQueue{threadRun, threadLock, threadWake, operations}.Take(action);
        if (taken) {
            RunWorkerHook();
            AsyncDetail::RunGuarded(action, "AsyncBackground");
        }
        // Released before the sleep; otherwise its captures and its pending marks could live 10 ms
        // longer.
        action = nullptr;
        std::this_thread::sleep_for(PassSleep);
    }
    {
        std::lock_guard guard(threadLock);
        --alive;
        // The first worker to end drops what is still queued, which also frees those actions'
        // marks.
        operations.clear();
    }
    threadEnded.notify_all();
}

// ---- AsyncForeground ----

void Async::AsyncForeground::Start(Context context) {
    {
        std::lock_guard guard(threadLock);
        alive = true;
    }
    std::thread relay([self = shared_from_this(), context = std::move(context)]() mutable {
        NameThread("AsyncForeground");
        self->ProcessTask(std::move(context));
    });
    {
        std::lock_guard guard(threadLock);
        threadTask = relay.get_id();
    }
    relay.detach();
}

void Async::AsyncForeground::AsyncTask(Action task) {
    // The relay's until it has handed the action to the main thread's queue (or dropped it).
    {
        std::lock_guard guard(threadLock);
        // Added before the post: the relay could otherwise take the action and call Handed before
        // its mark exists. Marks are interchangeable, one for each queued action, so a refused
        // post may free whichever is at the front.
        marks.push_back(std::make_unique<Vantor::Workers::Mark>());
    }
    if (!WorkerQueue{threadRun, threadLock, threadWake, operations}.Post(std::move(task), "AsyncForeground", true))
        Handed();
}

void Async::AsyncForeground::Handed() {
    std::lock_guard guard(threadLock);
    if (!marks.empty()) marks.pop_front();
}

void Async::AsyncForeground::CloseTask() { WorkerQueue{threadRun, threadLock, threadWake, operations}.Close(); }

std::thread::id Async::AsyncForeground::ThreadTask() const {
    std::lock_guard guard(threadLock);
    return threadTask;
}

void Async::AsyncForeground::Join() {
    std::unique_lock guard(threadLock);
    threadEnded.wait(guard, [this] { return !alive; });
}

bool Async::AsyncForeground::Alive() const {
    std::lock_guard guard(threadLock);
    return alive;
}

void Async::AsyncForeground::ProcessTask(Context context) {
    while (threadRun.load()) {
        try {
            Action action;
            bool taken = WorkerQueue{threadRun, threadLock, threadWake, operations}.Take(action);
            // The action itself never runs here; without a context it is dropped.
            if (taken && context) context([action = std::move(action)] {
                if (action) action();
            });
            // Freed only after context has accepted the action, so the work stays marked through
            // the handover.
            if (taken) Handed();
        } catch (...) {
            Async::Output("<" + Describe(std::current_exception()) + ">");
        }
        std::this_thread::sleep_for(PassSleep);
    }
    {
        std::lock_guard guard(threadLock);
        alive = false;
        // Actions not yet handed over are dropped, and the marks go with them, since no later pass
        // will free them.
        operations.clear();
        marks.clear();
    }
    threadEnded.notify_all();
}

}  // namespace Quorvik::Engine
