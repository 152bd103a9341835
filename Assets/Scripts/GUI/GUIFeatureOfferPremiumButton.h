#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"

// The lobby button of the premium bundle offer: a tap shows its popup.
class GUIFeatureOfferPremiumButton : public GUIFeatureButton {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureOfferPremiumButton>(*this); }
    void Button_OnClick(Vantor::PointerEventData* eventData) override;
};
