#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"

// The lobby's monthly challenge button: opens the monthly popup while a profile is loaded.
class GUIFeatureMonthlyButton : public GUIFeatureButton {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureMonthlyButton>(*this); }
    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};
