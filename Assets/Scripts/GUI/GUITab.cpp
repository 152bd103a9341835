/*
 * Passes a tab button's taps on to the static events shared by the tabs, and reflects selection
 * and locking in the animator, the button and the badge. The button is listened to only between
 * enable and disable. The helper class at the end decides from the player's level whether a tab is
 * open and words the requirement when it is not.
 */
#include "Assets/Scripts/GUI/GUITab.h"

#include <limits>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Vantor/Core/SceneObject.h"

namespace {
void Shown(Vantor::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->sceneObject()->SetActive(active);
}
// The feature whose unlock level opens the tab; None for the tabs that have none.
FeatureType TabFeature(GUITab::TabType type) {
    switch (type) {
        case GUITab::TabType::HardMode: return FeatureType::HardMode;
        case GUITab::TabType::Leaderboard: return FeatureType::LeaderboardChallenge;
        case GUITab::TabType::Garage: return FeatureType::Garage;
        default: return FeatureType::None;
    }
}
}  // namespace

GUITab::~GUITab() { Unsubscribe(); }

void GUITab::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // A repeated enable would otherwise raise each tap twice.
    Unsubscribe();
    if (auto* at = button.get()) {
        // The handlers capture the bare this pointer, so they must be removed before the tab dies;
        // the destructor does so if no disable came first.
        clickHandle = at->OnClick.Add([this](Vantor::PointerEventData*) { OnClick.Raise(this); });
        nonClickHandle = at->NonClick.Add([this](Vantor::PointerEventData*) { NonClick.Raise(this); });
        subscribed = button;
    }
    Shown(rootBadge.get(), !Locked());
}

void GUITab::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    Shown(rootBadge.get(), !Locked());
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITab::Unsubscribe() {
    // Removes from the button the handlers were added to, even if the button field has changed
    // since.
    if (auto* at = subscribed.get()) {
        if (clickHandle.Valid()) at->OnClick.Remove(clickHandle);
        if (nonClickHandle.Valid()) at->NonClick.Remove(nonClickHandle);
    }
    subscribed = nullptr;
    clickHandle = {};
    nonClickHandle = {};
}

void GUITab::Animate(bool selected, bool immediately) {
    Vantor::Animator* at = animator.get();
    animatorImmediately.SetBool(at, immediately);
    // Takes the lock state from the tab itself, so selecting a locked tab does not clear its
    // locked look.
    animatorLocked.SetBool(at, Locked());
    animatorSelected.SetBool(at, selected);
}

void GUITab::ProcessSelect(bool immediately) { Animate(true, immediately); }
void GUITab::ProcessUnselect(bool immediately) { Animate(false, immediately); }

void GUITab::ProcessLock(bool value, bool immediately) {
    // Must run before the lock parameter is set: it writes Locked() there, which would overwrite
    // the value asked for.
    ProcessUnselect(immediately);
    Vantor::Animator* at = animator.get();
    animatorImmediately.SetBool(at, immediately);
    animatorLocked.SetBool(at, value);
    if (auto* pressed = button.get()) pressed->Interact(!value);
    Shown(rootBadge.get(), !value);
}

// An active overlay hides the badge; when it ends, the badge returns only on a tab that is not
// locked.
void GUITab::OverlayProfile(bool active) { Shown(rootBadge.get(), !active && !locked && type != TabType::Locked); }

bool GUITabExtenstion::LevelOpen(GUITab::TabType type, int32_t level) {
    switch (type) {
        case GUITab::TabType::Shop:
        case GUITab::TabType::Map: return true;
        case GUITab::TabType::HardMode:
        case GUITab::TabType::Leaderboard:
        case GUITab::TabType::Garage: {
            int32_t open = 0;
            // The level is compared only if the lookup succeeded, so a feature without a level
            // stays closed. With an opening level of 10, level 9 gives false and 10 gives true.
            return ProgressSettings::LevelFeature(TabFeature(type), open) && level >= open;
        }
        default: return false;
    }
}

std::string GUITabExtenstion::FormatRequirementLevel(GUITab::TabType type) {
    switch (type) {
        case GUITab::TabType::Shop:
        case GUITab::TabType::Map: return FormatUtils::FormatProgressRequirement(0);
        case GUITab::TabType::HardMode:
        case GUITab::TabType::Leaderboard:
        case GUITab::TabType::Garage: {
            int32_t open = 0;
            // The largest int32 counts as no reachable level, so the text says the tab opens soon
            // instead of printing that number.
            if (ProgressSettings::LevelFeature(TabFeature(type), open) && open != std::numeric_limits<int32_t>::max())
                return FormatUtils::FormatProgressRequirement(open);
            return LocalisationSettings::TextOpensSoon();
        }
        default: return LocalisationSettings::TextOpensSoon();
    }
}
