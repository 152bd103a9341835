#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// Holds one vehicle model leased from the global pool under `root`, swapped when another type
// is asked for. The pool owns the models; a model destroyed elsewhere counts as none.
class GUIVehiclePoolModel : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<GUIVehicleModel> vehicle;
    Vantor::Ref<Quorvik::Engine::GUIMesh> mesh;
    Vantor::Ref<Vantor::RectTransform> root;

    GUIVehiclePoolModel() = default;
    GUIVehiclePoolModel(const GUIVehiclePoolModel& other) = default;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVehiclePoolModel>(*this); }

    // Shows a pooled model of `type`; the same type again changes nothing (not even the shadow),
    // a type the pool has no template for leaves the holder empty.
    void VehicleModel(VehicleType type, bool shadow);
    // The model held; none when it was never leased or is gone.
    GUIVehicleModel* Vehicle() const { return vehicle.get(); }

    // Without a model, takes the first one found under `root`.
    void OnEditorBeforeSerialize() override;
};
