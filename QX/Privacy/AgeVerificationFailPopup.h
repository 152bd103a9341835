#pragma once

#include "QX/Privacy/IAgeVerificationUi.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"

namespace QX::Privacy {

// The popup shown when the platform cannot tell the age band; closes at a press of its button.
class AgeVerificationFailPopup : public Vantor::Cloneable<AgeVerificationFailPopup, Vantor::Behaviour>, public IAgeVerificationFailPopup {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> closeButton;

    AgeVerificationFailPopup() = default;
    AgeVerificationFailPopup(const AgeVerificationFailPopup& other) : Cloneable(other), closeButton(other.closeButton) {}
    // Completes at the next click of the close button.
    Vantor::Task<void> CloseTask() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vantor::TaskCompletionSource<void> closing;
    bool waiting = false;
    Vantor::EventHandle clicked;
};

// The popup that blocks the app for good; it has no way out.
class AgeVerificationBlockPopup : public Vantor::Cloneable<AgeVerificationBlockPopup, Vantor::Behaviour> {};

}  // namespace QX::Privacy
