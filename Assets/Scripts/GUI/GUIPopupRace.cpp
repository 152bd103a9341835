/*
 * Draws the race popup from the profile's race and turns its taps into a join, the next level or a
 * claim. ShowPopup subscribes, then Refresh runs Setup for the pages and buttons and Gifts for the
 * rewards; race and bank events redraw parts of it until HidePopup unsubscribes. Setup keeps the
 * drawn board in currentBoard, and Play and Claim act on that board, so they depend on an earlier
 * Setup. The claim and info detours close the popup, carry the caller's hide action along and give
 * it to the popup shown afterwards.
 */
#include "Assets/Scripts/GUI/GUIPopupRace.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/RaceSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIPopupInfoRace.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Async/MainThread.h"

using namespace Quorvik::Engine;

namespace {

ProfileRace* Race() { return ::ProfileManager::Segment<ProfileRace>(); }

// The profile's uid; empty without a profile user.
std::string UserId() {
    // Gifts, Play and Claim stop on the empty string; Setup passes it to the board's lookup as it
    // is.
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    return profiles && profiles->CurrentUser() ? profiles->CurrentUser()->UserId() : std::string();
}

void Shown(Vantor::Component* part, bool shown) { ComponentExtension::ExtSetActive(part, shown); }

}  // namespace

// The board and the handle lists are left out of the initializers, so they start empty. Copied
// handles would let the copy's Unsubscribe remove the original's handlers. A new scene reference
// has to be added here by hand, or copies come up without it.
GUIPopupRace::GUIPopupRace(const GUIPopupRace& other)
    : GUIAbstractPopup(other),
      buttonInfo(other.buttonInfo),
      contentAvailable(other.contentAvailable),
      contentProgress(other.contentProgress),
      contentTimer(other.contentTimer),
      textTimer(other.textTimer),
      buttonFreeBegin(other.buttonFreeBegin),
      buttonBuyBegin(other.buttonBuyBegin),
      buttonBuyContentCost(other.buttonBuyContentCost),
      buttonJoinContentFree(other.buttonJoinContentFree),
      textBuyCost(other.textBuyCost),
      buttonAdBegin(other.buttonAdBegin),
      buttonProgress(other.buttonProgress),
      buttonReward(other.buttonReward),
      contentProgressActive(other.contentProgressActive),
      contentProgressWin(other.contentProgressWin),
      contentProgressLose(other.contentProgressLose),
      contentButtonRewardWin(other.contentButtonRewardWin),
      contentButtonRewardLose(other.contentButtonRewardLose),
      giftsItems(other.giftsItems),
      groupPlayers(other.groupPlayers),
      guiPlayers(other.guiPlayers),
      effectVictoryIdle(other.effectVictoryIdle) {}

// May follow OnLifecycleDestroy: Unsubscribe empties its lists, so a second run finds nothing to
// remove.
GUIPopupRace::~GUIPopupRace() { Unsubscribe(); }

void GUIPopupRace::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

void GUIPopupRace::ShowPopup(Action callback) {
    Subscribe();
    // Blank until the next OnBoardTimeUpdate writes the time, so the text of an earlier showing is
    // not seen.
    if (GUIText* text = textTimer.get()) text->Text("");
    // Setup returns before it touches currentBoard when there is no race, so an old board would
    // otherwise survive into this showing.
    currentBoard = nullptr;
    Refresh();
    GUIAbstractPopup::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupRaceChallengeShow();
        if (callback) callback();
    });
}

void GUIPopupRace::HidePopup(Action callback) {
    // Goes first, so that no race or bank event redraws the popup while it is hiding.
    Unsubscribe();
    Vantor::Ref<GUIPopupRace> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        // The popup may be destroyed before the hide ends; its views are then skipped, but the
        // caller's callback still runs.
        if (GUIPopupRace* popup = self.get()) {
            if (GUIText* text = popup->textTimer.get()) text->Text("");
            popup->currentBoard = nullptr;
            popup->Setup(nullptr);
            popup->Gifts(nullptr);
        }
        if (callback) callback();
    });
}

