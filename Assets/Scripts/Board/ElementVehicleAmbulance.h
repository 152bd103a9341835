#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

class ElementVehicleModelAmbulance;

// The ambulance waits through a number of started car moves (its parameter); when they are
// used up while it is still on the board it crashes, which loses the level.
class ElementVehicleAmbulance : public ElementVehicle {
public:
    static constexpr int32_t MinPassCount = 0;

    ElementVehicleAmbulance() = default;
    explicit ElementVehicleAmbulance(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleAmbulance>(*this);
    }

    ElementVehicleModelAmbulance* AmbulanceModel() const;
    // A negative parameter counts as 0: the first started move crashes it.
    int32_t PassLimit() const { return RuntimeParam() > MinPassCount ? RuntimeParam() : MinPassCount; }
    int32_t PassCounter() const { return passCounter; }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnAnyCarMoveStarted() override;
    void ResetElement() override;
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsAmbulance(type); }
    void LoadModel() override;

    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind) {
        return VehicleTemplates::BuildCarAs<ElementVehicleAmbulance>(kind);
    }

    int32_t passCounter = 0;
};
