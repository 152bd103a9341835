/*
 * Shows native message and dialog popups and offers the user's choice in two ways, through an
 * optional callback and through the returned task. Both are served from the popup's close handler,
 * which holds a copy of the completion source because ShowPopup returns without waiting for the
 * user.
 */
#include "Pelvane/Core/NativePopups.h"

#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Services/Native/MobileNativePopups.h"

namespace Pelvane {

Vantor::Task<bool> NativePopups::ShowPopup(const std::string& title, const std::string& message,
                                           const std::string& yesButtonText, std::function<void(bool)> callback) {
    Vantor::TaskCompletionSource<bool> done;
    Vantor::MobileNativePopups::ShowMessage(title, message, yesButtonText, [done, callback = std::move(callback)] {
        // With a single button the answer is true in every case; the callback runs before the
        // task's result is set.
        if (callback) callback(true);
        done.TrySetResult(true);
    });
    return done.Task();
}

Vantor::Task<bool> NativePopups::ShowPopup(const std::string& title, const std::string& message,
                                           const std::string& yesButtonText, const std::string& noButtonText,
                                           std::function<void(bool)> callback) {
    Vantor::TaskCompletionSource<bool> done;
    Vantor::MobileNativePopups::ShowDialog(
        title, message, yesButtonText, noButtonText,
        [done, callback = std::move(callback)](Vantor::MobileNativePopups::Result result) {
            // Only an explicit Yes counts as true; every other result becomes false.
            const bool yes = result == Vantor::MobileNativePopups::Result::Yes;
            if (callback) callback(yes);
            done.TrySetResult(yes);
        });
    return done.Task();
}

}  // namespace Pelvane
