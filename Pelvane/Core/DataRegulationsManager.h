/*
 * Keeps the consent flag in the preferences store alone; the setter writes before it raises the
 * event, so a handler that reads back gets the new value.
 */
#pragma once

#include "Vantor/Events/Event.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane {

// The user's stored GDPR consent (1 = given), announced on every write.
class DataRegulationsManager {
public:
    static constexpr const char* GDPRConsentStatusPrefsKey = "PVS_AdManager_GDPRConsentStatus";
    Vantor::Event<bool> GDPRConsentStatusChanged;

    bool HasGDPRConsentStatus() const { return Vantor::Prefs::HasKey(GDPRConsentStatusPrefsKey); }
    // An unset key reads as false, like a stored refusal; HasGDPRConsentStatus tells them apart.
    bool GDPRConsentStatus() const { return Vantor::Prefs::GetInt(GDPRConsentStatusPrefsKey, 0) == 1; }
    void SetGDPRConsentStatus(bool value) {
        Vantor::Prefs::SetInt(GDPRConsentStatusPrefsKey, value ? 1 : 0);
        GDPRConsentStatusChanged.Raise(value);
    }
};

}  // namespace Pelvane
