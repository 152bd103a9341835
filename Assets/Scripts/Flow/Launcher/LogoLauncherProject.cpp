/*
 * Holds the logo screen until the init call has arrived or its time is up, then runs the
 * privacy-policy step and finally tells the ad manager to stop waiting. The steps are coroutines
 * awaited in that order, and a missing manager ends its own step early without stopping the next
 * one.
 */
#include "Assets/Scripts/Flow/Launcher/LogoLauncherProject.h"

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Async/Tasks.h"

using namespace Quorvik::Engine;
using QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow;

namespace {

// Polls once per frame until the task completes; an invalid task ends the wait at once.
template <typename T>
Vantor::Routine WaitTask(Vantor::Task<T> task) {
    while (task.Valid() && !task.IsCompleted()) co_await Vantor::NextFrame{};
}

}  // namespace

void LogoLauncherProject::Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(*this, text);
}

Vantor::Routine LogoLauncherProject::WaitInitCallFetch() {
    co_await WaitInitCallFetchCore();
    co_await RunPrivacyPolicyUpdateFlow();
    // Reached on the early-return paths of both steps too, so the ad manager is released even when
    // no PelvaneManager exists.
    OndrelManagerSkipInitCallWaiting();
}

Vantor::Routine LogoLauncherProject::WaitInitCallFetchCore() {
    auto* manager = GameLauncher::Manager<::PelvaneManager>();
    if (!manager) {
        Warning("PelvaneManager not found, skipping InitCall wait");
        co_return;
    }
    if (manager->IsInitCallFetched()) {
        Message("PelvaneManager InitCall already fetched");
        co_return;
    }
    Message("Waiting for PelvaneManager InitCall fetch");
    co_await WaitTask(WaitInitCallFetchAsync(*manager));
    Message("PelvaneManager InitCall has been fetched");
}

Vantor::Task<std::size_t> LogoLauncherProject::WaitInitCallFetchAsync(PelvaneManager& manager) {
    // Whichever task finishes first ends the wait. Delay gets 3000 / 1000.0 = 3.0 seconds; the
    // floating divisor keeps fractions, so 2500 would give 2.5.
    return Vantor::Tasks::WhenAny(manager.WaitInitCallFetchAsync(),
                                  Vantor::Tasks::Delay(INIT_CALL_TIMEOUT_MILLISECONDS / 1000.0));
}

Vantor::Routine LogoLauncherProject::RunPrivacyPolicyUpdateFlow() {
    auto* manager = GameLauncher::Manager<::PelvaneManager>();
    PolicyUpdateFlow::RemoteConfig config;
    if (!manager || !manager->TryGetPrivacyPolicyUpdateConfig(config)) {
        Warning("Failed to get RemoteConfig, skipping privacy policy update flow");
        co_return;
    }
    // The flow is a local of the coroutine, so it stays alive across the wait for its task.
    PolicyUpdateFlow flow;
    co_await WaitTask(flow.ShowAsync(config, ::PelvaneManager::Stats().InstallDate));
}

void LogoLauncherProject::OndrelManagerSkipInitCallWaiting() {
    if (auto* ondrel = GameLauncher::Manager<OndrelManagerProject>()) ondrel->SkipInitCallWaiting();
}
