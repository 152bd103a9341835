#include "Vantor/Async/Timers.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Vantor {
namespace {

struct Timer {
    double due;
    std::function<void()> action;
};

struct State {
    std::mutex lock;
    std::map<uint64_t, Timer> timers;  // by id: ids grow, so equal due times fire in creation order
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
    std::lock_guard guard(s.lock);
    s.timers.erase(id);
}

void Timers::Tick(double now) {
    auto& s = Shared();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard guard(s.lock);
        s.now = now;
        for (auto it = s.timers.begin(); it != s.timers.end();) {
            if (it->second.due <= now) {
                due.push_back(std::move(it->second.action));
                it = s.timers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& action : due)
        if (action) action();
}

double Timers::Now() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.now;
}

void Timers::Reset() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.timers.clear();
    s.now = 0.0;
}

}  // namespace Vantor
