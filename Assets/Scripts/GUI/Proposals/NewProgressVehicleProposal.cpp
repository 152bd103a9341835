/*
 * Decides whether closed garage vehicles that progress has made openable are due for a
 * presentation, and keeps in the player prefs which ones were already handled. Init marks vehicles
 * without presenting them. TryPropose only reads the prefs and hands back a process with the fresh
 * vehicles and ProposalProcess as its action. The caller has to run that action: it restarts the
 * countdown and writes the marks, and until then the same vehicles can be proposed again.
 */
#include "Assets/Scripts/GUI/Proposals/NewProgressVehicleProposal.h"

#include <vector>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace {

// Reading and writing both build their key here, so a mark that was set is found again.
std::string Presented(VehicleType type) {
    return Quorvik::Engine::StringExtension::ExtFormat(NewProgressVehicleProposal::PrefsPresented,
                                                       {std::string(Quorvik::Engine::EnumUtils::Name(type))});
}

}  // namespace

void NewProgressVehicleProposal::Init(Quorvik::Engine::ProfileUser<void>* user) {
    ProfileGarage* garage = user ? user->Segment<ProfileGarage>() : nullptr;
    if (!garage) return;
    // Not saved one by one: the caller's write of its done flag saves them all in one commit,
    // and until then a stopped run simply does this again.
    for (const auto& vehicle : garage->Vehicles())
        if (!vehicle->IsOpen() && garage->AvailableOpenVehicle(vehicle.get()))
            Quorvik::Engine::PlayerPrefsUtils::SetBool(Presented(vehicle->Type()), true, false);
}

bool NewProgressVehicleProposal::TryPropose(Quorvik::Engine::ProfileUser<void>* user, NewProgressVehicleProcess& process) {
    using Quorvik::Engine::PlayerPrefsUtils;
    // Cleared first, so a false return leaves no vehicles and an empty action.
    process = NewProgressVehicleProcess();
    ProfileGarage* garage = user ? user->Segment<ProfileGarage>() : nullptr;
    ProfileStatistics* statistics = user ? user->Segment<ProfileStatistics>() : nullptr;
    if (!garage || !statistics) return false;
    const FeatureType open = ProgressSettings::OpenFeature(statistics->LevelsProgression());
    if ((open & FeatureType::Garage) != FeatureType::Garage ||
        (statistics->SeenFeature() & FeatureType::Garage) != FeatureType::Garage)
        return false;
    // A counter that was never stored reads as 0 and counts as due.
    if (PlayerPrefsUtils::GetInt(PrefsCounter, 0) > 0) return false;
    std::vector<ProfileGarageVehicle*> fresh;
    // Limited to vehicles of the Progress condition, whereas Init marks an openable vehicle
    // whatever its condition.
    for (const auto& vehicle : garage->Vehicles())
        if (!vehicle->IsOpen() && vehicle->ConditionType() == AccessCondition::Progress &&
            garage->AvailableOpenVehicle(vehicle.get()) && !PlayerPrefsUtils::GetBool(Presented(vehicle->Type()), false))
            fresh.push_back(vehicle.get());
    if (fresh.empty()) return false;
    // These are plain pointers into the garage's list, so the process must not outlive the
    // vehicles.
    process.Profiles = std::move(fresh);
    process.Action = &NewProgressVehicleProposal::ProposalProcess;
    return true;
}

void NewProgressVehicleProposal::ProposalProcess(const std::vector<ProfileGarageVehicle*>& profiles) {
    using Quorvik::Engine::PlayerPrefsUtils;
    for (auto it = profiles.rbegin(); it != profiles.rend(); ++it) {
        if (*it == nullptr) continue;
        // Written per vehicle with the same value: three vehicles still leave one full countdown,
        // and a list without a live entry leaves the counter as it was.
        PlayerPrefsUtils::SetInt(PrefsCounter, AdsSettings::PresentationVehiclePerVictory(), true);
        PlayerPrefsUtils::SetBool(Presented((*it)->Type()), true);
    }
}
