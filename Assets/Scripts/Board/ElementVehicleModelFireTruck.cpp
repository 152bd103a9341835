/*
 * Writes the seconds left into the fire truck's bubble through Holder, both when the bubble is
 * placed and when only its number changes.
 */
#include "Assets/Scripts/Board/ElementVehicleModelFireTruck.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace {

void Write(GUIFireTruckBubble& bubble, int32_t seconds) {
    bubble.SetText(Quorvik::Engine::StringExtension::ExtFormat(ElementVehicleModelFireTruck::BubbleTextFormat, {seconds}));
}

}  // namespace

void ElementVehicleModelFireTruck::UpdateBubble(int32_t remainingSeconds, Vantor::Vector3 position, bool animate) {
    Holder().UpdateBubble([&](GUIFireTruckBubble& bubble) { Write(bubble, remainingSeconds); }, position, animate);
}

void ElementVehicleModelFireTruck::UpdateBubbleTimer(int32_t remainingSeconds) {
    // Passes no position or animation, only the new text.
    Holder().Content([&](GUIFireTruckBubble& bubble) { Write(bubble, remainingSeconds); });
}
