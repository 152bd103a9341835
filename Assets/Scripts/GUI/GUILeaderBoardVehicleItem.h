#pragma once

#include <memory>
#include <optional>

#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"

namespace Gui::Elements {

// A board row that can show the league's vehicle in place of its reward text.
class GUILeaderBoardVehicleItem : public GUILeaderBoardItem {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderBoardVehicleItem>(*this); }

    Vantor::Ref<GUIVehiclePoolModel> vehiclePool;

    void Prepare(const Quorvik::Engine::ScoreBoard::Leader& leader, bool isPlayer) override;
    void PrepareVehicle(VehicleType vehicleType);
    void CopyOf(const GUILeaderBoardItem& original) override;
    // The vehicle shown in place of the reward text.
    bool ShowsVehicle(VehicleType& vehicleType) const;

private:
    std::optional<VehicleType> shown;
};

}  // namespace Gui::Elements
