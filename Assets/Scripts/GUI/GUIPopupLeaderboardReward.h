#pragma once

#include <functional>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIVehicleReward.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// The finished league board: the final list, the league the player moves to, the place's money
// or the league's vehicle, and the claim, which the flow controller carries out.
class GUIPopupLeaderboardReward : public GUIAbstractPopup<GUIPopupLeaderboardReward> {
public:
    Vantor::Ref<::GUIMoney> guiBankCoins;
    Vantor::Ref<::GUIMoney> guiBankTickets;
    Vantor::Ref<GUIRewardValue> guiRewardValue;
    Vantor::Ref<GUIVehicleReward> guiVehicleReward;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClaim;
    Vantor::Ref<GUILeaderBoard> leaderBoard;
    Vantor::Ref<GUILeaderboardLeagueHeader> leagueHeader;
    Vantor::Ref<Vantor::RectTransform> textLeagueUp, textLeagueStay, textLeagueDown;

    GUIPopupLeaderboardReward() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIPopupLeaderboardReward(const GUIPopupLeaderboardReward& other);
    ~GUIPopupLeaderboardReward() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void ButtonClaim_OnClick();
    void ButtonClaim_NonClick();
    void UpdateBankValue(const Quorvik::Engine::CostValue& value, bool immediately, Action callback);
    // A claim started and the popup has not begun to hide.
    bool Claiming() const { return claiming; }

private:
    void UpdateLeague(LeagueType current, LeagueType next);
    void SetupReward();
    void SequenceReward(const Quorvik::Engine::CostValue& valueReward, Action callback);
    void Unsubscribe();

    Vantor::EventHandle handleClick, handleRefused;
    bool claiming = false;
};
