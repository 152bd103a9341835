/*
 * Calls static Java methods for the plugin wrappers and logs failures at most once per tag until
 * Reset. The tags seen so far are shared by the whole process and guarded by a mutex.
 */
#include "Pelvane/Core/AndroidBridge.h"

#include <mutex>
#include <set>

#include "Pelvane/Logs/Logs.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {
namespace {

struct Logged {
    std::mutex lock;
    std::set<std::string> tags;
};

Logged& Shared() {
    static Logged logged;
    return logged;
}

}  // namespace

bool AndroidBridge::IsAndroid() { return Vantor::Device::Profile().platform == "Android"; }

void AndroidBridge::LogFailureOnce(const std::string& tag, const std::string& what, const std::string& error) {
    {
        auto& shared = Shared();
        std::lock_guard guard(shared.lock);
        // The tag alone decides, so a different failure under the same tag is not logged either.
        // The guard's scope ends before logging, so the sink runs without the lock.
        if (!shared.tags.insert(tag).second) return;
    }
    if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][" + tag + "] " + what + ": " + error);
}

Vantor::JavaResult AndroidBridge::Call(const std::string& tag, const std::string& className, const std::string& method,
                                       const std::vector<Vantor::JavaArg>& args) {
    Vantor::AndroidJavaClass plugin(className);
    Vantor::JavaResult result = plugin.CallStatic(method, args);
    if (!result.ok) LogFailureOnce(tag, method + " failed", result.error);
    // A failed result is returned as well, so callers must check ok themselves.
    return result;
}

void AndroidBridge::Reset() {
    auto& shared = Shared();
    std::lock_guard guard(shared.lock);
    shared.tags.clear();
}

}  // namespace Pelvane