void GUIPopupRace::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupRaceChallengeClose();
    GUIAbstractPopup::BackButton_OnClick(eventData);
}

void GUIPopupRace::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupRaceChallengeClose();
    GUIAbstractPopup::UnderButton_OnOnClick(eventData);
}

void GUIPopupRace::Refresh() {
    ProfileRace* race = Race();
    Setup(race);
    Gifts(race);
}

void GUIPopupRace::Setup(ProfileRace* race) {
    // Without a race the join page stays up with its cost, free and reward parts hidden.
    // currentBoard is not changed here, which is why ShowPopup and HidePopup reset it themselves.
    if (race == nullptr) {
        GUIExtensions::GuiVisible(contentAvailable.get(), true);
        GUIExtensions::GuiVisible(contentProgress.get(), false);
        Shown(buttonBuyContentCost.get(), false);
        Shown(buttonJoinContentFree.get(), false);
        Shown(buttonFreeBegin.get(), false);
        Shown(buttonReward.get(), false);
        return;
    }
    currentBoard = race->raceBoard;
    // A missing board counts as not open and leads to the join page. A board that has ended but is
    // still open keeps the race page, where the result is shown.
    const bool open = currentBoard && currentBoard->IsOpen();
    GUIExtensions::GuiVisible(contentAvailable.get(), !open);
    GUIExtensions::GuiVisible(contentProgress.get(), open);
    Shown(buttonReward.get(), false);
    if (!open) {
        const CostValue price = race->ValueCost();
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        Shown(buttonBuyContentCost.get(), !price.IsEmpty());
        Shown(buttonJoinContentFree.get(), price.IsEmpty());
        // The free join is offered only while the entry is free; a priced one goes through the
        // paid join, whose refused tap sends the player to the shop.
        Shown(buttonFreeBegin.get(), price.IsEmpty());
        // Affordability is worked out anew on every Setup, and bankHandle calls Setup on a balance
        // change, so the button follows the bank while the popup is up. Without a flow controller
        // it stays disabled.
        if (GUIButton* button = buttonBuyBegin.get()) button->Interact(flow != nullptr && flow->BankEnoughBuyRace(*race));
        if (GUIText* text = textBuyCost.get()) text->Text(price.Format(GUISettings::TextSpriteAsset(), false, true, false));
        if (GUIButtonAd* ad = buttonAdBegin.get()) ad->Setup(flow);
        return;
    }
    ScoreBoard::Leader player;
    // A Leader is a tuple: slot 0 is the rank given to HasRankReward, slot 1 the gift and slot 2
    // the user. If the player is not on the board, the parts below keep their last state, with the
    // reward button already hidden above.
    if (!currentBoard->User(UserId(), player)) return;
    const bool ended = currentBoard->CanClaim();
    // Picks one of three looks. While the race runs, the timer, play button and active content
    // show. Ended with a rewarded rank, the reward button shows with both win parts. Ended without
    // one, the same button shows with both lose parts, since a lost race is closed through Claim
    // too.
    const bool rewarded = RaceSettings::HasRankReward(std::get<0>(player));
    Shown(contentTimer.get(), !ended);
    Shown(buttonProgress.get(), !ended);
    Shown(contentProgressActive.get(), !ended);
    Shown(buttonReward.get(), ended);
    Shown(contentButtonRewardWin.get(), ended && rewarded);
    Shown(contentProgressWin.get(), ended && rewarded);
    Shown(contentButtonRewardLose.get(), ended && !rewarded);
    Shown(contentProgressLose.get(), ended && !rewarded);
    const auto& leaders = currentBoard->Leaders();
    // Rows are matched to leaders by index. With 5 rows and 3 leaders, rows 0 to 2 are filled and
    // rows 3 and 4 hidden; with 7 leaders the last two have no row.
    for (std::size_t i = 0; i < guiPlayers.size(); ++i) {
        GUIRacePlayerItem* row = guiPlayers[i].get();
        if (row == nullptr) continue;
        Shown(row, i < leaders.size());
        if (i < leaders.size()) row->Prepare(*currentBoard, leaders[i]);
    }
}

