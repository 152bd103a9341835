#pragma once

#include <optional>

#include "Runtime/Engine/Launcher/AbstractManager.h"

// The ad SDK's manager in the game scene; its presence says the SDK runs in this build.
class OndrelManagerProject : public Quorvik::Engine::AbstractManager {
public:
    // Ends the manager's own init-call wait with false unless it has ended already.
    void SkipInitCallWaiting();
    bool IsInitCallWaitEnded() const { return initCallWait.has_value(); }
    // How the wait ended; empty while it runs.
    std::optional<bool> initCallWait;
};
