/*
 * Shows the finished board with the league change and the reward, then carries a claim through to
 * closing the popup. ShowPopup fills the board, league texts, reward and bank counters first, and
 * wires the claim button only when the base show reports back. A money reward is animated first
 * and claimed through the profile layer when the effects end; a vehicle is claimed at once. Hiding
 * unsubscribes the button and ends the claiming state. Delayed callbacks hold a Ref to the popup
 * and check it before use.
 */
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"

#include <memory>
#include <utility>

#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/CallbackJoint.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

// Null when there is no profile manager or the current user is not a ProfileTrevalo, so callers
// must test it.
ProfileTrevalo* Root() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    return profiles ? dynamic_cast<ProfileTrevalo*>(profiles->CurrentUser().get()) : nullptr;
}

// The player's entry on the section's board; false when not on it.
bool PlayerEntry(const ProfileLeaderboard& section, ScoreBoard::Leader& leader) {
    // The leader argument is meaningful only when this returns true: a missing user, a missing
    // board and a player without an entry all end in false.
    const ProfileTrevalo* root = Root();
    return root != nullptr && section.leaderBoard && section.leaderBoard->User(root->UserId(), leader);
}

}  // namespace

// The two handles and the claiming flag are left out of the list and take their defaults, so a
// copy never removes handlers that belong to the source.
GUIPopupLeaderboardReward::GUIPopupLeaderboardReward(const GUIPopupLeaderboardReward& other)
    : GUIAbstractPopup(other),
      guiBankCoins(other.guiBankCoins),
      guiBankTickets(other.guiBankTickets),
      guiRewardValue(other.guiRewardValue),
      guiVehicleReward(other.guiVehicleReward),
      buttonClaim(other.buttonClaim),
      leaderBoard(other.leaderBoard),
      leagueHeader(other.leagueHeader),
      textLeagueUp(other.textLeagueUp),
      textLeagueStay(other.textLeagueStay),
      textLeagueDown(other.textLeagueDown) {}

GUIPopupLeaderboardReward::~GUIPopupLeaderboardReward() { Unsubscribe(); }

void GUIPopupLeaderboardReward::ShowPopup(Action callback) {
    auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    // Without a user or an open section the popup still shows, but its board, league and reward
    // keep whatever the scene holds.
    if (Root() != nullptr && section != nullptr && section->IsOpen()) {
        if (GUILeaderBoard* list = leaderBoard.get()) {
            list->sceneObject()->SetActive(true);
            list->Prepare(section->leaderBoard, nullptr);
        }
        UpdateLeague(section->currentLeague, section->UserLeagueNext());
        SetupReward();
    }
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    // Sets the counters without animation, so that the claim later counts up from the real
    // balance; with no profile layer they get an empty cost.
    UpdateBankValue(flow ? flow->BankValue() : CostValue(), true, nullptr);
    Vantor::Ref<GUIPopupLeaderboardReward> self(this);
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupLeaderboardReward* popup = self.get()) {
            // Drops handlers left from an earlier show, since adding a second pair would run one
            // press twice.
            popup->Unsubscribe();
            if (GUIButton* claim = popup->buttonClaim.get()) {
                claim->Interact(true);
                popup->handleClick = claim->OnClick.Add([self](Vantor::PointerEventData*) {
                    if (GUIPopupLeaderboardReward* live = self.get()) live->ButtonClaim_OnClick();
                });
                popup->handleRefused = claim->NonClick.Add([self](Vantor::PointerEventData*) {
                    if (GUIPopupLeaderboardReward* live = self.get()) live->ButtonClaim_NonClick();
                });
            }
        }
        if (callback) callback();
    });
}

// Exactly one of the three texts is active, because the comparisons exclude each other; a larger
// LeagueType counts as moving up.
void GUIPopupLeaderboardReward::UpdateLeague(LeagueType current, LeagueType next) {
    if (GUILeaderboardLeagueHeader* header = leagueHeader.get()) header->Setup(current, nullptr);
    GUIExtensions::GuiSetActive(textLeagueStay.get(), next == current);
    GUIExtensions::GuiSetActive(textLeagueUp.get(), current < next);
    GUIExtensions::GuiSetActive(textLeagueDown.get(), next < current);
}

void GUIPopupLeaderboardReward::SetupReward() {
    auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    if (section == nullptr) return;
    VehicleType vehicle{};
    // A claimable vehicle takes precedence and replaces the money display. Otherwise the player's
    // entry gives the amount, and without an entry both widgets stay untouched.
    if (section->CanClaimVehicle(vehicle)) {
        if (GUIRewardValue* reward = guiRewardValue.get()) reward->sceneObject()->SetActive(false);
        if (GUIVehicleReward* shown = guiVehicleReward.get()) {
            shown->sceneObject()->SetActive(true);
            shown->SetupVehicle(vehicle);
        }
        return;
    }
    ScoreBoard::Leader leader;
    if (!PlayerEntry(*section, leader)) return;
    if (GUIVehicleReward* shown = guiVehicleReward.get()) shown->sceneObject()->SetActive(false);
    if (GUIRewardValue* reward = guiRewardValue.get()) {
        reward->sceneObject()->SetActive(true);
        // The second element of the entry may be null, which shows an empty reward.
        reward->UpdateMoney(std::get<1>(leader) ? std::get<1>(leader)->Reward() : CostValue(), true, nullptr);
    }
}

