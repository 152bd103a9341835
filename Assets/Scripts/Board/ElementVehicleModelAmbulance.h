#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/UI/RichText.h"

// The ambulance's model with its move counter.
class ElementVehicleModelAmbulance : public ElementVehicleModel {
public:
    Vantor::Ref<Vantor::RichText> counterText;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> counterParticle;
    Vantor::Ref<Quorvik::Engine::EffectHintSystem> penaltyHint;

    ElementVehicleModelAmbulance() = default;
    ElementVehicleModelAmbulance(const ElementVehicleModelAmbulance& other) = default;
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleModelAmbulance>(*this);
    }

    // The counter shows the value; animated, a burst and a floating -1 too.
    void UpdateCounter(int32_t value, bool isAnimated);

protected:
    void BindParts(const Vantor::SceneObject* from) override;
};
