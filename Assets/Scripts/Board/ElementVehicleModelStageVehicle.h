/*
 * Joins a vehicle model to a bubble borrowed from the level layer and to a hose effect in its own
 * tree. The model keeps the bubble and layer references, and each bubble call works through a
 * holder made for that call. Disabling the model hides the bubble.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/GUIBubbleHolder.h"
#include "Assets/Scripts/Board/GUIStageVehicleBubble.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"

// The stage vehicle's model: a bubble with the cars still on the board, and the hose stream.
class ElementVehicleModelStageVehicle : public ElementVehicleModel {
public:
    // The mspace tag gives every character the same width, so the text does not shift as the
    // digits change.
    static constexpr const char* BubbleTextFormat = "<mspace=0.45em>{0}</mspace>";

    Vantor::Ref<GUIStageVehicleBubble> stageBubble;
    Vantor::Ref<Quorvik::Engine::GUILayer> cachedLevelLayer;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> hoseStreamEffect;

    ElementVehicleModelStageVehicle() = default;
    // The bubble and layer references stay empty, so a copy does not start out holding the
    // original's bubble.
    ElementVehicleModelStageVehicle(const ElementVehicleModelStageVehicle& other)
        : ElementVehicleModel(other), hoseStreamEffect(other.hoseStreamEffect) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleModelStageVehicle>(*this);
    }

    bool TryGetLevelLayer(IBubbleLayer*& layer) { return Holder().TryGetLevelLayer(layer); }
    void UpdateBubble(int32_t remainingCars, Vantor::Vector3 position, bool animate);
    void UpdateBubbleCount(int32_t remainingCars);
    bool IsBubbleVisible() { return Holder().IsBubbleVisible(); }
    void HideBubble() { Holder().HideBubble(); }
    Vantor::Routine HideBubbleAnimated() { return Holder().HideBubbleAnimated(); }

    void PlayHoseStreamEffect(Vantor::Vector3 targetCenter);
    // Turns the stream about the vertical towards the target; straight above leaves it.
    void AimHoseStreamAt(Vantor::Vector3 targetCenter);
    void StopHoseStreamEffect();

protected:
    void OnDisable() override { HideBubble(); }
    void BindParts(const Vantor::SceneObject* from) override;

private:
    // Passes the layer's get and release methods for this kind of bubble as a pair; both have to
    // belong to the same bubble type.
    GUIBubbleHolder<GUIStageVehicleBubble> Holder() {
        return {stageBubble, cachedLevelLayer, &IBubbleLayer::GetStageVehicleBubble,
                &IBubbleLayer::ReleaseStageVehicleBubble, this};
    }
};