void GUIPopupRace::Gifts(ProfileRace* race) {
    // The uid is needed to tell the player's own gift from the others, so without one the gifts
    // are emptied as if there were no race.
    const std::string uid = UserId();
    if (race == nullptr || uid.empty() || !race->raceBoard) {
        for (auto at = giftsItems.rbegin(); at != giftsItems.rend(); ++at)
            if (GUIGiftRace* item = at->get()) item->Prepare(CostValue(), false, true);
        Shown(effectVictoryIdle.get(), false);
        return;
    }
    const bool active = race->IsActive();
    const auto& leaders = race->raceBoard->Leaders();
    bool mine = false;
    for (std::size_t i = 0; i < giftsItems.size(); ++i) {
        GUIGiftRace* item = giftsItems[i].get();
        if (item == nullptr) continue;
        // The index test must come first, as it guards the reads of leaders[i]. A leader without a
        // valid gift hides the slot at that index, and later slots keep their own places.
        const bool has = i < leaders.size() && std::get<1>(leaders[i]) && std::get<1>(leaders[i])->IsValid();
        Shown(item, has);
        if (!has) continue;
        const bool user = std::get<2>(leaders[i])->Uid() == uid;
        item->Prepare(std::get<1>(leaders[i])->Reward(), user, !active);
        // Turns true only if the player's own place has a shown gift. With 3 gift slots and the
        // player at index 4, the loop never reaches that place, so the victory effect stays off
        // even after the race has ended.
        mine = mine || user;
    }
    Shown(effectVictoryIdle.get(), !active && mine);
}

void GUIPopupRace::JoinBank() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    ProfileRace* race = Race();
    // A refused purchase leaves the popup as drawn; analytics and the redraw follow only a
    // successful one.
    if (flow == nullptr || race == nullptr || !flow->BankBuyRace(*race)) return;
    ::AnalyticsManager::RaceChallenge("coins");
    Refresh();
}

void GUIPopupRace::JoinFree() {
    ProfileRace* race = Race();
    // The price is read again at the tap, because the button may have been drawn while the entry
    // was still free. If it now costs something, the popup is redrawn with the price and nothing
    // is charged.
    if (race != nullptr && race->ValueCost().IsEmpty()) return JoinBank();
    Refresh();
}

void GUIPopupRace::JoinBankRefused() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    ProfileRace* race = Race();
    // The shop opens only for a lack of money. If the bank covers the price, the tap was refused
    // for some other reason and is ignored.
    if (flow == nullptr || race == nullptr || flow->BankEnoughBuy(race->ValueCost())) return;
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::RaceBeginAttempt, ShopOpenTrigger::InsufficientCurrency);
}

void GUIPopupRace::JoinAd() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return;
    Vantor::Ref<GUIPopupRace> self(this);
    // The ad can outlive the popup. The race is therefore fetched again in the callback and begun
    // whether or not the popup still exists; only the redraw needs it.
    flow->WatchReward(true, AnalyticsSettings::PlacementRewardRace(), [self](bool, bool granted) {
        ProfileRace* race = Race();
        // An ad shown but not rewarded begins nothing.
        if (!granted || race == nullptr || !race->BeginRace()) return;
        ::AnalyticsManager::RaceChallenge("rewarded");
        if (GUIPopupRace* popup = self.get()) popup->Refresh();
    });
}

void GUIPopupRace::JoinAdRefused() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // A refused tap is reported as an ad not shown only when no reward is available; the report
    // filled by this call supplies the ad unit's info.
    if (flow->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardRace());
}

