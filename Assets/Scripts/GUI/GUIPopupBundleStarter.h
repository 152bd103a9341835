#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIPopupBundle.h"

// The starter bundle offer; its show and close are reported.
class GUIPopupBundleStarter : public GUIPopupBundle<GUIPopupBundleStarter> {
public:
    void ShowPopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;
};