// Updates both counters side by side and calls back through the joint. A counter that is not set
// adds no action, and one that is gone when its action runs still reports done, so the joint is
// not left waiting.
void GUIPopupLeaderboardReward::UpdateBankValue(const CostValue& value, bool immediately, Action callback) {
    CallbackJoint joint;
    const std::pair<GUIMoney*, MoneyType> counters[] = {{guiBankCoins.get(), MoneyType::Coins}, {guiBankTickets.get(), MoneyType::Tickets}};
    for (const auto& [counter, type] : counters) {
        if (counter == nullptr) continue;
        const MoneyValue amount = MoneyValue::New(type, static_cast<int64_t>(value[EnumUtils::Name(type)].Precision()));
        Vantor::Ref<GUIMoney> held(counter);
        joint.Action([held, amount, immediately](CallbackValue::Done done) {
            if (GUIMoney* live = held.get()) live->UpdateValue(amount, immediately, done);
            else done();
        });
    }
    joint.Fire(std::move(callback));
}

// Runs one of three ways: a money reward plays its sequence and claims at the end, a vehicle is
// claimed immediately and the popup closes, and with nothing to claim the popup just closes with
// its hide step left in place.
void GUIPopupLeaderboardReward::ButtonClaim_OnClick() {
    if (auto* log = Dev::Log()) log->Message("GUIPopupLeaderboardReward", "ButtonClaim_OnClick Start");
    auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    if (Root() == nullptr || section == nullptr) return;
    ScoreBoard::Leader leader;
    if (section->CanClaim() && PlayerEntry(*section, leader)) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        if (flow == nullptr) return;
        // The caller's pending hide step now runs after the claim instead of at the hide.
        Action after = CallbackHide();
        // The step has been taken over by the claim, so it is cleared here; left in place it would
        // run a second time at the hide.
        if (after) OnHide(nullptr);
        // Blocks a second press while the reward effects run; HidePopup turns the button on again.
        if (GUIButton* claim = buttonClaim.get()) claim->Interact(false);
        claiming = true;
        VehicleType vehicle{};
        if (!section->CanClaimVehicle(vehicle)) {
            const CostValue reward = std::get<1>(leader) ? std::get<1>(leader)->Reward() : CostValue();
            Vantor::Ref<GUIPopupLeaderboardReward> self(this);
            SequenceReward(reward, [self, after = std::move(after)] {
                // The layer is looked up afresh and does not depend on the popup, so the claim
                // still goes through if the popup has gone during the effects.
                if (GUIProfileLayer* live = GUIProfileLayer::Instance()) live->ClaimLeaderboardReward(after);
                if (GUIPopupLeaderboardReward* popup = self.get()) popup->ClosePopup(nullptr);
            });
            return;
        }
        flow->ClaimLeaderboardReward(std::move(after));
    }
    ClosePopup(nullptr);
}

void GUIPopupLeaderboardReward::ButtonClaim_NonClick() {
    if (auto* log = Dev::Log()) log->Message("GUIPopupLeaderboardReward", "ButtonClaim refused: the claim runs");
}

// Starts the counters toward the balance after the claim, while the claim itself waits for the
// callback. With 100 coins in the bank and a reward of 50, they run to 150 before the layer is
// asked to claim.
void GUIPopupLeaderboardReward::SequenceReward(const CostValue& valueReward, Action callback) {
    if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    UpdateBankValue((flow ? flow->BankValue() : CostValue()) + valueReward, false, nullptr);
    GUIRewardValue* reward = guiRewardValue.get();
    // Without a reward widget there is nothing to wait for, but the callback must still run
    // because it carries the claim.
    if (reward == nullptr) {
        if (callback) callback();
        return;
    }
    Vantor::Ref<GUIRewardValue> held(reward);
    CallbackJoint joint;
    // Coins and tickets each add an action, and the callback waits for both.
    for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets})
        joint.Action([held, type](CallbackValue::Done done) {
            if (GUIRewardValue* live = held.get()) live->PlayRewardEffect(type, nullptr, done, true);
            else done();
        });
    joint.Fire(std::move(callback));
}

void GUIPopupLeaderboardReward::HidePopup(Action callback) {
    // Reset at the start of the hide, not at its end, as Claiming() promises.
    claiming = false;
    if (GUILeaderBoard* list = leaderBoard.get()) list->sceneObject()->SetActive(false);
    Unsubscribe();
    Vantor::Ref<GUIPopupLeaderboardReward> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        // The button becomes pressable again only after the hide has finished, ready for the next
        // show.
        if (GUIPopupLeaderboardReward* popup = self.get())
            if (GUIButton* claim = popup->buttonClaim.get()) claim->Interact(true);
        if (callback) callback();
    });
}

// Can be called repeatedly: the handles are blanked at the end, and a blank one is skipped. Show,
// hide and the destructor all rely on this.
void GUIPopupLeaderboardReward::Unsubscribe() {
    if (GUIButton* claim = buttonClaim.get()) {
        if (handleClick.Valid()) claim->OnClick.Remove(handleClick);
        if (handleRefused.Valid()) claim->NonClick.Remove(handleRefused);
    }
    handleClick = handleRefused = {};
}