void GUIPopupRace::Play() {
    TimeTable table;
    // The board may have stopped being active since it was drawn. The popup is then redrawn to
    // match instead of starting a level.
    if (!currentBoard || UserId().empty() || !currentBoard->IsActive(table)) {
        Refresh();
        return;
    }
    // Dropped, not saved as in TakeHide: the player goes on to a level, so the caller's action for
    // a normal close must not run.
    OnHide(nullptr);
    ClosePopup([] {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
        if (flow != nullptr && statistics != nullptr)
            flow->InitiateLobbyToLevel(LevelType::Progress, statistics->LevelsProgression(), nullptr);
    });
}

void GUIPopupRace::Claim() {
    const std::string uid = UserId();
    ScoreBoard::Leader player;
    // Everything is checked again at the tap, since the button shows only what the last Setup saw.
    // The lookup also fills player, whose rank decides the path below.
    if (!currentBoard || uid.empty() || !currentBoard->CanClaim() || !currentBoard->User(uid, player)) return;
    if (!RaceSettings::HasRankReward(std::get<0>(player))) {
        // A lost race closes with nothing to grant.
        CostValue none;
        // The claim is still made so that the race can settle; none is just the required output
        // and is not used. The popup stays open and Refresh draws whatever state follows.
        if (ProfileRace* race = Race()) race->RewardClaim(uid, none);
        Refresh();
        return;
    }
    // Must come before ClosePopup, or the hide would run the caller's action ahead of the gift
    // presentation. The callback below captures the uid and this action but not the popup, so it
    // does not depend on the popup's lifetime.
    Action saved = TakeHide();
    ClosePopup([uid, saved] {
        // Banked in its own step, before the presentation: a stop meanwhile loses nothing.
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        ProfileRace* race = Race();
        CostValue reward;
        // With nothing to present, the popup is not shown again, so the caller's action has to run
        // here or it would be lost.
        if (flow == nullptr || race == nullptr || !race->RewardClaim(uid, reward) || reward.IsEmpty()) {
            if (saved) saved();
            return;
        }
        flow->ClaimReward(reward, ::AnalyticsManager::EventGainRaceReward(), false);
        GUIBankLayer::PopupGiftMoney(reward, [reward, saved] {
            if (GUIProfileLayer* layer = GUIProfileLayer::Instance()) layer->EffectClaimReward(reward);
            // Shown again from the queue: a presentation that ends at once would otherwise reopen
            // the popup inside its own hide, whose end would run the caller's action at once.
            Vantor::MainThread::Post([saved] { GUIPopup::Show<GUIPopupRace>([saved](GUIPopupRace* popup) { popup->OnHide(saved); }); });
        });
    });
}

void GUIPopupRace::Info() {
    // The action travels along the whole detour: this popup closes, the info popup opens, and when
    // that one hides the race popup is shown again with the action attached. It then runs at the
    // final close.
    Action saved = TakeHide();
    ClosePopup([saved] {
        GUIPopup::Show<GUIPopupInfoRace>([saved](GUIPopupInfoRace* info) {
            info->OnHide([saved] { GUIPopup::Show<GUIPopupRace>([saved](GUIPopupRace* popup) { popup->OnHide(saved); }); });
        });
    });
}

// Moves the duty to run the action to the caller, who must either call it or attach it to a popup
// shown later.
GUIPopupRace::Action GUIPopupRace::TakeHide() {
    Action saved = CallbackHide();
    OnHide(nullptr);
    return saved;
}

