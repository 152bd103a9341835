#pragma once

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileLeaderboard;

// The leaderboard tab: the league header with the time left and the current board's list. A
// board that can be claimed opens the reward popup once the screen is shown.
class GUIScreenLeaderboard : public GUIAbstractScreen<GUIScreenLeaderboard> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonInfo;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonPlay;
    Vantor::Ref<Vantor::RectTransform> leaderBoardRoot;
    Vantor::Ref<GUILeaderBoard> leaderBoard;
    Vantor::Ref<GUILeaderboardLeagueHeader> leaderboardHeader;

    GUIScreenLeaderboard() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIScreenLeaderboard(const GUIScreenLeaderboard& other);
    ~GUIScreenLeaderboard() override;

    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;
    void Setup(ProfileLeaderboard* leaderboard);

private:
    void ButtonInfo_OnClick();
    void ButtonPlay_OnClick();
    void Unsubscribe();

    Vantor::EventHandle handleInfo, handlePlay, handleOpen;
};
