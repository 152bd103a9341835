/*
 * Ties a fire truck model to a bubble of the level layer. The calls go through a Holder built on
 * the spot from the two references kept here and the layer's get and release methods for this
 * bubble type.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/GUIBubbleHolder.h"
#include "Assets/Scripts/Board/GUIFireTruckBubble.h"

// The fire truck's model: a bubble with its whole seconds left.
class ElementVehicleModelFireTruck : public ElementVehicleModel {
public:
    // The size tag closes before {0}, so it covers the sprite alone; with 12 seconds left the text
    // ends in "12".
    static constexpr const char* BubbleTextFormat = "<size=50><sprite name=\"FireTruckTimer\"></size>{0}";

    Vantor::Ref<GUIFireTruckBubble> fireTruckBubble;
    Vantor::Ref<Quorvik::Engine::GUILayer> cachedLevelLayer;

    ElementVehicleModelFireTruck() = default;
    // Passes on only the base, so a copy starts with both references empty and does not share the
    // original's bubble.
    ElementVehicleModelFireTruck(const ElementVehicleModelFireTruck& other) : ElementVehicleModel(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleModelFireTruck>(*this);
    }

    bool TryGetLevelLayer(IBubbleLayer*& layer) { return Holder().TryGetLevelLayer(layer); }
    void UpdateBubble(int32_t remainingSeconds, Vantor::Vector3 position, bool animate);
    void UpdateBubbleTimer(int32_t remainingSeconds);
    bool IsBubbleVisible() { return Holder().IsBubbleVisible(); }
    void HideBubble() { Holder().HideBubble(); }
    Vantor::Routine HideBubbleAnimated() { return Holder().HideBubbleAnimated(); }

protected:
    // Keeps the bubble from staying on screen after its model is disabled.
    void OnDisable() override { HideBubble(); }

private:
    GUIBubbleHolder<GUIFireTruckBubble> Holder() {
        return {fireTruckBubble, cachedLevelLayer, &IBubbleLayer::GetFireTruckBubble,
                &IBubbleLayer::ReleaseFireTruckBubble, this};
    }
};
