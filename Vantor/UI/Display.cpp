/*
 * Builds the display list on request from the device profile and a locked list of added displays.
 * Callers get their own copy and can walk it without the lock.
 */
#include "Vantor/UI/Display.h"

#include <mutex>

#include "Vantor/Device/Device.h"

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::vector<Display> extra;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

std::vector<Display> Display::displays() {
    const auto& profile = Device::Profile();
    std::vector<Display> all{Display(profile.screenWidth, profile.screenHeight)};
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    all.insert(all.end(), s.extra.begin(), s.extra.end());
    return all;
}

void Display::Add(Display display) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.extra.push_back(display);
}

void Display::Reset() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    // Display 0 is not stored here, so it remains after a reset.
    s.extra.clear();
}

}  // namespace Vantor
