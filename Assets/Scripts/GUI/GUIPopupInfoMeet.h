#pragma once

#include <functional>
#include <utility>

#include "Assets/Scripts/Flow/FeatureType.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The introduction popup of a feature. So far it keeps what it presents and runs the close
// action once it has hidden.
class GUIPopupInfoMeet : public GUIAbstractPopup<GUIPopupInfoMeet> {
public:
    void Prepare(const GUISettings::PopupMeetValues& value, FeatureType type, Action close) {
        info = value;
        feature = type;
        closeAction = std::move(close);
    }
    const GUISettings::PopupMeetValues& Info() const { return info; }
    FeatureType Feature() const { return feature; }
    void HidePopup(Action callback) override {
        Vantor::Ref<GUIPopupInfoMeet> self(this);
        GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
            if (callback) callback();
            GUIPopupInfoMeet* popup = self.get();
            if (Action close = popup ? std::exchange(popup->closeAction, nullptr) : nullptr) close();
        });
    }

private:
    GUISettings::PopupMeetValues info;
    FeatureType feature = FeatureType::None;
    Action closeAction;
};
