#include "Assets/Packages/Ondrel/OndrelManagerProject.h"

#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/ProfileManager.h"

using Quorvik::Engine::GameLauncher;
using Quorvik::Third::OndrelExtensions;
using Quorvik::Third::OndrelSettings;

OndrelManagerProject::~OndrelManagerProject() { ::PelvaneManager::OnInitCallFetchedRemove(initCallHandle); }

void OndrelManagerProject::AwakeManager() {
    OndrelManager::AwakeManager();
    initCallHandle = ::PelvaneManager::OnInitCallFetchedAdd([this] { OnInitCallFetched(); });
}

void OndrelManagerProject::DestroyManager() {
    ::PelvaneManager::OnInitCallFetchedRemove(initCallHandle);
    initCallHandle = Vantor::EventHandle{};
    OndrelManager::DestroyManager();
}

void OndrelManagerProject::OnInitCallFetched() {
    if (!initCallDone) {
        initCallDone = true;
        initCallFetchCompletionSource.TrySetResult(true);
    }
    UpdateEarlyIntersConfig();
}

void OndrelManagerProject::SkipInitCallWaiting() {
    if (initCallDone) return;
    Warning("Failed to wait InitCallFetched, skip waiting");
    initCallDone = true;
    initCallFetchCompletionSource.TrySetResult(false);
}

Vantor::Task<bool> OndrelManagerProject::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    Log("Prepare ThirdManagerInit");
    if (auto* pelvane = GameLauncher::Manager<::PelvaneManager>(); pelvane && pelvane->IsInitCallFetched()) {
        Log("ConfigResponse already completed");
        if (!initCallDone) {
            initCallDone = true;
            initCallFetchCompletionSource.TrySetResult(true);
        }
    }
    Log("Waiting for ConfigResponse to complete...");
    co_await initCallFetchCompletionSource.Task();
    // Settings delivered by the init call are read now, not those the mode gate saw.
    const bool result = co_await OndrelManager::ThirdManagerInit(OndrelSettings::Config(), token);
    co_return result;
}

int32_t OndrelManagerProject::GetGameProgress() {
    if (const auto* statistics = Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>())
        return OndrelExtensions::ExtToOndrelProgress(statistics->LevelsProgression());
    Log("Failed to get level progress");
    return 0;
}
