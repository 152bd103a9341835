/*
 * Fetches install, carrier and device data from native Android classes. The plain getters share
 * one helper that makes a static call and returns its text at once. The install referrer instead
 * arrives through a callback object: the plugin invokes it, the text is posted to the main thread,
 * and raising Completed there finishes the task the caller awaits.
 */
#include "Pelvane/Core/NativeAndroidData.h"

#include "Pelvane/Core/AndroidBridge.h"
#include "Pelvane/Logs/Logs.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Pelvane {
namespace {

constexpr const char* Tag = "InstallData";

// Keeps two outcomes apart: none means the call failed, an empty string means it succeeded without
// a text. The method name is part of the tag, which gives each getter its own log entry.
std::optional<std::string> Getter(const char* className, const char* method) {
    const auto result = AndroidBridge::Call(std::string(Tag) + "." + method, className, method);
    if (!result.ok) return std::nullopt;
    return result.text.value_or("");
}

}  // namespace

std::optional<std::string> InstallReferrerCallback::Invoke(const std::string& method,
                                                           const std::vector<std::optional<std::string>>& args) {
    if (method != "onCompleted") return std::nullopt;
    // A missing or null first argument becomes an empty text, so the waiting task is still
    // completed.
    std::string text = args.empty() ? std::string() : args[0].value_or("");
    // Keeps itself alive until the main thread has raised the answer.
    auto self = shared_from_this();
    Vantor::MainThread::Post([self, text = std::move(text)] { self->Completed.Raise(text); });
    return std::nullopt;
}

std::optional<std::string> NativeAndroidData::GetCarrierData() { return Getter(CarrierClass, "getCarrierData"); }
std::optional<std::string> NativeAndroidData::GetDeviceData() { return Getter(DeviceClass, "getDeviceData"); }
std::optional<std::string> NativeAndroidData::GetDeviceInstallData() {
    return Getter(InstallClass, "getDeviceInstallData");
}
std::optional<std::string> NativeAndroidData::GetPlayStoreAvailableData() {
    return Getter(InstallClass, "getPlayStoreAvailableData");
}

std::optional<std::string> NativeAndroidData::GetInstallSourceData() {
    // An unreadable version comes back as 0 and so takes this path too. The answer is an empty
    // string rather than none, which marks a failed call.
    if (GetSdkVersion() < 30) {
        if (auto* sink = Logging::Logs::Warning())
            sink->Log("[PVSSDK][InstallData] Failed to get InstallSourceInfo. Build.VERSION < 30");
        return std::string();
    }
    return Getter(InstallSourceClass, "getInstallSourceData");
}

int32_t NativeAndroidData::GetSdkVersion() {
    Vantor::AndroidJavaClass version(VersionClass);
    const auto result = version.GetStatic("SDK_INT");
    if (!result.ok) {
        AndroidBridge::LogFailureOnce("InstallData.SDK_INT", "SDK_INT unreadable", result.error);
        return 0;
    }
    return static_cast<int32_t>(result.integer);
}

Vantor::Task<std::string> NativeAndroidData::RequestInstallReferrerData() {
    Vantor::TaskCompletionSource<std::string> pending;
    auto callback = std::make_shared<InstallReferrerCallback>();
    // Attached before the native call, since the plugin may answer from another thread before that
    // call returns.
    callback->Completed.Add([pending](const std::string& text) { pending.TrySetResult(text); });
    const auto result = AndroidBridge::Call(std::string(Tag) + ".requestReferrerInstallData", InstallClass,
                                            "requestReferrerInstallData", {callback});
    // A refused call ends here with an empty text, without awaiting an answer.
    if (!result.ok) co_return std::string();
    Vantor::Task<std::string> answer = pending.Task();
    std::string text = co_await answer;
    co_return text;
}

}  // namespace Pelvane
