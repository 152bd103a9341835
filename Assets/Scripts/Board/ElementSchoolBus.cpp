/*
 * Turns a plain car into a bus that also claims board cells to the left and right of its body.
 * Runtime reads the two arm lengths, OnRuntimeComplete marks the free cells along them as the
 * bus's own, and the drive and rollback routines fold the arms in and out through the model. The
 * lengths have to be known before the cells are worked out, so Runtime must run before
 * OnRuntimeComplete.
 */
#include "Assets/Scripts/Board/ElementSchoolBus.h"

#include <algorithm>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementVehicleModelSchoolBus.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::Direction2DExtension;
using Quorvik::Engine::Rotate2D;
using Vantor::SceneObject;
using Vantor::Vector2Int;
using Vantor::Vector3;

SceneObject* ElementSchoolBus::BuildTemplate(const VehicleTemplates::Kind& kind) {
    SceneObject* object = VehicleTemplates::BuildCar(kind);
    auto* car = object->GetComponent<ElementVehicle>();
    // The copy is made while the car still exists because it reads the car's parts. The car is
    // destroyed before the bus is added, so the object does not carry two vehicle elements.
    auto bus = std::make_unique<ElementSchoolBus>(*car);
    Vantor::Object::DestroyImmediate(car);
    object->AddComponent(std::move(bus));
    return object;
}

void ElementSchoolBus::Runtime(Level* level, ProfileElement* profile) {
    // Cleared first, so a bus set up again without exactly two parameters has no arms instead of
    // its earlier ones.
    leftArmSize = rightArmSize = 0;
    ElementVehicle::Runtime(level, profile);
    const auto& params = RuntimeParams();
    if (params.size() == 2) {
        // A level code may say anything: an arm is no longer than a straight search walks.
        leftArmSize = std::clamp(params[0], 0, BuilderSettings::LogicSize);
        rightArmSize = std::clamp(params[1], 0, BuilderSettings::LogicSize);
    }
    if (ElementVehicleModelSchoolBus* model = SchoolBusModel()) model->SetupArms(leftArmSize, rightArmSize);
}

ElementVehicleModelSchoolBus* ElementSchoolBus::SchoolBusModel() const {
    return dynamic_cast<ElementVehicleModelSchoolBus*>(Model());
}

void ElementSchoolBus::OnRuntimeComplete() {
    ElementVehicle::OnRuntimeComplete();
    OccupyArmsTiles();
}

std::vector<Vector2Int> ElementSchoolBus::GetArmsPositions() {
    std::vector<Vector2Int> cells;
    if (runtimeLevel == nullptr) return cells;
    const auto& tiles = runtimeLevel->RuntimeTiles();
    const auto& plane = Level::Plane();
    const Direction2D look = LogicRotation();
    const Vector2Int start = plane.DirectionPosition(LogicPosition(), {Direction2DExtension::ExtOpposite(look)});
    auto walk = [&](Direction2D side, int32_t size) {
        Vector2Int cell = start;
        // An arm of 3 with only two cells left before the edge takes three steps and yields two
        // cells.
        for (int32_t i = 0; i < size; ++i) {
            cell = plane.DirectionPosition(cell, {side});
            if (tiles.FieldPosition(cell)) cells.push_back(cell);
        }
    };
    walk(Direction2DExtension::ExtRotate(look, Rotate2D::Left), leftArmSize);
    walk(Direction2DExtension::ExtRotate(look, Rotate2D::Right), rightArmSize);
    return cells;
}

void ElementSchoolBus::OccupyArmsTiles() {
    if (runtimeLevel == nullptr) return;
    for (const Vector2Int cell : GetArmsPositions()) {
        LevelTile tile;
        // A cell that already holds an element stays with it; the arm does not push it out.
        if (!runtimeLevel->runtimeTiles.TryElement(cell, tile) || tile.HasElement()) continue;
        runtimeLevel->runtimeTiles.Set(cell, tile.New(Vantor::Ref<Element>(this)));
    }
}

Vantor::Routine ElementSchoolBus::OnDriveStarting() {
    // The base start waits until the arms are folded; without a school bus model there is no wait.
    if (ElementVehicleModelSchoolBus* model = SchoolBusModel()) co_await model->HideArms();
    co_await ElementVehicle::OnDriveStarting();
}

Vantor::Routine ElementSchoolBus::OnRollbackFinishing() {
    if (ElementVehicleModelSchoolBus* model = SchoolBusModel()) co_await model->ShowArms();
    co_await ElementVehicle::OnRollbackFinishing();
}
