#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

// The retro car: half the acceleration, top speed and roll-back speed of a plain car, and
// never the car-speed boost.
class ElementVehicleRetro : public ElementVehicle {
public:
    static constexpr float RetroSpeedFactor = 0.5f;

    ElementVehicleRetro() = default;
    explicit ElementVehicleRetro(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleRetro>(*this); }

    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsRetroCar(type); }
    float BaseSpeedFactor() const override { return RetroSpeedFactor; }
    Quorvik::Engine::PercentValue ComputeSpeedBoost() const override { return Quorvik::Engine::PercentValue::Zero; }

    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind) {
        return VehicleTemplates::BuildCarAs<ElementVehicleRetro>(kind);
    }
};
