/*
 * Shows the hard and super hard levels as two tabbed grids, each with a reward bar, and settles a
 * due reward before the screen appears. ShowScreen picks a pane, runs the reward sequence, and
 * only in its callback calls the base show and subscribes to clicks. Welcome, when used, must come
 * before ShowScreen: it stores which pane to open, whether the bar animates and what to run at the
 * end. selectedLevels says which pane is current and steers both the scroll and the reward. Most
 * steps are asynchronous, so they pass a callback along and look up the screen and the profile
 * section again when it runs.
 */
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Values/CapacityInteger.h"

using namespace Quorvik::Engine;

namespace {

// Looked up anew at each use instead of being kept, and it can be null, so callers test it.
ProfileHardmode* Section() { return ::ProfileManager::Segment<ProfileHardmode>(); }

// Lets callbacks be optional: calling an empty std::function directly would throw.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// Only scene references are copied. Level lists, pending callbacks and event handles stay at their
// defaults, so destroying a copy does not remove the original's subscriptions.
GUIScreenHardmode::GUIScreenHardmode(const GUIScreenHardmode& other)
    : GUIAbstractScreen(other),
      tabHard(other.tabHard),
      tabSuperHard(other.tabSuperHard),
      barHardmodeBasicRewardProgress(other.barHardmodeBasicRewardProgress),
      barHardmodeSuperRewardProgress(other.barHardmodeSuperRewardProgress),
      rectGroupHard(other.rectGroupHard),
      rectGroupSuper(other.rectGroupSuper),
      scrollHard(other.scrollHard),
      scrollSuperHard(other.scrollSuperHard),
      basicLevelsLeft(other.basicLevelsLeft),
      superLevelsLeft(other.superLevelsLeft),
      barSuperHardOpen(other.barSuperHardOpen),
      contentSuperHardOpen(other.contentSuperHardOpen),
      contentSuperHardLocked(other.contentSuperHardLocked) {}

GUIScreenHardmode::~GUIScreenHardmode() { Unsubscribe(); }

void GUIScreenHardmode::ShowScreen(Action callback) {
    // ShowBasic and ShowSuper fill a pane only when its list is empty, so clearing both makes this
    // show read the levels afresh from the profile.
    levelsBasic.clear();
    levelsSuper.clear();
    HideBasic();
    HideSuper();
    // Taking the callback out with exchange makes a Welcome count for one show only; without one
    // the basic pane opens.
    if (Action prepare = std::exchange(prepareCallback, nullptr)) prepare();
    else ShowBasic();
    Vantor::Ref<GUIScreenHardmode> self(this);
    // The base show waits inside this callback, so the sequence has to call it on every path, or
    // the screen would never appear.
    SequenceReward(selectedLevels, [self, callback = std::move(callback)]() mutable {
        GUIScreenHardmode* screen = self.get();
        if (screen == nullptr) return;
        // The qualified name calls the base version. A plain ShowScreen would enter this override
        // again and start the sequence over.
        screen->GUIAbstractScreen::ShowScreen([self, callback = std::move(callback)] {
            GUIScreenHardmode* shown = self.get();
            if (shown == nullptr) return;
            shown->Unsubscribe();
            shown->handlePlay = GUIHardmodeItem::OnLevelPlayClick.Add([self](GUIHardmodeItem* item, ProfileHardmodeLevel* level) {
                if (GUIScreenHardmode* at = self.get()) at->OnLevelPlayClick(item, level);
            });
            const auto tab = [self](GUITabScreen* clicked) {
                if (GUIScreenHardmode* at = self.get()) at->OnTabClick(clicked);
            };
            if (GUITabScreen* hard = shown->tabHard.get()) {
                // The tab is remembered next to its handle, so that Unsubscribe removes the
                // listener from the very object it was added to.
                shown->subscribedHard = shown->tabHard;
                shown->handleTabHard = hard->OnClick.Add(tab);
            }
            if (GUITabScreen* super = shown->tabSuperHard.get()) {
                shown->subscribedSuper = shown->tabSuperHard;
                shown->handleTabSuper = super->OnClick.Add(tab);
            }
            shown->Snap();
            Run(callback);
            // The callback stored by Welcome runs last, after the caller's own, and is taken out
            // so that it runs once.
            if (Action sequence = std::exchange(shown->sequenceCallback, nullptr)) sequence();
        });
    });
}

void GUIScreenHardmode::HideScreen(Action callback) {
    Unsubscribe();
    HideBasic();
    HideSuper();
    levelsBasic.clear();
    levelsSuper.clear();
    // A Welcome that was prepared but not used is dropped here, so it cannot decide the pane or
    // the animation of a later show.
    prepareCallback = nullptr;
    sequenceCallback = nullptr;
    animateSequence = false;
    GUIAbstractScreen::HideScreen(std::move(callback));
}

// Prepares the next ShowScreen without showing anything itself. A victory bank with something in
// it makes the reward bar animate; an empty one has it updated at once. HardmodeSuper opens the
// super pane and any other type opens the basic one.
void GUIScreenHardmode::Welcome(LevelType type, const VictoryBank& victoryBank, Action onReward) {
    animateSequence = !victoryBank.IsEmpty();
    Vantor::Ref<GUIScreenHardmode> self(this);
    prepareCallback = [self, type] {
        GUIScreenHardmode* screen = self.get();
        if (screen == nullptr) return;
        if (type == LevelType::HardmodeSuper) screen->ShowSuper();
        else screen->ShowBasic();
    };
    sequenceCallback = [onReward = std::move(onReward)] { Run(onReward); };
}

void GUIScreenHardmode::ShowBasic() {
    if (levelsBasic.empty()) SetupBasic(Section());
    GUIExtensions::GuiVisible(rectGroupHard.get(), true);
    if (GUITabScreen* tab = tabHard.get()) tab->IsSelected(true);
    // Must be set before Snap, which chooses its scroll and target by this value.
    selectedLevels = LevelType::HardmodeBasic;
    Snap();
}

void GUIScreenHardmode::ShowSuper() {
    // While the super mode is locked Setup leaves the list empty, so each visit to the tab runs it
    // again and notices when the mode has become available.
    if (levelsSuper.empty()) SetupSuper(Section());
    GUIExtensions::GuiVisible(rectGroupSuper.get(), true);
    if (GUITabScreen* tab = tabSuperHard.get()) tab->IsSelected(true);
    selectedLevels = LevelType::HardmodeSuper;
    Snap();
}

// Scrolls the current pane to its stored target once. If the scroll is missing, the target is
// negative or too few items exist yet, it returns with snapPending still set, so a later call can
// try again. With target 6 the scroll needs at least 7 items.
void GUIScreenHardmode::Snap() {
    GUIScroll* scroll = (selectedLevels == LevelType::HardmodeSuper ? scrollSuperHard : scrollHard).get();
    const int32_t target = selectedLevels == LevelType::HardmodeSuper ? snapSuper : snapBasic;
    if (!snapPending || scroll == nullptr || target < 0 || scroll->CountItems() <= target) return;
    snapPending = false;
    scroll->SnapItem(target, 0);
}

void GUIScreenHardmode::HideBasic() {
    if (GUITabScreen* tab = tabHard.get()) tab->IsSelected(false);
    GUIExtensions::GuiVisible(rectGroupHard.get(), false);
}

void GUIScreenHardmode::HideSuper() {
    if (GUITabScreen* tab = tabSuperHard.get()) tab->IsSelected(false);
    GUIExtensions::GuiVisible(rectGroupSuper.get(), false);
}

void GUIScreenHardmode::SetupBasic(ProfileHardmode* hardmode) { Setup(LevelType::HardmodeBasic, hardmode); }

void GUIScreenHardmode::SetupSuper(ProfileHardmode* hardmode) { Setup(LevelType::HardmodeSuper, hardmode); }

// Fills one pane: its cells, its scroll target and the text on levels left. Any type other than
// HardmodeBasic is handled as the super pane. A null section empties the scroll and the text and
// leaves the level list as it is.
void GUIScreenHardmode::Setup(LevelType type, ProfileHardmode* hardmode) {
    const bool basic = type == LevelType::HardmodeBasic;
    GUIScroll* scroll = (basic ? scrollHard : scrollSuperHard).get();
    GUIText* left = (basic ? basicLevelsLeft : superLevelsLeft).get();
    LevelList& window = basic ? levelsBasic : levelsSuper;
    if (hardmode == nullptr) {
        if (scroll != nullptr) scroll->ShowItemsNow(0);
        if (left != nullptr) left->Text("");
        return;
    }
    if (!basic) {
        const bool available = hardmode->IsModeAvailable(LevelType::HardmodeSuper);
        ComponentExtension::ExtSetActive(contentSuperHardLocked.get(), !available);
        ComponentExtension::ExtSetActive(contentSuperHardOpen.get(), available);
        if (!available) {
            const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
            // A locked super pane shows progress towards opening instead of levels: the player's
            // hard levels out of the number required, with zero when there are no statistics.
            if (GUIBar* bar = barSuperHardOpen.get())
                bar->Set(CapacityInteger::New(statistics ? statistics->LevelsHard() : 0, ProfileHardmode::SetupRequirementSuperHard()));
            return;
        }
    }
    window.clear();
    hardmode->UserLevels(type, window);
    const int32_t count = static_cast<int32_t>(window.size());
    if (scroll != nullptr) {
        scroll->ShowItemsNow(count);
        // The pane may still be hidden: its cells are taken by their place in the pool.
        const auto& cells = scroll->Items();
        // Bounded by both sizes, since the pool may hold more or fewer cells than there are
        // levels. Cells of another type are skipped.
        for (int32_t i = 0; i < count && i < static_cast<int32_t>(cells.size()); ++i)
            if (auto* item = dynamic_cast<GUIHardmodeItem*>(cells[static_cast<std::size_t>(i)].get()))
                item->Prepare(window[static_cast<std::size_t>(i)]);
        // An empty window snaps nothing; a hidden grid snaps once it is shown.
        int32_t& snap = basic ? snapBasic : snapSuper;
        snap = -1;
        if (count > 0) {
            // Aims at the first level not yet passed, or at the last one when all are passed. With
            // 10 levels, the first unpassed at index 7 and a GridSize of 3, the target becomes 6,
            // the start of its group.
            const auto first = std::find_if(window.begin(), window.end(), [](const auto& level) { return !level->IsPass(); });
            const int32_t target = first == window.end() ? count - 1 : static_cast<int32_t>(first - window.begin());
            snap = GridTargetSnapIndexHorizontal(target, count, GridSize);
            snapPending = true;
            Snap();
        }
    }
    // Counts every unpassed level in the list, not just those after the scroll target.
    const int32_t unpassed =
        static_cast<int32_t>(std::count_if(window.begin(), window.end(), [](const auto& level) { return !level->IsPass(); }));
    GUIFormattedText::Write(left, [unpassed] { return LocalisationSettings::HardmodeLevelsToNextPack(unpassed); });
}

// Rounds index down to the first item of its group. For 10 items in groups of 3, index 7 gives 6,
// and index 12 is clamped to 9 and stays 9. The count is tested first because clamp needs its
// upper bound not to be below the lower one, and a group size of zero or less skips the modulo.
int32_t GUIScreenHardmode::GridTargetSnapIndexHorizontal(int32_t index, int32_t count, int32_t gridSize) {
    if (count <= 0) return 0;
    const int32_t clamped = std::clamp(index, 0, count - 1);
    return gridSize > 0 ? clamped - clamped % gridSize : clamped;
}

// Updates the reward bar, offers a reward that is due, then runs callback. Both callers pass
// selectedLevels as type. Without a profile section there is nothing to offer and callback runs at
// once.
void GUIScreenHardmode::SequenceReward(LevelType type, Action callback) {
    ProfileHardmode* hardmode = Section();
    if (hardmode == nullptr) {
        Run(callback);
        return;
    }
    // Read before the bar update begins, so the decision to offer the reward rests on the state at
    // the start of the sequence.
    const bool claimable = hardmode->IsRewardAvailable(selectedLevels);
    Vantor::Ref<GUIScreenHardmode> self(this);
    UpdateHardmodeReward(type, hardmode, !animateSequence, [self, type, claimable, callback = std::move(callback)] {
        GUIScreenHardmode* screen = self.get();
        ProfileHardmode* section = Section();
        GUIProfileLayer* layer = GUIProfileLayer::Instance();
        const ProfileHardmodeReward* reward = section ? section->CurrentReward(type) : nullptr;
        // The reward itself is looked up only now, after the bar has finished; if it is gone, or
        // there is no layer to show it, the sequence goes on without a claim.
        if (claimable && layer != nullptr && reward != nullptr) {
            // Taken: the track moves on; hidden untaken: the reward stays due and the show goes on.
            layer->ClaimHardmodeReward(
                type, *reward,
                [self, type, callback] {
                    // The claim is stored before the bar is refreshed, so the bar already shows
                    // the next reward, or is hidden if none is left.
                    if (ProfileHardmode* at = Section()) at->UserClaimReward(type);
                    if (GUIScreenHardmode* shown = self.get()) shown->UpdateRewardProgress(type);
                    Run(callback);
                },
                callback);
            return;
        }
        if (screen != nullptr) screen->animateSequence = false;
        Run(callback);
    });
}

GUIElementHardmodeReward* GUIScreenHardmode::Bar(LevelType type) const {
    return (type == LevelType::HardmodeBasic ? barHardmodeBasicRewardProgress : barHardmodeSuperRewardProgress).get();
}

// Brings the bar of one mode up to date and, if its reward is due, plays the claim animation. Each
// early return still runs callback, because ShowScreen waits for it. Null hardmode hides both
// bars, while a mode without a current reward hides only its own.
void GUIScreenHardmode::UpdateHardmodeReward(LevelType type, ProfileHardmode* hardmode, bool immediately, Action callback) {
    if (hardmode == nullptr) {
        ComponentExtension::ExtSetActive(barHardmodeBasicRewardProgress.get(), false);
        ComponentExtension::ExtSetActive(barHardmodeSuperRewardProgress.get(), false);
        Run(callback);
        return;
    }
    GUIElementHardmodeReward* bar = Bar(type);
    const ProfileHardmodeReward* reward = hardmode->CurrentReward(type);
    if (reward == nullptr) {
        ComponentExtension::ExtSetActive(bar, false);
        Run(callback);
        return;
    }
    if (bar == nullptr) {
        Run(callback);
        return;
    }
    ComponentExtension::ExtSetActive(bar, true);
    Vantor::Ref<GUIScreenHardmode> self(this);
    bar->UpdateValues(reward, hardmode->RewardProgress(type), immediately, [self, type, callback = std::move(callback)] {
        GUIScreenHardmode* screen = self.get();
        ProfileHardmode* section = Section();
        GUIElementHardmodeReward* shown = screen ? screen->Bar(type) : nullptr;
        // Checked again because the bar update may take time; with no reward due there is no
        // animation and the sequence continues.
        if (section == nullptr || shown == nullptr || !section->IsRewardAvailable(type)) {
            Run(callback);
            return;
        }
        const ProfileHardmodeReward* due = section->CurrentReward(type);
        // The gift flag and the amount are copied now, so the later steps do not depend on the
        // reward pointer still being valid after the animation.
        const bool gift = due != nullptr && due->IsGift();
        const CostValue money = due != nullptr ? due->RewardCostValue() : CostValue();
        shown->AnimationClaim([self, type, gift, money, callback] {
            // The callback runs before Refresh, so the bar is redrawn from whatever progress the
            // callback has left behind.
            const auto refresh = [self, type, callback] {
                Run(callback);
                if (GUIScreenHardmode* at = self.get()) at->Refresh(type, Section());
            };
            // For a gift the sequence continues from the money popup; otherwise it continues
            // directly.
            if (gift) GUIBankLayer::PopupGiftMoney(money, refresh);
            else refresh();
        });
    });
}

// Redraws the bar at once, with no animation and no callback, and never starts a claim. It hides
// the bar when no reward is left.
void GUIScreenHardmode::Refresh(LevelType type, ProfileHardmode* hardmode) {
    GUIElementHardmodeReward* bar = Bar(type);
    const ProfileHardmodeReward* reward = hardmode ? hardmode->CurrentReward(type) : nullptr;
    if (reward == nullptr) {
        ComponentExtension::ExtSetActive(bar, false);
        return;
    }
    // hardmode needs no test here: a reward that is not null can only have come from it.
    if (bar != nullptr) bar->UpdateValues(reward, hardmode->RewardProgress(type), true, nullptr);
}

void GUIScreenHardmode::UpdateRewardProgress(LevelType type) { Refresh(type, Section()); }

// Always asks for the animated update, whatever Welcome has set, and does not go through the claim
// step of SequenceReward.
void GUIScreenHardmode::DebugUpdateProgressBar(GUIProfileLayer*, ProfileHardmode* hardmode, LevelType levelType) {
    UpdateHardmodeReward(levelType, hardmode, false, nullptr);
}

void GUIScreenHardmode::OnLevelPlayClick(GUIHardmodeItem*, ProfileHardmodeLevel* level) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    // All checks come before OnHide, so a click on a closed level leaves the screen open.
    if (level == nullptr || !level->IsOpen() || layer == nullptr) return;
    OnHide(nullptr);
    layer->InitiateLobbyToLevel(level->Type(), level->Number(), nullptr);
}

