/*
 * Shows one goal of a season as a row and offers its reward for claiming. Prepare hands the row
 * its season and goal, and Setup derives the whole look from them. While enabled, the row listens
 * to its claim button and to two static season events, and each event runs Setup again. A click
 * only raises OnClaim with the row and its goal; the look changes when the season reports the
 * claim. Disabling drops the listeners and the goal, so a reused row needs a new Prepare.
 */
#include "Assets/Scripts/GUI/GUISeasonEventItem.h"

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

// Copies the layout references only. Season, goal and handles are left out, so a copy has to be
// prepared and enabled itself and cannot remove the source's listeners.
GUISeasonEventItem::GUISeasonEventItem(const GUISeasonEventItem& other)
    : GUIScrollItem(other), textTarget(other.textTarget), backDefault(other.backDefault), backGold(other.backGold),
      backActive(other.backActive), iconLocked(other.iconLocked), contentPassed(other.contentPassed),
      contentReward(other.contentReward), contentRewardClaim(other.contentRewardClaim), guiRewardGift(other.guiRewardGift),
      guiRewardMoney(other.guiRewardMoney), guiRewardVehicle(other.guiRewardVehicle), effectRewardClaim(other.effectRewardClaim),
      buttonClaim(other.buttonClaim), moneyRewards(other.moneyRewards) {}

GUISeasonEventItem::~GUISeasonEventItem() { Unsubscribe(); }

void GUISeasonEventItem::OnEditorBeforeSerialize() {
    GUIScrollItem::OnEditorBeforeSerialize();
    if (Vantor::RectTransform* parent = guiRewardMoney.get()) {
        // The list is rebuilt from the children each time; without the clear, repeated saves would
        // add the same counters again.
        moneyRewards.clear();
        for (GUIMoney* money : parent->sceneObject()->GetComponentsInChildren<GUIMoney>(true)) moneyRewards.emplace_back(money);
    }
}

void GUISeasonEventItem::StopEffect() {
    if (GUIEffectParticleSystem* effect = effectRewardClaim.get()) {
        effect->Stop(EffectStopBehavior::StopAndClear);
    }
}

void GUISeasonEventItem::Unsubscribe() {
    // Removes from the button that was really subscribed, which stays right even if buttonClaim
    // has since been pointed at another one.
    if (GUIButton* at = subscribed.get()) at->OnClick.Remove(clickHandle);
    subscribed = Vantor::Ref<GUIButton>();
    // The flag shows whether the two season handles are live, so calling this before the first
    // enable or twice in a row removes nothing.
    if (listening) {
        ProfileSeason::OnGoalClaim.Remove(claimHandle);
        ProfileSeason::OnUpdateProgress.Remove(progressHandle);
    }
    listening = false;
}

void GUISeasonEventItem::OnLifecycleEnable(bool refresh) {
    GUIScrollItem::OnLifecycleEnable(refresh);
    // Draws from whatever was prepared before. With no goal yet, the row is blanked until Prepare
    // arrives.
    Setup(profileEvent, profileGoal);
    Unsubscribe();
    Vantor::Ref<GUISeasonEventItem> self(this);
    if (GUIButton* at = buttonClaim.get()) {
        clickHandle = at->OnClick.Add([self](Vantor::PointerEventData*) {
            // Reads the goal at the moment of the click, so a row that was prepared again while
            // enabled claims its present goal and not the one it had when enabled.
            if (GUISeasonEventItem* row = self.get(); row != nullptr && row->profileGoal != nullptr) OnClaim.Raise(row, row->profileGoal);
        });
        subscribed = buttonClaim;
    }
    claimHandle = ProfileSeason::OnGoalClaim.Add([self](ProfileSeason*, ProfileSeasonGoal* goal) {
        GUISeasonEventItem* row = self.get();
        if (row == nullptr) return;
        // Every row hears every claim, but only the row holding that goal plays the effect. All
        // rows redraw, since a claim can move the next goal to another row.
        if (goal != nullptr && goal == row->profileGoal)
            if (GUIEffectParticleSystem* effect = row->effectRewardClaim.get()) effect->Play();
        row->Setup(row->profileEvent, row->profileGoal);
    });
    progressHandle = ProfileSeason::OnUpdateProgress.Add([self](ProfileSeason*) {
        if (GUISeasonEventItem* row = self.get()) row->Setup(row->profileEvent, row->profileGoal);
    });
    listening = true;
    StopEffect();
}

