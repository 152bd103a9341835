#pragma once

#include <vector>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

class ElementVehicleModelSchoolBus;

// A school bus: a 1x3 car whose stop arms, given by its two parameters, hold the cells beside its
// middle while it stands. The arms fold in before any drive and out again after a rollback.
class ElementSchoolBus : public ElementVehicle {
public:
    // The plain car's tree with this element in place of the car's.
    static Vantor::SceneObject* BuildTemplate(const VehicleTemplates::Kind& kind);

    ElementSchoolBus() = default;
    // Takes over a car's parts; they are found again by name when it is first attached.
    explicit ElementSchoolBus(const ElementVehicle& car) : ElementVehicle(car) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementSchoolBus>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnRuntimeComplete() override;
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsSchoolBus(type); }
    Vantor::Routine OnDriveStarting() override;
    Vantor::Routine OnRollbackFinishing() override;

    // The arm cells from the bus's middle cell: the left arm's first, then the right arm's; cells
    // outside the board are skipped but still count as steps.
    std::vector<Vantor::Vector2Int> GetArmsPositions();
    // The free arm cells become the bus's own.
    void OccupyArmsTiles();
    // The model when it is a school bus's, else none.
    ElementVehicleModelSchoolBus* SchoolBusModel() const;

    int32_t leftArmSize = 0;
    int32_t rightArmSize = 0;
};
