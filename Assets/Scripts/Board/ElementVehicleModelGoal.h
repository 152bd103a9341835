/*
 * Holds one goal arrow that the mixer model picks by type, with an animator reference that a copy
 * must retarget before use.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"

// One goal arrow of a vehicle model.
class ElementVehicleModelGoal : public Quorvik::Engine::GameBehaviour {
public:
    GoalType type = GoalType::None;
    Vantor::Ref<Vantor::Animator> animatorArrow;
    Quorvik::Engine::AnimatorParameter animatorHide{"Hide"};

    ElementVehicleModelGoal() = default;
    // Takes the original's animator reference as it stands and records the original's object in
    // source.
    ElementVehicleModelGoal(const ElementVehicleModelGoal& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleModelGoal>(*this); }

    GoalType Type() const { return type; }
    // Plays the arrow's hide animation.
    void Hide();

protected:
    void Awake() override;

private:
    void Bind();
    // The object this arrow was copied from, set until Bind has run; empty on an arrow that is no
    // copy.
    Vantor::Ref<Vantor::SceneObject> source;
};