void GUISeasonEventItem::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Clearing the goal keeps a reused row from showing or claiming its old goal when it is
    // enabled again before Prepare.
    profileGoal = nullptr;
    StopEffect();
    GUIScrollItem::OnLifecycleDisable(refresh);
}

void GUISeasonEventItem::Prepare(ProfileSeason* season, ProfileSeasonGoal* goal) {
    profileEvent = season;
    profileGoal = goal;
    Setup(season, goal);
}

// Reads the answer from what the row displays, not from the season, so it reflects the last Setup.
// Both the button state and the claim content are set there from the same value.
bool GUISeasonEventItem::Claimable() const {
    const GUIButton* at = buttonClaim.get();
    return at != nullptr && at->Interact() && contentRewardClaim.get() != nullptr &&
           contentRewardClaim->sceneObject()->activeSelf();
}

void GUISeasonEventItem::Setup(ProfileSeason* season, ProfileSeasonGoal* goal) {
    ProfileSeasonGoal* next = nullptr;
    // GoalNextGoal also fills next, which is used below to mark the current goal. If it fails, the
    // row is blanked and its button turned off, just as without a goal.
    if (goal == nullptr || season == nullptr || !season->GoalNextGoal(next)) {
        GUIExtensions::GuiSetActive(contentPassed.get(), false);
        GUIExtensions::GuiSetActive(contentReward.get(), false);
        GUIExtensions::GuiSetActive(contentRewardClaim.get(), false);
        if (GUIButton* at = buttonClaim.get()) at->Interact(false);
        if (GUIText* text = textTarget.get()) text->Text("");
        return;
    }
    if (GUIText* text = textTarget.get()) text->Text(FormatUtils::IntValue(goal->Number()));
    GUIExtensions::GuiSetActive(backDefault.get(), !goal->IsVehicleReward());
    GUIExtensions::GuiSetActive(backGold.get(), goal->IsVehicleReward());
    // Compared by identity: if next is the goal numbered 5, only the row holding that same object
    // gets the active background.
    GUIExtensions::GuiSetActive(backActive.get(), goal == next);
    GUIExtensions::GuiSetActive(iconLocked.get(), !season->IsGoalAvailable(*goal));
    // Past the end day no row offers its claim, reached or not.
    const bool claimable = !goal->Claimed() && season->IsAvailable() && season->CanClaimGoalReward(*goal);
    // Passed and reward content exclude each other. A claimed goal shows passed alone; an
    // unclaimed one shows the reward, with the claim content on top only while it is claimable.
    GUIExtensions::GuiSetActive(contentPassed.get(), goal->Claimed());
    GUIExtensions::GuiSetActive(contentReward.get(), !goal->Claimed());
    GUIExtensions::GuiSetActive(contentRewardClaim.get(), claimable);
    GUIExtensions::GuiSetActive(guiRewardGift.get(), false);
    CostValue money;
    const bool hasMoney = goal->TryMoneyReward(money);
    GUIExtensions::GuiSetActive(guiRewardMoney.get(), hasMoney);
    // The counters are filled only when the goal pays money. Otherwise their parent is hidden and
    // the old values stay unseen.
    if (hasMoney) {
        std::vector<GUIMoney*> counters;
        for (const auto& ref : moneyRewards) counters.push_back(ref.get());
        GUIMoneyExtenstion::SetupValues(counters, money, true);
    }
    GUIExtensions::GuiSetActive(guiRewardVehicle.get(), goal->IsVehicleReward());
    if (GUIButton* at = buttonClaim.get()) at->Interact(claimable);
}
