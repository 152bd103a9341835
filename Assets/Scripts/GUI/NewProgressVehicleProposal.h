#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Profile/ProfileUser.h"

// The proposal of a vehicle newly reached in the garage. So far its one-time set-up: every
// vehicle that can be opened now counts as presented, so only vehicles reached later are proposed.
class NewProgressVehicleProposal {
public:
    static constexpr const char* PrefsPresented = "proposals.presentation.vehicle.{0}";

    static constexpr const char* PrefsCounter = "proposals.presentation.vehicle";

    void Init(Quorvik::Engine::ProfileUser<void>* user);
    // True with the presentation process when the garage is open and seen, the countdown is due
    // and an openable vehicle was never presented; the process restarts the countdown and marks
    // those vehicles presented.
    bool TryPropose(Quorvik::Engine::ProfileUser<void>* user, std::function<void()>& process);
};
