#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Profile/ProfileUser.h"

class ProfileGarageVehicle;

// A presentation due: the vehicles to present, and the step to run with them once they are on
// screen.
struct NewProgressVehicleProcess {
    std::vector<ProfileGarageVehicle*> Profiles;
    std::function<void(const std::vector<ProfileGarageVehicle*>&)> Action;
};

// The proposal of a vehicle newly reached in the garage. Its one-time set-up counts every
// vehicle that can be opened now as presented, so only vehicles reached later are proposed.
class NewProgressVehicleProposal {
public:
    static constexpr const char* PrefsPresented = "proposals.presentation.vehicle.{0}";

    static constexpr const char* PrefsCounter = "proposals.presentation.vehicle";

    void Init(Quorvik::Engine::ProfileUser<void>* user);
    // True with the presentation process when the garage is open and seen, the countdown is due
    // and an openable vehicle was never presented; the process restarts the countdown and marks
    // those vehicles presented.
    bool TryPropose(Quorvik::Engine::ProfileUser<void>* user, NewProgressVehicleProcess& process);
    // Restarts the countdown and marks the vehicles presented, from the last to the first.
    static void ProposalProcess(const std::vector<ProfileGarageVehicle*>& profiles);
};
