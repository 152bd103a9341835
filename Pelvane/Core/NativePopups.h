#pragma once

#include <functional>
#include <string>

#include "Vantor/Async/Task.h"

namespace Pelvane {

// The phone's native message and dialog.
class NativePopups {
public:
    // Completes with true when the message is dismissed, after calling the callback with true.
    static Vantor::Task<bool> ShowPopup(const std::string& title, const std::string& message,
                                        const std::string& yesButtonText, std::function<void(bool)> callback);
    // True exactly when the dialog ends on its first (yes) button; the callback hears the same.
    static Vantor::Task<bool> ShowPopup(const std::string& title, const std::string& message,
                                        const std::string& yesButtonText, const std::string& noButtonText,
                                        std::function<void(bool)> callback);
};

}  // namespace Pelvane
