/*
 * Switches a board row between its reward text and a vehicle model. Prepare puts the row back to
 * text and forgets the vehicle, so PrepareVehicle has to come after it. ShowsVehicle reports the
 * type that PrepareVehicle remembered.
 */
#include "Assets/Scripts/GUI/GUILeaderBoardVehicleItem.h"

#include "Vantor/Core/SceneObject.h"

namespace Gui::Elements {

void GUILeaderBoardVehicleItem::Prepare(const Quorvik::Engine::ScoreBoard::Leader& leader, bool isPlayer) {
    if (Quorvik::Engine::GUIText* text = textReward.get()) text->sceneObject()->SetActive(true);
    if (GUIVehiclePoolModel* pool = vehiclePool.get()) pool->sceneObject()->SetActive(false);
    shown.reset();
    GUILeaderBoardItem::Prepare(leader, isPlayer);
}

void GUILeaderBoardVehicleItem::CopyOf(const GUILeaderBoardItem& original) {
    GUILeaderBoardItem::CopyOf(original);
    Retarget(vehiclePool, original);
    // The copy's model holder holds no model of its own yet.
    if (GUIVehiclePoolModel* pool = vehiclePool.get()) pool->vehicle.reset();
}

void GUILeaderBoardVehicleItem::PrepareVehicle(VehicleType vehicleType) {
    if (Quorvik::Engine::GUIText* text = textReward.get()) text->sceneObject()->SetActive(false);
    GUIVehiclePoolModel* pool = vehiclePool.get();
    if (pool == nullptr) return;
    shown = vehicleType;
    pool->sceneObject()->SetActive(true);
    pool->VehicleModel(vehicleType, false);
}

bool GUILeaderBoardVehicleItem::ShowsVehicle(VehicleType& vehicleType) const {
    const GUIVehiclePoolModel* pool = vehiclePool.get();
    // A remembered type is not enough: with the holder missing or inactive the row counts as
    // showing no vehicle, and the out parameter keeps the caller's value.
    if (!shown || pool == nullptr || !pool->sceneObject()->activeSelf()) return false;
    vehicleType = *shown;
    return true;
}

}  // namespace Gui::Elements
