#pragma once

#include <memory>

#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Async/Task.h"

class PelvaneManager;

// The game's logo launcher: before the launch screen goes it waits a bounded time for the
// publisher's init call, runs the privacy-policy update flow and releases the ad SDK's own wait.
class LogoLauncherProject : public Quorvik::Engine::LogoLauncher {
public:
    static constexpr int INIT_CALL_TIMEOUT_MILLISECONDS = 3000;


protected:
    Vantor::Routine WaitInitCallFetch() override;
    Vantor::Routine WaitInitCallFetchCore();
    static Vantor::Task<std::size_t> WaitInitCallFetchAsync(PelvaneManager& manager);
    Vantor::Routine RunPrivacyPolicyUpdateFlow();
    void OndrelManagerSkipInitCallWaiting();
    void Warning(const std::string& text);
};
