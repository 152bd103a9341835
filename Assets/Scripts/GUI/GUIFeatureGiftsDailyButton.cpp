/*
 * Keeps the daily gift button in step with ProfileDaily. While enabled it listens to the gift and
 * timer events: three of them redraw the whole state through Setup, the timer update only rewrites
 * the countdown. A tap opens the daily gift popup.
 */
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"

#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

GUIFeatureGiftsDailyButton::~GUIFeatureGiftsDailyButton() { Unsubscribe(); }

void GUIFeatureGiftsDailyButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    // Clears this class's own event handles, which the base class does not know about, so a
    // repeated enable does not subscribe twice.
    Unsubscribe();
    Vantor::Ref<GUIFeatureGiftsDailyButton> self(this);
    const auto setup = [self](ProfileDaily* daily) {
        if (GUIFeatureGiftsDailyButton* button = self.get()) button->Setup(daily);
    };
    // Each handle is stored with its event's address, so one loop can undo subscriptions to
    // different events.
    handles.emplace_back(&ProfileDaily::OnGiftsUpdate, ProfileDaily::OnGiftsUpdate.Add(setup));
    handles.emplace_back(&ProfileDaily::OnGiftsClaim, ProfileDaily::OnGiftsClaim.Add(setup));
    handles.emplace_back(&ProfileDaily::OnTimerDailyReach, ProfileDaily::OnTimerDailyReach.Add(setup));
    handles.emplace_back(&ProfileDaily::OnTimerDailyUpdate, ProfileDaily::OnTimerDailyUpdate.Add([self](ProfileDaily* daily) {
        if (GUIFeatureGiftsDailyButton* button = self.get()) button->TimerUpdate(daily);
    }));
    // Draws the present state at once, as the events report only later changes.
    Setup(::ProfileManager::Segment<ProfileDaily>());
}

void GUIFeatureGiftsDailyButton::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Null puts the button into its idle state: no interaction, no timer, no reached effect.
    Setup(nullptr);
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

// Three states: without a profile both parts are off, while the timer runs the countdown shows,
// and once it is reached the effect and animation replace it.
void GUIFeatureGiftsDailyButton::Setup(ProfileDaily* daily) {
    const bool reach = daily != nullptr && daily->IsDailyTimerReach();
    Interact(daily != nullptr);
    if (Vantor::RectTransform* content = timerContent.get()) content->sceneObject()->SetActive(daily != nullptr && !reach);
    if (Vantor::RectTransform* effect = effectReached.get()) effect->sceneObject()->SetActive(reach);
    if (Vantor::Animator* at = animator.get()) at->SetBool(animationIdle, reach);
    if (Quorvik::Engine::GUIText* text = timerText.get(); text != nullptr && daily != nullptr) text->Text("");
}

void GUIFeatureGiftsDailyButton::TimerUpdate(ProfileDaily* daily) {
    GUIPopupDailyGift::WriteTimer(timerText.get(), daily);
}

void GUIFeatureGiftsDailyButton::Button_OnClick(Vantor::PointerEventData*) {
    Quorvik::Engine::GUIPopup::Show<GUIPopupDailyGift>();
}

void GUIFeatureGiftsDailyButton::Unsubscribe() {
    // The stored pointers refer to static events, so they stay valid here even during destruction.
    for (auto& [event, handle] : handles) event->Remove(handle);
    handles.clear();
}
