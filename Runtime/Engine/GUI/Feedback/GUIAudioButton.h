#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIAudio.h"
#include "Runtime/Engine/GUI/GUIButton.h"

namespace Quorvik::Engine {

// Plays a button's interaction sounds, passing the button. A button whose own handlers act on
// press-down sounds its click with the down.
class GUIAudioButton : public GUIAudio {
public:
    GUIAudioButton() = default;
    GUIAudioButton(const GUIAudioButton& other) : GUIAudio(other), button(other.button) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAudioButton>(*this); }

    Vantor::Ref<GUIButton> button;
    GUIButton* Button() const { return button.get(); }

    // Takes the control of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;

private:
    // The click of the press under way was given with its down.
    bool clickOnDown = false;
};

}  // namespace Quorvik::Engine
