/*
 * Keeps one process-wide table of one-shot timers, measured on a clock that moves only when Tick
 * is called. After adds an entry relative to the last Tick's time, and Tick removes the due ones
 * and runs them. One lock guards the table and clock, and actions are run and destroyed outside
 * it, so they may call back into these functions.
 */
#include "Vantor/Async/Timers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Vantor/Async/FaultReport.h"

namespace Vantor {
namespace {

struct Timer {
    double due;
    std::function<void()> action;
};

struct State {
    std::mutex lock;
    std::map<uint64_t, Timer> timers;  // by id: ids grow, so equal due times fire in creation order
    // Starts at 1 and is kept by Reset, so an old id can't cancel a newer timer.
    uint64_t next = 1;
    double now = 0.0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

uint64_t Timers::After(double seconds, std::function<void()> action) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    uint64_t id = s.next++;
    s.timers.emplace(id, Timer{s.now + seconds, std::move(action)});
    return id;
}

void Timers::Cancel(uint64_t id) {
    auto& s = Shared();
    std::function<void()> dropped;  // destroyed outside the lock: it may own things that cancel timers
    {
        std::lock_guard guard(s.lock);
        auto it = s.timers.find(id);
        // An action that Tick has already taken out is no longer found here and still runs.
        if (it == s.timers.end()) return;
        dropped = std::move(it->second.action);
        s.timers.erase(it);
    }
}

void Timers::Tick(double now) {
    auto& s = Shared();
    // Collected first and run later: a timer added by an action waits for the next Tick, even with
    // zero seconds.
    std::vector<std::pair<double, std::function<void()>>> due;
    {
        std::lock_guard guard(s.lock);
        s.now = now;
        for (auto it = s.timers.begin(); it != s.timers.end();) {
            if (it->second.due <= now) {
                due.emplace_back(it->second.due, std::move(it->second.action));
                it = s.timers.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Earlier wake-ups first; the stable sort keeps creation order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [when, action] : due) {
        if (!action) continue;
        try {
            action();
        } catch (...) {
            FaultReport::Current("timer action");
        }
    }
}

double Timers::Now() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.now;
}

void Timers::Reset() {
    auto& s = Shared();
    std::map<uint64_t, Timer> dropped;
    {
        std::lock_guard guard(s.lock);
        dropped.swap(s.timers);
        s.now = 0.0;
    }
}

}  // namespace Vantor
