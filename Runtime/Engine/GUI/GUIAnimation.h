/*
 * Declares an element whose three lifecycle overrides set the enabled state of one referenced
 * animation.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Switches an animation component on and off with the element's activity.
class GUIAnimation : public GUIBehaviour {
public:
    GUIAnimation() = default;
    // Copies the reference, not the animation component itself.
    GUIAnimation(const GUIAnimation& other) : GUIBehaviour(other), animator(other.animator) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAnimation>(*this); }

    Vantor::Ref<AbstractAnimation> animator;

protected:
    // Passes on the base class's event flags unchanged, so this class requests no update event of
    // its own.
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};

}  // namespace Quorvik::Engine
