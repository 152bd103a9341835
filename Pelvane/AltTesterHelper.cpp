/*
 * Lets an outside driver release code that waits for it, raise the log level and override the
 * remote config. The signal is shared by the process and fires once: if it comes before the wait,
 * the wait ends at once, and repeated signals change nothing.
 */
#include "Pelvane/AltTesterHelper.h"

#include <chrono>

#include "Pelvane/Logs/Logger.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/SDK.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Debug/Debug.h"

namespace Pelvane {
namespace {

// Created on first use, so either the signal or the wait may come first.
Vantor::TaskCompletionSource<bool>& Ready() {
    static Vantor::TaskCompletionSource<bool> ready;
    return ready;
}

}  // namespace

void AltTesterHelper::AltTesterReady() { Ready().TrySetResult(true); }

Vantor::Task<void> AltTesterHelper::WaitForAltTester() {
    const auto start = std::chrono::steady_clock::now();
    co_await Ready().Task();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Vantor::Debug::Log("[PVSSDK] WaitForAltTester waited " + std::to_string(waited.count()) + " ms");
}

void AltTesterHelper::EnableDebugLogs() { Logger::SetLogLevel(LogLevel::Info); }

void AltTesterHelper::SetRemoteConfigOverrides(const std::string& json) { SDK::RemoteConfig().SetLocalOverrides(json); }

}  // namespace Pelvane
