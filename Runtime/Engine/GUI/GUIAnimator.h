#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Switches an animator on and off with the element's activity. Each time it comes on it
// restarts its state, or without one returns the animator to its default pose.
class GUIAnimator : public GUIBehaviour {
public:
    GUIAnimator() = default;
    GUIAnimator(const GUIAnimator& other) : GUIBehaviour(other), animator(other.animator), state(other.state) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAnimator>(*this); }

    Vantor::Ref<Vantor::Animator> animator;
    // The hash of a state name; 0 for none.
    int32_t state = 0;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};

}  // namespace Quorvik::Engine
