/*
 * Collects screenshot file names in one mutex-guarded list.
 */
#include "Vantor/Render/ScreenCapture.h"

#include <mutex>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::vector<std::string> requests;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& filename) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.requests.push_back(filename);
}

// Returns a copy made under the lock, so the caller can walk it while other threads add requests;
// later requests do not appear in it.
std::vector<std::string> ScreenCapture::Requests() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.requests;
}

void ScreenCapture::Clear() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.requests.clear();
}

}  // namespace Vantor
