/*
 * Closes the finished season board, pays its reward and then plays the payment as a count.
 * ShowPopup notes the bank, closes the board and claims, so the money is already paid before Next
 * is pressed; SequenceReward only moves the counters from the noted bank to bank plus reward.
 * Setup draws the current fields, or zeros when given null. The Next handler is attached after the
 * base show reports back and removed when hiding starts.
 */
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/CallbackJoint.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
// Picks one currency out of a cost by the name of its enum value, giving a value a single counter
// can show.
MoneyValue Amount(const CostValue& cost, MoneyType type) {
    return MoneyValue::New(type, cost[EnumUtils::Name(type)].Precision());
}
}  // namespace

GUIPopupSeasonEventVictory::~GUIPopupSeasonEventVictory() { Unsubscribe(); }

// Removes the handler from the button it was added to, which is remembered apart from buttonNext.
// Calling it with nothing subscribed does nothing.
void GUIPopupSeasonEventVictory::Unsubscribe() {
    if (GUIButton* at = subscribed.get()) at->OnClick.Remove(nextHandle);
    subscribed = Vantor::Ref<GUIButton>();
}

// Without the flow controller the bank reads as an empty cost.
CostValue GUIPopupSeasonEventVictory::BankValue() {
    const GUIProfileLayer* flow = GUIProfileLayer::Instance();
    return flow ? flow->BankValue() : CostValue();
}

// Must come before ShowPopup, which claims for the season stored here.
void GUIPopupSeasonEventVictory::Prepare(ProfileSeason* value) {
    season = value;
    Setup(value);
}

void GUIPopupSeasonEventVictory::ShowPopup(Action callback) {
    // Read before the claim below, so the counters start at the old balance. With 100 coins in the
    // bank and a reward of 50, the popup opens at 100 and counts to 150.
    valueBank = BankValue();
    valueReward = CostValue();
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    // Without the flow controller nothing could pay the reward, so the board stays unclaimed.
    if (season != nullptr && flow != nullptr) {
        // The player's row is taken before this method closes the board, and Setup below draws it.
        season->PlayerLeader(leader);
        season->CheckBoardFinish();
        // CloseBoard fills valueReward and its result decides the payment. When it returns false,
        // nothing is claimed.
        if (season->CloseBoard(valueReward)) flow->ClaimReward(valueReward, ::AnalyticsManager::EventGainSeasonVictory(), false);
    }
    Setup(season);
    Vantor::Ref<GUIPopupSeasonEventVictory> self(this);
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupSeasonEventVictory* popup = self.get()) {
            // Drops a handler left from an earlier show, so one click does not run Next twice.
            popup->Unsubscribe();
            if (GUIButton* next = popup->buttonNext.get()) {
                popup->nextHandle = next->OnClick.Add([self](Vantor::PointerEventData*) {
                    if (GUIPopupSeasonEventVictory* live = self.get()) live->ButtonNext_OnClick();
                });
                popup->subscribed = popup->buttonNext;
            }
        }
        if (callback) callback();
    });
}

void GUIPopupSeasonEventVictory::HidePopup(Action callback) {
    Unsubscribe();
    Vantor::Ref<GUIPopupSeasonEventVictory> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupSeasonEventVictory* popup = self.get()) {
            // The row is emptied with the widgets, so a later Prepare does not draw the previous
            // season's player.
            popup->leader = {0, nullptr, nullptr};
            popup->Setup(nullptr);
        }
        if (callback) callback();
    });
}

void GUIPopupSeasonEventVictory::Setup(ProfileSeason* value) {
    if (value == nullptr) {
        if (GUIMoney* coins = guiBankCoins.get()) coins->UpdateValue(MoneyValue::New(MoneyType::Coins, 0), true, nullptr);
        if (GUIMoney* tickets = guiBankTickets.get()) tickets->UpdateValue(MoneyValue::New(MoneyType::Tickets, 0), true, nullptr);
        if (GUIRewardValue* reward = guiRewardValue.get()) reward->UpdateMoney(CostValue(), true, nullptr);
        GUIExtensions::GuiSetActive(guiLeader.get(), false);
        return;
    }
    if (GUIMoney* coins = guiBankCoins.get()) coins->UpdateValue(Amount(valueBank, MoneyType::Coins), true, nullptr);
    if (GUIMoney* tickets = guiBankTickets.get()) tickets->UpdateValue(Amount(valueBank, MoneyType::Tickets), true, nullptr);
    if (GUIRewardValue* reward = guiRewardValue.get()) reward->UpdateMoney(valueReward, true, nullptr);
    // Both pointers of the leader are needed to draw the row; the reset value holds two nulls and
    // hides it.
    const bool shown = std::get<1>(leader) && std::get<2>(leader);
    GUIExtensions::GuiSetActive(guiLeader.get(), shown);
    if (shown) guiLeader->Prepare(leader, true);
}

void GUIPopupSeasonEventVictory::ButtonNext_OnClick() {
    // With no reward there is nothing to count, so Next closes directly.
    if (season == nullptr || valueReward.IsEmpty()) {
        ClosePopup(nullptr);
        return;
    }
    // The button goes away for the length of the count, so a second click cannot start another
    // one.
    if (GUIButton* next = buttonNext.get()) next->sceneObject()->SetActive(false);
    Vantor::Ref<GUIPopupSeasonEventVictory> self(this);
    SequenceReward([self] {
        if (GUIPopupSeasonEventVictory* popup = self.get()) popup->ClosePopup(nullptr);
    });
}

void GUIPopupSeasonEventVictory::SequenceReward(Action callback) {
    // Computed from the noted values rather than the live bank, which already holds the reward;
    // adding to that would count it twice.
    const CostValue total = valueBank + valueReward;
    if (GUIMoney* coins = guiBankCoins.get()) coins->UpdateValue(Amount(total, MoneyType::Coins), false, nullptr);
    if (GUIMoney* tickets = guiBankTickets.get()) tickets->UpdateValue(Amount(total, MoneyType::Tickets), false, nullptr);
    // The close waits for both currencies, so each action must call done exactly once, either
    // through the effect or directly.
    CallbackJoint joint;
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) {
        Vantor::Ref<GUIRewardValue> held = guiRewardValue;
        joint.Action([held, type](CallbackValue::Done done) {
            // An effect that cannot play (its widget put away) lets the count end all the same.
            GUIRewardValue* reward = held.get();
            if (reward != nullptr && reward->sceneObject()->activeInHierarchy()) reward->PlayRewardEffect(type, nullptr, done, true);
            else done();
        });
    }
    joint.Fire(std::move(callback));
}
