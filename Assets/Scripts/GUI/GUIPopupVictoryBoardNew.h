#pragma once

#include "Assets/Scripts/GUI/GUIPopupVictoryReward.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

class GUILeaderboardLeagueHeader;
class GUIRewardValue;
class GUIVictoryLeaderboard;
class ProfileLeaderboard;
namespace Gui::Elements::Leaderboard {
class GUILeaderboardLeagueVehicle;
}

// The usual victory popup: the reward part with the league standings (or the character) and
// the player-profile feature button. After the fly-ins the standings play their update.
class GUIPopupVictoryBoardNew : public GUIPopupVictoryReward<GUIPopupVictoryBoardNew> {
public:
    static constexpr const char* Sender = "GUIPopupVictoryBoardNew";

    GUIPopupVictoryBoardNew() = default;
    // A copy keeps the scene data; the victory, its callbacks, timers and subscriptions start over.
    GUIPopupVictoryBoardNew(const GUIPopupVictoryBoardNew& other);
    GUIPopupVictoryBoardNew& operator=(const GUIPopupVictoryBoardNew&) = delete;

    Vantor::Ref<Vantor::RectTransform> contentLeaderboard;
    Vantor::Ref<Vantor::RectTransform> contentCharacter;
    // The player-profile feature button, shown only while that feature is open and available.
    Vantor::Ref<Vantor::RectTransform> featureProfileButton;
    Vantor::Ref<GUILeaderboardLeagueHeader> leaderboardHeader;
    Vantor::Ref<GUIVictoryLeaderboard> leaderboard;
    // The model of the vehicle the current league offers, beside the standings.
    Vantor::Ref<Gui::Elements::Leaderboard::GUILeaderboardLeagueVehicle> leaderboardVehicle;

    void SetupProfile();
    void SequenceLeaderboard(GUIRewardValue* reward, Action callback) override;

protected:
    void ShowContent() override;

private:
    ProfileLeaderboard* profileLeaderboard = nullptr;
};
