/*
 * Shows the time left of a race and opens the race popup on a tap. Enable subscribes to
 * ProfileRace events, most of which redo the whole setup while the time update rewrites only the
 * text, and then draws the present state. Disable drops the listeners before it clears the look
 * with a null race.
 */
#include "Assets/Scripts/GUI/GUIFeatureRaceButton.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

GUIFeatureRaceButton::~GUIFeatureRaceButton() { Unsubscribe(); }

void GUIFeatureRaceButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    // Without this, a second enable would add the listeners again and each event would run twice.
    Unsubscribe();
    Vantor::Ref<GUIFeatureRaceButton> self(this);
    const auto setup = [self](ProfileRace* race) {
        if (GUIFeatureRaceButton* button = self.get()) button->Setup(race);
    };
    // Each handle is stored beside its event, so Unsubscribe can give it back to the right one.
    for (ProfileRace::RaceEvent* event : {&ProfileRace::OnBoardTimeBegin, &ProfileRace::OnBoardTimeEnd, &ProfileRace::OnBoardClose})
        handles.emplace_back(event, event->Add(setup));
    handles.emplace_back(&ProfileRace::OnBoardTimeUpdate, ProfileRace::OnBoardTimeUpdate.Add([self](ProfileRace* race) {
        if (GUIFeatureRaceButton* button = self.get()) button->TimerUpdate(race);
    }));
    // Events tell only of later changes, so the present race, or null, is drawn here.
    Setup(::ProfileManager::Segment<ProfileRace>());
}

void GUIFeatureRaceButton::OnLifecycleDisable(bool refresh) {
    GUIFeatureButton::OnLifecycleDisable(refresh);
    Unsubscribe();
    Setup(nullptr);
}

void GUIFeatureRaceButton::Setup(ProfileRace* race) {
    Interact(race != nullptr);
    // With no time left the timer block is hidden, but the button stays usable, since Interact
    // asks only whether there is a race.
    Quorvik::Engine::ComponentExtension::ExtSetActive(contentTimer.get(), race != nullptr && race->TimeLeft() > Quorvik::Engine::TimeSpan::zero());
    TimerUpdate(race);
}

void GUIFeatureRaceButton::TimerUpdate(ProfileRace* race) {
    if (race != nullptr)
        GUIFormattedText::Write(textTimer.get(), [left = race->TimeLeft()] { return FormatUtils::Format4DigitTimer(left, true, false); });
    else if (Quorvik::Engine::GUIText* text = textTimer.get())
        text->Text(std::string());
}

void GUIFeatureRaceButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupRace>(); }

void GUIFeatureRaceButton::Unsubscribe() {
    for (auto& [event, handle] : handles) event->Remove(handle);
    // Emptied so that the destructor after disable does not remove the same handles twice.
    handles.clear();
}
