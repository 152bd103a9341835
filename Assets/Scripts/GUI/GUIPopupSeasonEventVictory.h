/*
 * Declares the season's end popup, whose bank and reward values are kept as a snapshot taken at
 * show time, so the count can be played after the payment.
 */
#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileSeason;

// The season's end: the board reward of the player's place, claimed and paid as the popup
// shows, with the bank and the player's row; Next counts the reward into the bank, then closes.
class GUIPopupSeasonEventVictory : public GUIAbstractPopup<GUIPopupSeasonEventVictory> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonNext;
    Vantor::Ref<GUIMoney> guiBankCoins, guiBankTickets;
    Vantor::Ref<GUIRewardValue> guiRewardValue;
    Vantor::Ref<GUILeaderboardSeasonItem> guiLeader;
    // Set by Prepare and not owned: it must stay valid while the popup is shown, since Next and
    // Setup test it only for null.
    ProfileSeason* season = nullptr;
    // The balance before the claim and the amount won; their sum is where the counters end.
    Quorvik::Engine::CostValue valueBank, valueReward;
    // Place and row data of the player; two null pointers mean there is no row to show.
    Quorvik::Engine::ScoreBoard::Leader leader{0, nullptr, nullptr};

    GUIPopupSeasonEventVictory() = default;
    // A copy takes the widgets only. Season, amounts, row and subscription start empty, so it
    // cannot remove the source's handler.
    GUIPopupSeasonEventVictory(const GUIPopupSeasonEventVictory& other)
        : GUIAbstractPopup(other), buttonNext(other.buttonNext), guiBankCoins(other.guiBankCoins),
          guiBankTickets(other.guiBankTickets), guiRewardValue(other.guiRewardValue), guiLeader(other.guiLeader) {}
    ~GUIPopupSeasonEventVictory() override;

    void Prepare(ProfileSeason* value);
    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void Setup(ProfileSeason* value);
    static Quorvik::Engine::CostValue BankValue();
    void SequenceReward(Action callback);
    void ButtonNext_OnClick();

private:
    void Unsubscribe();
    Vantor::EventHandle nextHandle;
    // The button nextHandle belongs to; the two are only meaningful together.
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};
