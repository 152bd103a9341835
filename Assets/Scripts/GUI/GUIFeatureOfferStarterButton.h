#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Vantor/Core/SceneObject.h"

// The lobby button of the starter offer; its sale badge marks the discounted starter bundle.
class GUIFeatureOfferStarterButton : public GUIFeatureButton {
public:
    Vantor::Ref<Vantor::SceneObject> saleBadge;

    GUIFeatureOfferStarterButton() = default;
    GUIFeatureOfferStarterButton(const GUIFeatureOfferStarterButton& other) : GUIFeatureButton(other), saleBadge(other.saleBadge) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureOfferStarterButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    void OnLifecycleEnable(bool refresh) override;
};
