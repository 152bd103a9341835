#pragma once

#include <memory>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

namespace Gui::Elements::Leaderboard {

// The model of the vehicle a league offers, shown while the player has not won it.
class GUILeaderboardLeagueVehicle : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderboardLeagueVehicle>(*this); }

    LeagueType league = LeagueType::Bronze;
    Vantor::Ref<GUIVehiclePoolModel> vehicleModel;

    void UpdateVehicleModel();

protected:
    void OnLifecycleEnable(bool refresh) override;
};

}  // namespace Gui::Elements::Leaderboard
