/*
 * Shows the gift box and closes it after a delay or on skip. Both ways go through TransitNext and
 * so to HidePopup, which either hides at once or gives the hide step to the transit. Release drops
 * the skip handler and the wait, and runs at show, hide and destroy.
 */
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"

#include <algorithm>
#include <utility>

#include "Vantor/Frame/Time.h"

using namespace Quorvik::Engine;

void GUIPopupOpenGift::ShowPopup(Action callback) {
    Release();
    Vantor::Ref<GUIPopupOpenGift> self(this);
    if (GUIButton* button = skipButton.get())
        handleSkip = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupOpenGift* popup = self.get()) popup->SkipButton_OnClick();
        });
    if (isActiveAndEnabled()) {
        routine = StartCoroutine(DelayRoutine());
        waiting = true;
        waitingSince = Vantor::Time::time();
    }
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

Vantor::Routine GUIPopupOpenGift::DelayRoutine() {
    co_await Vantor::WaitForSeconds{transitionDelay};
    // Cleared before closing, so that Release does not stop the very routine that is running.
    waiting = false;
    TransitNext();
}

// With a delay of 2 seconds and the wait begun at 10, time 10.5 gives 1.5 and time 13 gives 0.
float GUIPopupOpenGift::DelayLeft() const {
    return waiting ? std::max(0.0f, transitionDelay - (Vantor::Time::time() - waitingSince)) : 0.0f;
}

void GUIPopupOpenGift::SkipButton_OnClick() {
    if (GUIEffectParticleSystem* effect = effectSystem.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    TransitNext();
}

void GUIPopupOpenGift::TransitNext() { ClosePopup(nullptr); }

void GUIPopupOpenGift::Release() {
    if (GUIButton* button = skipButton.get(); button != nullptr && handleSkip.Valid()) button->OnClick.Remove(handleSkip);
    handleSkip = {};
    if (waiting) StopCoroutine(routine);
    waiting = false;
}

void GUIPopupOpenGift::HidePopup(Action callback) {
    Release();
    if (!transitAction) {
        GUIAbstractPopup::HidePopup(std::move(callback));
        return;
    }
    Vantor::Ref<GUIPopupOpenGift> self(this);
    // The hide step: the transit runs it once its cover is up.
    Action hide = [self, callback = std::move(callback)] {
        GUIPopupOpenGift* popup = self.get();
        if (popup == nullptr) {
            if (callback) callback();
            return;
        }
        popup->transitAction = nullptr;
        popup->GUIAbstractPopup::HidePopup(callback);
    };
    // Called through a copy, because the hide step clears transitAction and may run while the
    // transit is still executing.
    Transit transit = transitAction;
    transit(std::move(hide));
}

void GUIPopupOpenGift::OnLifecycleDestroy() {
    Release();
    transitAction = nullptr;
    GUIAbstractPopup::OnLifecycleDestroy();
}
