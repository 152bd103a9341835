/*
 * Separates the age check from its popups: the fail popup can be awaited until closed, while the
 * entry block gives nothing to await.
 */
#pragma once

#include "Vantor/Async/Task.h"

namespace QX::Privacy {

class IAgeVerificationUi {
public:
    virtual ~IAgeVerificationUi() = default;
    // Completes when the popup is closed.
    virtual Vantor::Task<void> ShowFailPopup() = 0;
    virtual void ShowEntryBlock() = 0;
};

class IAgeVerificationFailPopup {
public:
    virtual ~IAgeVerificationFailPopup() = default;
    virtual Vantor::Task<void> CloseTask() = 0;
};

}  // namespace QX::Privacy
