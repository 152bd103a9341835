#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/VehicleModelTemplates.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/Tween/Tweens.h"

// The school bus's stop arms: a bar per side stretched along the model's x axis to the arm's
// cells (left negative), its texture repeating once per cell, with a sign at its end. They fold
// in before the bus drives and fold out after it rolled back.
class ElementVehicleModelSchoolBus : public ElementVehicleModel {
public:
    static constexpr const char* ArmsName = "Arms";

    // The plain model of the kind with an arm on each side of the bus's middle cell.
    static Vantor::SceneObject* BuildTemplate(const VehicleModelTemplates::Kind& kind);

    ElementVehicleModelSchoolBus() = default;
    // A copy takes its own materials and rotations when it wakes.
    ElementVehicleModelSchoolBus(const ElementVehicleModelSchoolBus& other);
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleModelSchoolBus>(*this);
    }

    void SetupArms(int32_t leftSize, int32_t rightSize);
    // Frame routines that end with their animation; at once without arms.
    Vantor::Routine HideArms();
    Vantor::Routine ShowArms();
    std::shared_ptr<Vantor::Sequence> Animate(int32_t leftSize, int32_t rightSize, float duration, Vantor::Ease ease);
    void UpdateLeftArmMaterial();
    void UpdateRightArmMaterial();
    // Records the bars' own materials and the signs' rotations, once.
    void Created();

    Vantor::Ref<Vantor::SceneObject> leftArm;
    Vantor::Ref<Vantor::SceneObject> rightArm;
    Vantor::Ref<Vantor::MeshRenderer> leftArmBar;
    Vantor::Ref<Vantor::MeshRenderer> rightArmBar;
    Vantor::Ref<Vantor::Transform> leftArmSign;
    Vantor::Ref<Vantor::Transform> rightArmSign;
    float hideAnimationDuration = 0.5f;
    Vantor::Ease hideAnimationEase = Vantor::Ease::InBack;
    float showAnimationDuration = 0.5f;
    Vantor::Ease showAnimationEase = Vantor::Ease::OutBack;
    int32_t leftArmSize = 0;
    int32_t rightArmSize = 0;
    Vantor::Material* leftArmMaterial = nullptr;
    Vantor::Material* rightArmMaterial = nullptr;
    Vantor::Quaternion leftArmSignInitialRotation = Vantor::Quaternion::identity;
    Vantor::Quaternion rightArmSignInitialRotation = Vantor::Quaternion::identity;

protected:
    void Awake() override {
        ElementVehicleModel::Awake();
        Created();
    }
    void BindParts(const Vantor::SceneObject* from) override;

private:
    Vantor::Routine Play(std::shared_ptr<Vantor::Sequence> sequence);
    bool created = false;
};
