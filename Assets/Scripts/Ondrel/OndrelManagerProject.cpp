/*
 * Ties the Ondrel ads manager to the rest of the game. AwakeManager hooks into the Pelvane init
 * call and the profile and level events; DestroyManager and the destructor unhook, because the
 * handlers capture this manager. ThirdManagerInit holds back the SDK start until the init call has
 * answered or the wait is skipped. That answer travels through one completion source, and
 * initCallDone guards it so that it is settled once. Attribution waits for the Adjust identifier
 * in a similar way.
 */
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Vantor/Frame/WaitUntil.h"
#include "Vantor/Prefs/Prefs.h"

using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::IDevDebug;
using Quorvik::Engine::IDevMenu;
using Quorvik::Engine::IDevWindow;
using Quorvik::Third::AdjustManager;
using Quorvik::Third::OndrelExtensions;
using Quorvik::Third::OndrelSettings;

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Saved at once rather than left to some later save, so the count outlasts a sudden end of the
// app.
void Store(const char* key, int32_t value) {
    Vantor::Prefs::SetInt(key, value);
    Vantor::Prefs::Save();
}

}  // namespace

OndrelManagerProject::OndrelManagerProject() : hyprMXTestMode("manager.ondrel.hyprmx_test_mode", false) {}

// Covers a manager that goes without DestroyManager; after DestroyManager the handles are already
// blank.
OndrelManagerProject::~OndrelManagerProject() {
    ::PelvaneManager::OnInitCallFetchedRemove(initCallHandle);
    UnfollowProgress();
}

void OndrelManagerProject::AwakeManager() {
    OndrelManager::AwakeManager();
    initCallHandle = ::PelvaneManager::OnInitCallFetchedAdd([this] { OnInitCallFetched(); });
    FollowProgress();
}

// Undoes AwakeManager in reverse order, so the handlers are gone before the base manager is taken
// down.
void OndrelManagerProject::DestroyManager() {
    ::PelvaneManager::OnInitCallFetchedRemove(initCallHandle);
    initCallHandle = Vantor::EventHandle{};
    UnfollowProgress();
    OndrelManager::DestroyManager();
}

// Unfollows first, so a repeated call does not leave two handlers on one event.
void OndrelManagerProject::FollowProgress() {
    UnfollowProgress();
    // The start-up may end before the profile loads: its reading would stay 0 until a win.
    auto update = [this] {
        // Skipped while there are no statistics, since GetGameProgress would then give just 0.
        if (Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>() != nullptr) UpdateGameProgress();
    };
    prepareUserHandle = Quorvik::Engine::ProfileManager::OnPrepareUser().Add([update](auto*) { update(); });
    loadUserHandle = Quorvik::Engine::ProfileManager::OnLoadUser().Add([update](auto*) { update(); });
    createLevelHandle = Quorvik::Engine::LevelManager::OnCreateLevel().Add([update](auto*) { update(); });
}

void OndrelManagerProject::UnfollowProgress() {
    Quorvik::Engine::ProfileManager::OnPrepareUser().Remove(prepareUserHandle);
    Quorvik::Engine::ProfileManager::OnLoadUser().Remove(loadUserHandle);
    Quorvik::Engine::LevelManager::OnCreateLevel().Remove(createLevelHandle);
    prepareUserHandle = loadUserHandle = createLevelHandle = Vantor::EventHandle{};
}

// The wait is settled by the first call alone, but the early interstitial config is refreshed on
// every one, also after the wait was skipped.
void OndrelManagerProject::OnInitCallFetched() {
    if (!initCallDone) {
        // Set before the result, so code resumed by the result already finds it true.
        initCallDone = true;
        initCallFetchCompletionSource.TrySetResult(true);
    }
    UpdateEarlyIntersConfig();
}

// Ends the wait without an answer. ThirdManagerInit does not look at the false it gets, so the
// start goes on with the config at hand; an answer that comes later still refreshes the early
// interstitial config.
void OndrelManagerProject::SkipInitCallWaiting() {
    if (initCallDone) return;
    Warning("Failed to wait InitCallFetched, skip waiting");
    initCallDone = true;
    initCallFetchCompletionSource.TrySetResult(false);
}

Vantor::Task<bool> OndrelManagerProject::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    Log("Prepare ThirdManagerInit");
    // Covers an init call that finished before this manager listened; waiting for its event alone
    // could then last until the wait is skipped.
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

// Converts the level progression to Ondrel's own scale; 0 also stands for a profile that is not
// loaded.
int32_t OndrelManagerProject::GetGameProgress() {
    if (const auto* statistics = Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>())
        return OndrelExtensions::ExtToOndrelProgress(statistics->LevelsProgression());
    Log("Failed to get level progress");
    return 0;
}