void GUIPopupRace::Subscribe() {
    // Lets a second show without a hide between start from an empty list, so that one tap does not
    // run an action twice.
    Unsubscribe();
    Vantor::Ref<GUIPopupRace> self(this);
    // Adds one handler and records the button, event and handle that Unsubscribe needs; a button
    // missing from the scene is skipped. The raw this is used only during Subscribe, while the
    // stored handler goes through self.
    const auto on = [this, self](const Vantor::Ref<GUIButton>& button, GUIButton::PointerEvent GUIButton::*event,
                                 void (GUIPopupRace::*action)()) {
        GUIButton* at = button.get();
        if (at == nullptr) return;
        buttonHandles.push_back({button, event, (at->*event).Add([self, action](Vantor::PointerEventData*) {
                                     if (GUIPopupRace* popup = self.get()) (popup->*action)();
                                 })});
    };
    on(buttonFreeBegin, &GUIButton::OnClick, &GUIPopupRace::JoinFree);
    on(buttonBuyBegin, &GUIButton::OnClick, &GUIPopupRace::JoinBank);
    on(buttonBuyBegin, &GUIButton::NonClick, &GUIPopupRace::JoinBankRefused);
    on(buttonProgress, &GUIButton::OnClick, &GUIPopupRace::Play);
    on(buttonReward, &GUIButton::OnClick, &GUIPopupRace::Claim);
    on(buttonInfo, &GUIButton::OnClick, &GUIPopupRace::Info);
    // The ad button's events take no pointer data and so have another type, which is why they are
    // kept in adHandles.
    if (GUIButtonAd* ad = buttonAdBegin.get()) {
        for (auto [event, action] : {std::pair{&GUIButtonAd::OnClick, &GUIPopupRace::JoinAd},
                                     std::pair{&GUIButtonAd::NonDown, &GUIPopupRace::JoinAdRefused}})
            adHandles.push_back({buttonAdBegin, event, (ad->*event).Add([self, action = action] {
                                     if (GUIPopupRace* popup = self.get()) (popup->*action)();
                                 })});
    }
    const auto setup = [self](ProfileRace* race) {
        if (GUIPopupRace* popup = self.get()) {
            popup->Setup(race);
            popup->Gifts(race);
        }
    };
    for (ProfileRace::RaceEvent* event : {&ProfileRace::OnBoardTimeBegin, &ProfileRace::OnBoardTimeEnd, &ProfileRace::OnBoardClose})
        raceHandles.emplace_back(event, event->Add(setup));
    // A tick rewrites just the timer text instead of the whole popup. The time left is read at
    // once into left, so the formatter does not hold on to the race.
    raceHandles.emplace_back(&ProfileRace::OnBoardTimeUpdate, ProfileRace::OnBoardTimeUpdate.Add([self](ProfileRace* race) {
        GUIPopupRace* popup = self.get();
        if (popup == nullptr) return;
        GUIFormattedText::Write(popup->textTimer.get(),
                                [left = race->TimeLeft()] { return FormatUtils::Format4DigitTimer(left, true, false); });
    }));
    raceHandles.emplace_back(&ProfileRace::OnUsersUpdate, ProfileRace::OnUsersUpdate.Add([self](ProfileRace* race) {
        if (GUIPopupRace* popup = self.get()) popup->Setup(race);
    }));
    // The bank event brings no race, so the current one is looked up; Setup accepts null.
    bankHandle = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue, MoneyValue) {
        if (GUIPopupRace* popup = self.get()) popup->Setup(Race());
    });
}

void GUIPopupRace::Unsubscribe() {
    // Handlers on a destroyed button are skipped. The race and bank events do not belong to this
    // popup and outlive it, so their handles have to be removed here.
    for (auto& [button, event, handle] : buttonHandles)
        if (GUIButton* at = button.get(); at != nullptr && handle.Valid()) (at->*event).Remove(handle);
    buttonHandles.clear();
    for (auto& [button, event, handle] : adHandles)
        if (GUIButtonAd* at = button.get(); at != nullptr && handle.Valid()) (at->*event).Remove(handle);
    adHandles.clear();
    for (auto& [event, handle] : raceHandles) event->Remove(handle);
    raceHandles.clear();
    if (bankHandle.Valid()) IProfileBank::OnValueChange().Remove(bankHandle);
    bankHandle = {};
}
