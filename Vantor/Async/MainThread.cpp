/*
 * Keeps one process-wide queue of actions and the id of the main thread, both behind the same
 * lock. Post appends from any thread, and Drain takes the whole queue at once and runs it
 * unlocked, so actions may post more work.
 */
#include "Vantor/Async/MainThread.h"

#include "Vantor/Async/FaultReport.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::deque<std::function<void()>> queue;
    std::atomic<bool> bound{false};
    std::thread::id main;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void MainThread::Bind() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.main = std::this_thread::get_id();
    s.bound.store(true, std::memory_order_release);
}

bool MainThread::IsMain() {
    auto& s = Shared();
    if (!s.bound.load(std::memory_order_acquire)) Bind();
    // The thread id is not atomic and Bind may change it later, so it is read under the lock.
    std::lock_guard guard(s.lock);
    return s.main == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> action) {
    // An empty function would throw when Drain called it.
    if (!action) return;
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.queue.push_back(std::move(action));
}

std::size_t MainThread::Drain() {
    auto& s = Shared();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard guard(s.lock);
        // An action that posts itself again lands in the emptied queue, so it cannot keep this
        // drain going for ever.
        batch.swap(s.queue);
    }
    // One failing action must not cost the rest of the batch.
    for (auto& action : batch) {
        try {
            action();
        } catch (...) {
            FaultReport::Current("main-thread action");
        }
    }
    // Counts actions that threw as well.
    return batch.size();
}

std::size_t MainThread::Pending() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.queue.size();
}

}  // namespace Vantor
