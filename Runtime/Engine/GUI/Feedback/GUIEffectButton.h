#pragma once

#include <memory>

#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"

namespace Quorvik::Engine {

// A particle burst while a button is held: played at the press, stopped and cleared at the release.
class GUIEffectButton : public GUIBehaviour {
public:
    GUIEffectButton() = default;
    GUIEffectButton(const GUIEffectButton& other) : GUIBehaviour(other), button(other.button), target(other.target) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIEffectButton>(*this); }

    Vantor::Ref<GUIButton> button;
    Vantor::Ref<GUIEffectParticleSystem> target;

    GUIButton* Button() const { return button.get(); }
    GUIEffectParticleSystem* Target() const { return target.get(); }

    // Takes the button and the canvas effect of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    GUIFeedbackLink link;
};

}  // namespace Quorvik::Engine
