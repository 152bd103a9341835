/*
 * Walks the garage and sets a stored flag, keyed by the name of the vehicle's type, for each
 * closed vehicle that can be opened at this moment.
 */
#include "Assets/Scripts/GUI/NewProgressVehicleProposal.h"

#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

void NewProgressVehicleProposal::Init(Quorvik::Engine::ProfileUser<void>* user) {
    ProfileGarage* garage = user ? user->Segment<ProfileGarage>() : nullptr;
    // Without a user or a garage segment nothing is marked, and the caller is not told.
    if (!garage) return;
    for (const auto& vehicle : garage->Vehicles()) {
        if (vehicle->IsOpen() || !garage->CanOpenVehicle(vehicle.get())) continue;
        Quorvik::Engine::PlayerPrefsUtils::SetBool(
            Quorvik::Engine::StringExtension::ExtFormat(PrefsPresented,
                                                        {std::string(Quorvik::Engine::EnumUtils::Name(vehicle->Type()))}),
            true);
    }
}
