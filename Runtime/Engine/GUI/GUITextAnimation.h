#pragma once

#include <memory>

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUITextWatch.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Fires an animator trigger each time its target text really changes, while it is enabled.
class GUITextAnimation : public GUIBehaviour {
public:
    GUITextAnimation() = default;
    GUITextAnimation(const GUITextAnimation& other)
        : GUIBehaviour(other), target(other.target), animator(other.animator), parameter(other.parameter) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITextAnimation>(*this); }

    // Meant to be a text.
    Vantor::Ref<GUIBehaviour> target;
    Vantor::Ref<Vantor::Animator> animator;
    // Names a trigger.
    AnimatorParameter parameter;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    GUITextWatch watch;
};

}  // namespace Quorvik::Engine
