/*
 * Adds a stored offset to the device's UTC, read from a replaceable hook or else the system clock;
 * the hook sits behind a mutex and the offset is atomic, so setters and readers may run on
 * different threads.
 */
#include "Runtime/Engine/Date/DateGlobal.h"

#include <atomic>
#include <mutex>

namespace Quorvik::Engine {
namespace {

struct State {
    std::mutex lock;
    std::function<DateGlobal::Clock::time_point()> device;
    std::atomic<DateGlobal::Clock::rep> offset{0};
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

DateGlobal::Clock::time_point DateGlobal::UtcNow() {
    auto& s = Shared();
    Clock::time_point device;
    {
        // The hook runs under this lock, so it must not call UtcNow or SetDeviceClock itself.
        std::lock_guard guard(s.lock);
        device = s.device ? s.device() : Clock::now();
    }
    return device + Offset();
}

DateGlobal::Clock::duration DateGlobal::Offset() { return Clock::duration(Shared().offset.load()); }

void DateGlobal::SetOffset(Clock::duration offset) { Shared().offset.store(offset.count()); }

void DateGlobal::SetDeviceClock(std::function<Clock::time_point()> device) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.device = std::move(device);
}

}  // namespace Quorvik::Engine
