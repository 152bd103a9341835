/*
 * Keeps the tasks button in step with the player's ProfileTasks section while it is enabled.
 * Enabling subscribes to two static events and draws the current section; new tasks then refill
 * the whole button, while a timer update rewrites only the time. Disabling or destroying the
 * button runs the stored removers, so its callbacks do not stay behind.
 */
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupTasks.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIFeatureTasksButton::~GUIFeatureTasksButton() { Unsubscribe(); }

void GUIFeatureTasksButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    // Drops what an earlier enable left, so two enables in a row cannot double the callbacks.
    Unsubscribe();
    // The events are static and can outlive the button, so the callbacks hold a checked reference
    // and not `this`.
    Vantor::Ref<GUIFeatureTasksButton> self(this);
    auto renew = ProfileTasks::OnNewTasks.Add([self](ProfileTasks* section) {
        if (GUIFeatureTasksButton* button = self.get()) button->Setup(section);
    });
    auto timer = ProfileTasks::OnUpdateTimer.Add([self](ProfileTasks* section) {
        if (GUIFeatureTasksButton* button = self.get()) button->TimerUpdate(section);
    });
    removers.emplace_back([renew, timer] {
        ProfileTasks::OnNewTasks.Remove(renew);
        ProfileTasks::OnUpdateTimer.Remove(timer);
    });
    Setup(::ProfileManager::Segment<ProfileTasks>());
}

void GUIFeatureTasksButton::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Without a section the hint and the timer go inactive and the time is emptied.
    Setup(nullptr);
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

void GUIFeatureTasksButton::Setup(ProfileTasks* section) {
    const bool hint = section != nullptr && (section->HasAvailableGift() || section->HasCompletedTasks());
    if (Vantor::RectTransform* at = contentHint.get()) at->sceneObject()->SetActive(hint);
    if (Vantor::RectTransform* at = contentTimer.get()) at->sceneObject()->SetActive(section != nullptr);
    if (section == nullptr) {
        if (GUIText* text = timerText.get()) text->Text("");
        return;
    }
    TimerUpdate(section);
}

void GUIFeatureTasksButton::TimerUpdate(ProfileTasks* section) {
    // Left() is read now and captured as a value, so a language change reformats the last known
    // time without touching the section.
    if (section != nullptr)
        GUIFormattedText::Write(timerText.get(),
                                [left = section->Timer().Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

void GUIFeatureTasksButton::Button_OnClick(Vantor::PointerEventData*) { GUIPopup::Show<GUIPopupTasks>(); }

void GUIFeatureTasksButton::Unsubscribe() {
    for (auto& remove : removers) remove();
    removers.clear();
}
