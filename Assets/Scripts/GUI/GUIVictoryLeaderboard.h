#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"
#include "Assets/Scripts/GUI/ItemSetup.h"
#include "Runtime/Engine/Components/AnimationEventProxy.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class GUIRewardValue;

// The league board around the player on the victory popup, and the player's climb on it: the
// player's row rises, takes its cups and new score, the list scrolls one row per animation event
// of its animator until the new place is under the row, and the row settles. Every wait for an
// animation event ends after `WaitTimeout` seconds of real time without an event of its relay,
// so a missing event never holds the popup.
class GUIVictoryLeaderboard : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* Sender = "GUIVictoryLeaderboard";
    static constexpr float WaitTimeout = 3.0f;

    GUIVictoryLeaderboard() = default;
    // A copy keeps the scene data; rows, waits and subscriptions start over.
    GUIVictoryLeaderboard(const GUIVictoryLeaderboard& other);
    ~GUIVictoryLeaderboard() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVictoryLeaderboard>(*this); }

    Vantor::Ref<Vantor::Animator> animatorScroll;
    Quorvik::Engine::AnimatorParameter animationScroll, animationScrollDirection, animationScrollSpeedMultiplier,
        animationScrollPlayerScale;
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> animatorScrollEvent;
    std::string animatorScrollEventOnItemUp, animatorScrollEventOnItemDown;
    std::string animatorScrollPlayerEventOnScaledUp, animatorScrollPlayerEventOnScaledDown;
    int32_t curveScrollSlowDiffThreshold = 7;
    std::shared_ptr<Quorvik::Engine::AbstractCurve> curveScrollSpeedSlow, curveScrollSpeedFast;
    Vantor::Ref<Vantor::Animator> animatorPlayer;
    Quorvik::Engine::AnimatorParameter animationPlayerScale;
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> animatorPlayerEvent;
    std::string animatorPlayerEventOnScaledUp, animatorPlayerEventOnScaledDown;
    Vantor::Ref<GUILeaderboardItem> playerItem;
    std::vector<Vantor::Ref<GUILeaderboardItem>> leaderboardItems;
    int32_t centerItemIndex = 0;

    virtual void Prepare(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& scoreBoard, LeagueType currentLeague);
    virtual void SequenceUpdateVictory(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& scoreBoard,
                                       LeagueType currentLeague, GUIRewardValue* rewardValue, Action callback);

    const std::vector<ItemSetup>& Setups() const { return setups; }
    const ItemSetup& PlayerSetup() const { return playerSetup; }
    bool HasPlayer() const { return hasPlayer; }
    int32_t PtrPlayer() const { return ptrPlayer; }
    int32_t PtrPlayerTarget() const { return ptrPlayerTarget; }
    bool IsScrolling() const { return isScrolling; }
    bool InSequence() const { return static_cast<bool>(sequenceCallback); }
    // The curve player in use: the slow one, the fast one or none.
    const std::shared_ptr<Quorvik::Engine::CurveCore>& MultiplierCore() const { return multiplierCore; }
    bool MultiplierFast() const { return multiplierCore != nullptr && multiplierCore == multiplierCoreFast; }
    // Counts each prepared excerpt and each ended climb, so a reader knows when to look again.
    int32_t Revision() const { return revision; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Wait {
        std::function<bool(const std::string&)> matches;
        Action next;
        float idle = 0.0f;
        bool scroll = false;  // the scroll's own wait: its time-out puts the window at the target
    };

    void UpdateSetups(Quorvik::Engine::ScoreBoard& scoreBoard, const std::string& playerId, LeagueType league);
    void UpdateItems();
    void AnimationScroll(int32_t oldRank, int32_t newRank, Action next);
    void SpeedFactor();
    void OnScrollEvent(const std::string& text);
    void OnPlayerEvent(const std::string& text);
    // A step of the running climb: dropped once the climb has ended or been cut.
    Action Step(Action next);
    void Finish();
    void Cut();
    void Subscribe();
    void Unsubscribe();
    // Waits that time out run on as if their event had come; a scroll jumps to its target.
    void TimeOut(std::vector<Wait>& waits, const char* relay, float unscaledDeltaTime);

    std::vector<ItemSetup> setups;
    ItemSetup playerSetup;
    bool hasPlayer = false;
    int32_t ptrPlayer = 0, ptrPlayerBegin = 0, ptrPlayerTarget = 0;
    std::vector<Wait> onScrollAnimationEvent, onPlayerAnimationEvent;
    std::shared_ptr<Quorvik::Engine::CurveCore> multiplierCoreDefault, multiplierCoreFast, multiplierCore;
    int32_t scrollDirection = 0;
    bool isScrolling = false;
    int32_t revision = 0;
    // The running climb's callback, taken once; the token tells its steps apart from a cut one's.
    Action sequenceCallback;
    std::shared_ptr<int32_t> sequence = std::make_shared<int32_t>(0);
    Vantor::EventHandle scrollHandle, playerHandle;
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> scrollSubscribed, playerSubscribed;
};
