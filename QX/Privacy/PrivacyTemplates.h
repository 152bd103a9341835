#pragma once

#include "QX/Utilities/PopupTemplates.h"

namespace QX::Privacy {

// The privacy popups' shipped templates, built of the ad SDK's popup pieces.
class PrivacyTemplates : public Utilities::PopupTemplates {
public:
    static constexpr const char* BlockPopupPath = "AgeVerificationBlockPopup";
    static constexpr const char* FailPopupPath = "AgeVerificationFailPopup";

    // "AgeVerificationBlockPopup" (one text line) and "AgeVerificationFailPopup" (a text and a
    // close button).
    static void Register();
    // "QX/PolicyPopup", whose link opens the privacy settings' policy page.
    static void RegisterPolicyPopup();
};

}  // namespace QX::Privacy
