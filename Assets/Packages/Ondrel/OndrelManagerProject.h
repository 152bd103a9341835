#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"

// The game's ad SDK manager: its start-up waits for the publisher's first server answer (or the
// launch screen's skip) so the remotely delivered ad configuration is in place; the game progress
// is the player's level progress. Audio ads are never allowed in this game.
class OndrelManagerProject : public Quorvik::Third::OndrelManager {
public:
    // A scene torn down without the launcher's destroy step leaves no handler on a freed manager.
    ~OndrelManagerProject() override;
    Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token) override;
    int32_t GetGameProgress() override;
    bool IsAudioAdAllowed(const std::string&) override { return false; }
    void ShowAudioAd(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }

    void OnInitCallFetched();
    // The logo stage's end of its own wait: the start-up goes on with the current configuration.
    void SkipInitCallWaiting();
    bool IsInitCallWaitDone() const { return initCallDone; }

protected:
    void AwakeManager() override;
    void DestroyManager() override;

private:
    Vantor::TaskCompletionSource<bool> initCallFetchCompletionSource;
    bool initCallDone = false;
    Vantor::EventHandle initCallHandle;
};
