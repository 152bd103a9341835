#pragma once

#include <memory>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/MeshRenderer.h"

// A garage vehicle's model shown inside an interface view, with its shadow object.
class GUIVehicleModel : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* ShadowName = "Shadow";

    VehicleType type = VehicleType::YellowSedan;
    Vantor::Ref<Vantor::Transform> shadow;

    GUIVehicleModel() = default;
    // A copy's shadow is the same part of the copied tree.
    GUIVehicleModel(const GUIVehicleModel& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVehicleModel>(*this); }

    // The type every comparison goes through.
    VehicleType Type() const;
    void Shadow(bool enable);
    bool Shadow() const;
    // The first mesh renderer among the object's children; false when there is none or the
    // object is gone.
    bool GetFirstMeshRenderer(Vantor::MeshRenderer*& mesh) const;

    // Without a shadow, takes the child named "Shadow".
    void OnEditorBeforeSerialize() override;

protected:
    void Awake() override;

private:
    void Bind();
    Vantor::Ref<Vantor::SceneObject> source;
};
