#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"

// The lobby button of the luxury bundle offer: a tap shows its popup.
class GUIFeatureOfferLuxuryButton : public GUIFeatureButton {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureOfferLuxuryButton>(*this); }
    void Button_OnClick(Vantor::PointerEventData* eventData) override;
};
