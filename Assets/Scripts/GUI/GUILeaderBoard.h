#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Frame/Routine.h"

// The scrolling list of a league board: its entries in place order, with the league-up divider
// after the promoting places and the league-down divider before the demoting ones. A floating
// copy of the player's row carries the score-gain animation.
class GUILeaderBoard : public Quorvik::Engine::GUIScroll {
public:
    using Action = std::function<void()>;

    // One shown row: a divider, or the entry at `entry` of the board's leaders.
    struct Slot {
        GUILeaderBoardItem::Kind kind = GUILeaderBoardItem::Kind::User;
        int32_t entry = 0;
    };

    GUILeaderBoard() = default;
    // A copy keeps the scene data; its board, rows and animation start over.
    GUILeaderBoard(const GUILeaderBoard& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderBoard>(*this); }

    int32_t upAnimation = Vantor::Animator::StringToHash("Up");
    int32_t downAnimation = Vantor::Animator::StringToHash("Down");
    float delayAfterUpParticles = 0.5f;
    float delayAfterUp1 = 0.5f;
    float delayAfterDown1 = 0.5f;
    float delayAfterDown2 = 0.5f;
    float delayAfterUp2 = 0.5f;
    float timeScroll = 2.0f;
    float timeShift = 0.3f;
    std::shared_ptr<Quorvik::Engine::ScoreBoard> currentBoard;
    Vantor::Ref<GUILeaderBoardItem> fakeItem;
    Vantor::Ref<GUILeaderBoardItem> scrollItem;

    // The rows of a board of `entries` users in a league: dividers only where the walk places
    // them, so every user row has its entry.
    static std::vector<Slot> Layout(int32_t entries, LeagueType league, int32_t up, int32_t down);

    // Fills the list from the board, then calls back (also without a board, once).
    void Prepare(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board, Action callback);
    // The score-gain animation of the player's row over frames; calls back once when done, at
    // once when there is nothing to animate, and when the list goes inactive meanwhile.
    void Reward(int64_t score, Action particles, Action callback);
    Vantor::RectTransform* PlayerRewards() const;
    bool Animating() const { return animating; }

protected:
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    static LeagueType League();
    // The rows from the board as Layout lays them out; the player's row becomes scrollItem.
    void Fill(Quorvik::Engine::ScoreBoard& board);
    Vantor::Routine RewardRoutine(int64_t score, Action particles);
    void Finish();
    void Stop();
    void PlaceFake(const GUILeaderBoardItem* at);

    bool animating = false;
    Action rewardCallback;
    Vantor::RoutineHandle routine;
};
