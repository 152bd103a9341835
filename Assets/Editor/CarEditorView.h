/*
 * Adds the vehicle kind to the shared vehicle view: Pull and Push copy it, and UpdateVisuals picks
 * the objects paired with it.
 */
#pragma once

#include <utility>
#include <vector>

#include "Assets/Editor/CarData.h"
#include "Assets/Editor/CarEditorViewBase.h"

class CarEditorView : public Vantor::Cloneable<CarEditorView, CarEditorViewOf<CarData>> {
public:
    CarData::VehicleType vehicleType = CarData::VehicleType::Vehicle;
    std::vector<std::pair<CarData::VehicleType, Vantor::Ref<Vantor::SceneObject>>> vehicleTypeViews;

protected:
    void Pull(CarData& record) override { vehicleType = record.Type(); }
    void Push(CarData& record) override { record.SetVehicleType(vehicleType); }
    void UpdateVisuals() override {
        /* Every pair is visited, so the object of the former kind is switched off in the same pass
           that shows the new one. */
        for (auto& [type, object] : vehicleTypeViews) Show(object.get(), type == vehicleType);
    }
};