void GUIScreenHardmode::OnTabClick(GUITabScreen* tab) {
    // A click on the tab already open is ignored, so it does not start the reward sequence again.
    if (tab == nullptr || tab->IsSelected()) return;
    const bool super = tab == tabSuperHard.get();
    if (super) {
        HideBasic();
        ShowSuper();
    } else {
        HideSuper();
        ShowBasic();
    }
    // The pane just shown has set selectedLevels, so this updates and offers the reward of the new
    // tab. No one waits for the end, hence the null callback.
    SequenceReward(selectedLevels, nullptr);
}

// Called before subscribing, on hide and on destruction. The handles and remembered tabs are reset
// at the end, so a second call finds nothing valid and removes nothing.
void GUIScreenHardmode::Unsubscribe() {
    if (handlePlay.Valid()) GUIHardmodeItem::OnLevelPlayClick.Remove(handlePlay);
    if (GUITabScreen* tab = subscribedHard.get(); tab != nullptr && handleTabHard.Valid()) tab->OnClick.Remove(handleTabHard);
    if (GUITabScreen* tab = subscribedSuper.get(); tab != nullptr && handleTabSuper.Valid()) tab->OnClick.Remove(handleTabSuper);
    handlePlay = handleTabHard = handleTabSuper = {};
    subscribedHard = subscribedSuper = nullptr;
}
