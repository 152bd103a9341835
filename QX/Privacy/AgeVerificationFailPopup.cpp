/*
 * Lets a caller await the next press of the close button. Callers that ask while a wait is open
 * share one task, and a press with nobody waiting is ignored.
 */
#include "QX/Privacy/AgeVerificationFailPopup.h"

namespace QX::Privacy {

Vantor::Task<void> AgeVerificationFailPopup::CloseTask() {
    if (!waiting) {
        // A completed source cannot be used again, so each new wait gets a fresh one.
        closing = Vantor::TaskCompletionSource<void>();
        waiting = true;
    }
    return closing.Task();
}

void AgeVerificationFailPopup::OnEnable() {
    if (auto* button = closeButton.get())
        clicked = button->OnClick.Add([this](Vantor::PointerEventData*) {
            if (!waiting) return;
            waiting = false;
            closing.TrySetResult();
        });
}

void AgeVerificationFailPopup::OnDisable() {
    if (auto* button = closeButton.get()) button->OnClick.Remove(clicked);
    clicked = {};
}

}  // namespace QX::Privacy
