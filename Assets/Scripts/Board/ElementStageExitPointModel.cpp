/*
 * Stores the exit's direction and gives it to the held bubble at once and to a newly taken one, so
 * both point the same way.
 */
#include "Assets/Scripts/Board/ElementStageExitPointModel.h"

void ElementStageExitPointModel::UpdateDirection(Quorvik::Engine::Direction2D value) {
    direction = value;
    Holder().Content([this](GUIStageExitPointBubble& held) { held.SetDirection(direction); });
}

void ElementStageExitPointModel::UpdateBubble(Vantor::Vector3 position, bool animate) {
    Holder().UpdateBubble([this](GUIStageExitPointBubble& taken) { taken.SetDirection(direction); }, position, animate);
}
