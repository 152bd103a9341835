#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIVibrate.h"
#include "Runtime/Engine/GUI/GUIButton.h"

namespace Quorvik::Engine {

// Ticks a button's interactions, passing the button.
class GUIVibrateButton : public GUIVibrate {
public:
    GUIVibrateButton() = default;
    GUIVibrateButton(const GUIVibrateButton& other) : GUIVibrate(other), button(other.button) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVibrateButton>(*this); }

    Vantor::Ref<GUIButton> button;
    GUIButton* Button() const { return button.get(); }

    // Takes the control of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
};

}  // namespace Quorvik::Engine
