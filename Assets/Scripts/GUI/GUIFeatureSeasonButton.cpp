/*
 * Shows the season's time left and a marker for a claimable reward, and opens the season popup on
 * a tap. Enable subscribes to goal claims and looks up the season, which it keeps as a raw
 * pointer; each update event rewrites the timer from that pointer until disable clears it. A claim
 * runs Setup again, so the marker moves on to the next goal.
 */
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"

#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIFeatureSeasonButton::~GUIFeatureSeasonButton() {
    // Covers destruction without a disable before it; after a disable the flag is already false.
    if (subscribed) ProfileSeason::OnGoalClaim.Remove(claimHandle);
}

GUIBehaviour::Event GUIFeatureSeasonButton::OnLifecycleAwake() {
    GUIExtensions::GuiSetActive(handGuide.get(), false);
    return GUIFeatureButton::OnLifecycleAwake() | Event::Update;
}

void GUIFeatureSeasonButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    // The flag keeps a second enable without a disable between from adding another listener and
    // losing the first handle.
    if (!subscribed) {
        Vantor::Ref<GUIFeatureSeasonButton> self(this);
        claimHandle = ProfileSeason::OnGoalClaim.Add([self](ProfileSeason* season, ProfileSeasonGoal*) {
            if (GUIFeatureSeasonButton* button = self.get()) button->Setup(season);
        });
        subscribed = true;
    }
    const auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
    ProfileSeason* season = nullptr;
    // The pointer is kept only if the lookup succeeds, so profile is null when there is no season.
    profile = seasons != nullptr && seasons->Season(season) ? season : nullptr;
    Setup(profile);
}

void GUIFeatureSeasonButton::OnLifecycleDisable(bool refresh) {
    if (subscribed) ProfileSeason::OnGoalClaim.Remove(claimHandle);
    subscribed = false;
    // Once this is null, OnEventUpdate returns early and no longer reads the season.
    profile = nullptr;
    Setup(nullptr);
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

void GUIFeatureSeasonButton::Setup(ProfileSeason* season) {
    if (season == nullptr) {
        for (auto* part : {root.get(), effectReward.get(), contentTimer.get()}) GUIExtensions::GuiSetActive(part, false);
        Interact(false);
        return;
    }
    GUIExtensions::GuiSetActive(root.get(), true);
    Interact(true);
    // Only the goal ahead lights the marker, not reached goals behind it.
    ProfileSeasonGoal* next = nullptr;
    // GoalNextGoal has to be asked first: it fills next, and when it fails the later tests, which
    // dereference next, are skipped.
    GUIExtensions::GuiSetActive(effectReward.get(),
                                season->GoalNextGoal(next) && season->IsAvailable() && season->CanClaimGoalReward(*next));
    GUIExtensions::GuiSetActive(contentTimer.get(), textTimer.get() != nullptr);
    // Emptied here and written again by the next update event.
    if (GUIText* text = textTimer.get()) text->Text("");
}

void GUIFeatureSeasonButton::OnEventUpdate(float, float) {
    if (profile == nullptr) return;
    GUIFormattedText::Write(textTimer.get(), [left = profile->TimeLeft()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

void GUIFeatureSeasonButton::Button_OnClick(Vantor::PointerEventData*) { GUIPopup::Show<GUIPopupSeasonEvent>(); }
