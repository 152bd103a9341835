#pragma once

#include <string>

#include "Runtime/Engine/Profile/ProfileUser.h"

// The proposal of a vehicle newly reached in the garage. So far its one-time set-up: every
// vehicle that can be opened now counts as presented, so only vehicles reached later are proposed.
class NewProgressVehicleProposal {
public:
    static constexpr const char* PrefsPresented = "proposals.presentation.vehicle.{0}";

    void Init(Quorvik::Engine::ProfileUser<void>* user);
};
