#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/Feedback/GUICurve.h"
#include "Runtime/Engine/GUI/GUIButton.h"

namespace Quorvik::Engine {

// Press curves of a button on its target rectangle; a refused press plays the disable curve at
// the refused down or the refused click, by `disableMode`.
class GUICurveButton : public GUICurve {
public:
    enum class DisableMode : int32_t { Down = 0, Click = 1 };

    GUICurveButton() = default;
    GUICurveButton(const GUICurveButton& other)
        : GUICurve(other), button(other.button), target(other.target), disableMode(other.disableMode) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICurveButton>(*this); }

    Vantor::Ref<GUIButton> button;
    Vantor::Ref<Vantor::RectTransform> target;
    DisableMode disableMode = DisableMode::Click;

    GUIButton* Button() const { return button.get(); }
    Vantor::RectTransform* Target() const { return target.get(); }

    // Takes the button and the rectangle of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;

private:
    void React(GUIFeedbackKind kind);
};

}  // namespace Quorvik::Engine
