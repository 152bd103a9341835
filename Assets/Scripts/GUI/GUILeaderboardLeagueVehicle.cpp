/*
 * Shows the model of the vehicle tied to a league, or hides it once the player's garage holds that
 * vehicle open. The check runs on every enable; a change while the element stays enabled needs a
 * call to UpdateVehicleModel.
 */
#include "Assets/Scripts/GUI/GUILeaderboardLeagueVehicle.h"

#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

namespace Gui::Elements::Leaderboard {

void GUILeaderboardLeagueVehicle::UpdateVehicleModel() {
    const auto* garage = ::ProfileManager::Segment<ProfileGarage>();
    if (garage == nullptr) return;
    const VehicleType vehicle = LeaderboardSettings::GetCarOfLeague(league);
    GUIVehiclePoolModel* model = vehicleModel.get();
    if (model == nullptr) return;
    ProfileGarageVehicle* owned = nullptr;
    // A vehicle that is in the garage but not open still counts as not won, so its model stays on
    // display.
    if (garage->TryGetVehicle(vehicle, owned) && owned != nullptr && owned->IsOpen()) {
        model->sceneObject()->SetActive(false);
        return;
    }
    model->sceneObject()->SetActive(true);
    model->VehicleModel(vehicle, true);
}

void GUILeaderboardLeagueVehicle::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    UpdateVehicleModel();
}

}  // namespace Gui::Elements::Leaderboard
