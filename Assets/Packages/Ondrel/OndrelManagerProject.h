#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Packages/Ondrel/OndrelAudioAdsTrigger.h"
#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"

// The game's ad SDK manager: its start-up waits for the publisher's first server answer (or the
// launch screen's skip) so the remotely delivered ad configuration is in place; the ads user id
// is the attribution service's id; the game progress is the player's level progress. Audio ads
// are never allowed in this game.
class OndrelManagerProject : public Quorvik::Third::OndrelManager {
public:
    static constexpr const char* InterCountKey = "LifetimeIntersitialWatchCount";
    static constexpr const char* RewardedCountKey = "LifetimeRewardedAdWatchCount";

    OndrelManagerProject();
    // A scene torn down without the launcher's destroy step leaves no handler on a freed manager.
    ~OndrelManagerProject() override;
    Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token) override;
    int32_t GetGameProgress() override;
    void DebugAudioTrigger(Quorvik::Engine::IDevWindow& window) override;
    void Dev_OnDebug(Quorvik::Engine::IDevDebug& debug) override;
    Vantor::Routine ConfigAttribution() override;
    bool ConfigAttributionUser(std::optional<std::string>& id) override;
    bool IsAudioAdAllowed(const std::string&) override { return false; }
    void ShowAudioAd(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }

    void OnInitCallFetched();
    // The logo stage's end of its own wait: the start-up goes on with the current configuration.
    void SkipInitCallWaiting();
    bool IsInitCallWaitDone() const { return initCallDone; }
    // Meant for the trigger's OnWatch; nothing connects it.
    void AudioAdsTrigger_OnWatch();
    OndrelAudioAdsTrigger& AudioAdsTrigger() { return audioAdsTrigger; }

    // The lifetime watch counters the developer console edits, saved at once.
    static void SetInterCount(int32_t value);
    static void SetRewardedCount(int32_t value);

protected:
    void AwakeManager() override;
    void DestroyManager() override;

private:
    void CountsWindow(Quorvik::Engine::IDevWindow& window);
    Vantor::Task<void> WaitAdjust(Vantor::CancellationToken token);
    // The level the ads see follows the profile: on its load and at each level start.
    void FollowProgress();
    void UnfollowProgress();

    Quorvik::Engine::DevValue hyprMXTestMode;
    OndrelAudioAdsTrigger audioAdsTrigger;
    Vantor::TaskCompletionSource<bool> initCallFetchCompletionSource;
    bool initCallDone = false;
    Vantor::EventHandle initCallHandle;
    Vantor::EventHandle prepareUserHandle;
    Vantor::EventHandle loadUserHandle;
    Vantor::EventHandle createLevelHandle;
};