// Lets WaitAdjust end before the base attribution starts, so that ConfigAttributionUser can find
// the identifier. With no config or no Adjust manager there is nothing to wait for and the base
// runs directly.
Vantor::Routine OndrelManagerProject::ConfigAttribution() {
    ConfigJson value;
    if (Config(value) && GameLauncher::Manager<AdjustManager>() != nullptr) {
        // A task of this component: it ends with the component.
        auto wait = StartAsync(Quorvik::Engine::AsyncBehaviour::Func(this, &OndrelManagerProject::WaitAdjust));
        // Capturing the local by reference works because it lives in the coroutine's frame, which
        // is kept across the wait.
        co_await Vantor::WaitUntil([&wait] { return wait.IsCompleted(); });
    }
    co_await OndrelManager::ConfigAttribution();
}

Vantor::Task<void> OndrelManagerProject::WaitAdjust(Vantor::CancellationToken token) {
    Log("Wait <AdjustManager>");
    if (auto* adjust = GameLauncher::Manager<AdjustManager>())
        co_await Quorvik::Engine::AsyncUtils::WaitUpdate(RoutineSteps(adjust->WaitIdentifier()), token);
    Log("Complete <AdjustManager>");
}

// The id is cleared first, so a false return leaves none behind, and it is filled only once Adjust
// has given an identifier.
bool OndrelManagerProject::ConfigAttributionUser(std::optional<std::string>& id) {
    id.reset();
    ConfigJson value;
    auto* adjust = GameLauncher::Manager<AdjustManager>();
    std::string adjustId;
    if (!Config(value) || adjust == nullptr || !adjust->TryIdentifier(adjustId)) return false;
    Log("Authorization use adjustId<" + adjustId + ">");
    id = adjustId;
    return true;
}

// When the ad is allowed, the watching level stays set until the callback reports the outcome.
// When it is not, no callback will come, so the mark has to be cleared here.
void OndrelManagerProject::AudioAdsTrigger_OnWatch() {
    const std::string placement = AnalyticsSettings::PlacementAudioGameplay();
    if (IsAudioAdAllowed(placement))
        ShowAudioAd(placement, [this](bool watched) { audioAdsTrigger.Watched(watched); });
    else
        audioAdsTrigger.watchingLevel.reset();
}

void OndrelManagerProject::SetInterCount(int32_t value) { Store(InterCountKey, value); }

void OndrelManagerProject::SetRewardedCount(int32_t value) { Store(RewardedCountKey, value); }

void OndrelManagerProject::DebugAudioTrigger(IDevWindow& window) {
    window.Button("Icon Preview<" + Flag(GUIAudioAdsAnchor::DebugPreview()) + ">",
                  [] { GUIAudioAdsAnchor::DebugPreview(!GUIAudioAdsAnchor::DebugPreview()); });
    window.Label(audioAdsTrigger.Report());
    window.Button("Skip delay", [this] { audioAdsTrigger.SkipDelay(); });
    window.Button("Reset level lock", [this] { audioAdsTrigger.ResetPlayed(); });
}

void OndrelManagerProject::Dev_OnDebug(IDevDebug& debug) {
    OndrelManager::Dev_OnDebug(debug);
    debug.Menu("Ondrel", [this](IDevMenu& menu) {
        menu.Button("HyprMX Test Mode<" + Flag(hyprMXTestMode.Value()) + ">",
                    [this] { hyprMXTestMode.Value(!hyprMXTestMode.Value()); });
        menu.Window("Ad Watch Counts", [this](IDevWindow& window) { CountsWindow(window); });
    });
}

// The counts are read once when the window is built: each button stores that count plus its step.
void OndrelManagerProject::CountsWindow(IDevWindow& window) {
    const int32_t inter = Vantor::Prefs::GetInt(InterCountKey, 0);
    const int32_t rewarded = Vantor::Prefs::GetInt(RewardedCountKey, 0);
    window.Label("Interstitial: " + std::to_string(inter));
    window.Label("Rewarded: " + std::to_string(rewarded));
    // With 7 stored, the +10 button stores 17, and pressed again in the same window it stores 17
    // once more.
    for (int32_t step : {1, 10, 50, 100})
        window.Button("Inter +" + std::to_string(step), [inter, step] { SetInterCount(inter + step); });
    window.Button("Inter = 0", [] { SetInterCount(0); });
    for (int32_t step : {1, 10})
        window.Button("Rewarded +" + std::to_string(step), [rewarded, step] { SetRewardedCount(rewarded + step); });
    window.Button("Rewarded = 0", [] { SetRewardedCount(0); });
}
