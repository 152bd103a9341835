#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

class ElementVehicleModelMixer;

// The mixer: its model shows a false goal arrow at times; a tap while it shows drives the false
// goal and, in moves mode, costs one more move.
class ElementVehicleMixer : public ElementVehicle {
public:
    ElementVehicleMixer() = default;
    explicit ElementVehicleMixer(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleMixer>(*this); }

    // The mixer part of the model; empty without a model.
    ElementVehicleModelMixer* MixerModel() const;

    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsMixer(type); }
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    GoalType CalculaterDriveGoal() override;

    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind) {
        return VehicleTemplates::BuildCarAs<ElementVehicleMixer>(kind);
    }
};
