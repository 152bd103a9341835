#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"

// The lobby's fortune wheel button: a tap opens the wheel's popup.
class GUIFeatureWheelButton : public GUIFeatureButton {
public:
    GUIFeatureWheelButton() = default;
    GUIFeatureWheelButton(const GUIFeatureWheelButton& other) = default;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureWheelButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;
};
