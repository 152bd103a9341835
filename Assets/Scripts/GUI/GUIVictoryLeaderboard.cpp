/*
 * Maps a window of league rows around the player and moves that window when the player's place
 * changes. Prepare sets rows and window at once; SequenceUpdateVictory rebuilds the rows and then
 * works through a chain of waits, each met by an animation event or by its time-out in
 * OnEventUpdate, until Finish calls the callback. `ptrPlayer` is the window's position: scroll
 * events shift it by one and UpdateItems redraws from it. Both entries start with Cut, which ends
 * a running climb, and the counter in `sequence` makes steps left over from an ended climb do
 * nothing.
 */
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

// The members are listed by hand because the others must not be copied: a shared `sequence` would
// let one board cancel the other's steps, and copied waits would call into the board they were
// made for.
GUIVictoryLeaderboard::GUIVictoryLeaderboard(const GUIVictoryLeaderboard& other)
    : GUIBehaviour(other),
      animatorScroll(other.animatorScroll),
      animationScroll(other.animationScroll),
      animationScrollDirection(other.animationScrollDirection),
      animationScrollSpeedMultiplier(other.animationScrollSpeedMultiplier),
      animationScrollPlayerScale(other.animationScrollPlayerScale),
      animatorScrollEvent(other.animatorScrollEvent),
      animatorScrollEventOnItemUp(other.animatorScrollEventOnItemUp),
      animatorScrollEventOnItemDown(other.animatorScrollEventOnItemDown),
      animatorScrollPlayerEventOnScaledUp(other.animatorScrollPlayerEventOnScaledUp),
      animatorScrollPlayerEventOnScaledDown(other.animatorScrollPlayerEventOnScaledDown),
      curveScrollSlowDiffThreshold(other.curveScrollSlowDiffThreshold),
      curveScrollSpeedSlow(other.curveScrollSpeedSlow),
      curveScrollSpeedFast(other.curveScrollSpeedFast),
      animatorPlayer(other.animatorPlayer),
      animationPlayerScale(other.animationPlayerScale),
      animatorPlayerEvent(other.animatorPlayerEvent),
      animatorPlayerEventOnScaledUp(other.animatorPlayerEventOnScaledUp),
      animatorPlayerEventOnScaledDown(other.animatorPlayerEventOnScaledDown),
      playerItem(other.playerItem),
      leaderboardItems(other.leaderboardItems),
      centerItemIndex(other.centerItemIndex) {}

// The relays may outlive this board, so its handlers are taken off them here.
GUIVictoryLeaderboard::~GUIVictoryLeaderboard() { Unsubscribe(); }

// Turns the board into rows and dividers with one running index. The player's row takes an index
// too but goes to `playerSetup` instead of `setups`. With up 3, down 8 and the player fifth among
// ten distinct places, places 1 to 3 get 0 to 2, the rank-up divider 3, place 4 gets 4 and the
// player 5, while `setups[5]` is place 6.
void GUIVictoryLeaderboard::UpdateSetups(ScoreBoard& scoreBoard, const std::string& playerId, LeagueType league) {
    setups.clear();
    playerSetup = ItemSetup();
    hasPlayer = false;
    const int32_t up = LeaderboardSettings::LeagueUp();
    const int32_t down = LeaderboardSettings::LeagueDown();
    // The flags limit each divider to one, even if several users share its place. The legend
    // league has nothing above it and the bronze league nothing below, so they start without that
    // divider.
    bool upPending = league != LeagueType::Legend;
    bool downPending = league != LeagueType::Bronze;
    int32_t index = 0;
    const auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    VehicleType vehicle{};
    const bool vehicleReward = section != nullptr && section->HasVehicleReward(league, vehicle);
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    const auto addUser = [&](int32_t place, const ScoreBoardReward::Ref& reward, const ScoreBoardUser::Ref& user) {
        const bool isPlayer = user && user->Uid() == playerId;
        const bool isRankUp = !isPlayer && place <= up && league != LeagueType::Legend;
        const bool isRankDown = !isPlayer && place >= down && league != LeagueType::Bronze;
        const bool isVehicle = place <= 3 && vehicleReward;
        // The player's name is read from the profile when there is one, not from the board. A
        // place without a user gets an empty name.
        const std::string name = isPlayer && player != nullptr ? player->PlayerName() : user ? user->Uname() : std::string();
        ItemSetup setup = ItemSetup::NewUser(index++, place, name, user, reward, isPlayer, isRankUp, isRankDown, isVehicle, vehicle);
        if (isPlayer) {
            playerSetup = std::move(setup);
            hasPlayer = true;
        } else {
            setups.push_back(std::move(setup));
        }
    };
    for (const auto& [place, reward, user] : scoreBoard.Leaders()) {
        // The rank-up divider follows the last place that rises, while the rank-down divider below
        // precedes the first place that falls. The `continue` keeps this row from being added a
        // second time.
        if (upPending && place == up) {
            addUser(place, reward, user);
            setups.push_back(ItemSetup::NewRankUp(index++));
            upPending = false;
            continue;
        }
        if (downPending && place == down) {
            setups.push_back(ItemSetup::NewRankDown(index++));
            downPending = false;
        }
        addUser(place, reward, user);
    }
}

void GUIVictoryLeaderboard::UpdateItems() {
    for (std::size_t i = 0; i < leaderboardItems.size(); ++i) {
        GUILeaderboardItem* item = leaderboardItems[i].get();
        if (item == nullptr) continue;
        // The player's row is missing from `setups`, so the item at the center shows the row just
        // below the player. With the center at 3 and `ptrPlayer` at 5, item 2 shows `setups[4]`,
        // the row above the player, and item 3 shows `setups[5]`, the row below. Positions outside
        // the list hide their item.
        const int64_t at = static_cast<int64_t>(i) + ptrPlayer - centerItemIndex;
        const bool shown = at >= 0 && at < static_cast<int64_t>(setups.size());
        if (shown) item->Setup(setups[static_cast<std::size_t>(at)]);
        if (item->sceneObject()->activeSelf() != shown) item->sceneObject()->SetActive(shown);
    }
}

void GUIVictoryLeaderboard::Prepare(const std::shared_ptr<ScoreBoard>& scoreBoard, LeagueType currentLeague) {
    Cut();
    // A null board ends a running climb but leaves the rows as they were.
    if (!scoreBoard) return;
    UpdateSetups(*scoreBoard, scoreBoard->Player(), currentLeague);
    // Begin, position and target start out equal, so nothing is left to scroll. A later climb
    // takes this position as its start and this begin as the zero point of its speed curve.
    ptrPlayer = ptrPlayerBegin = ptrPlayerTarget = hasPlayer ? playerSetup.index : 0;
    if (GUILeaderboardItem* item = playerItem.get()) {
        if (item->sceneObject()->activeSelf() != hasPlayer) item->sceneObject()->SetActive(hasPlayer);
        if (hasPlayer) item->Setup(playerSetup);
    }
    UpdateItems();
    animationScrollPlayerScale.SetBool(animatorScroll.get(), true);
    ++revision;
}

// Rebuilds the rows for the new board at once but leaves `ptrPlayer` at the old position, which
// gives the scroll its distance. Prepare should have run before, as the old rank and position come
// from it. A null board calls the callback straight away.
void GUIVictoryLeaderboard::SequenceUpdateVictory(const std::shared_ptr<ScoreBoard>& scoreBoard, LeagueType currentLeague,
                                                  GUIRewardValue* rewardValue, Action callback) {
    Cut();
    if (!scoreBoard) {
        if (callback) callback();
        return;
    }
    // An empty callback is replaced by one that does nothing, because a set `sequenceCallback` is
    // what marks a climb as running for Cut and InSequence.
    sequenceCallback = callback ? std::move(callback) : Action([] {});
    // Raised before the first Step is made, so that the steps below capture the number of this
    // climb.
    ++*sequence;
    // Must be read before UpdateSetups overwrites `playerSetup`.
    const int32_t oldRank = playerSetup.rank;
    UpdateSetups(*scoreBoard, scoreBoard->Player(), currentLeague);
    // A board without the player has no climb to show.
    if (!hasPlayer) return Finish();
    const int32_t newRank = playerSetup.rank;
    ptrPlayerTarget = playerSetup.index;
    const bool rankChanged = oldRank != newRank;
    UpdateItems();
    if (rankChanged) {
        // This wait has no action and holds no step back. It is dropped with the others once the
        // window stands at its target, or by its time-out.
        onScrollAnimationEvent.push_back(
            {[this](const std::string& s) { return s == animatorScrollPlayerEventOnScaledDown; }, [] {}, 0.0f, false});
        animationScrollPlayerScale.SetBool(animatorScroll.get(), false);
    }
    // Kept as a reference that can turn null, since the reward widget may be gone when the row has
    // risen.
    Vantor::Ref<GUIRewardValue> reward(rewardValue);
    // The steps are nested so that each starts the next: the raised row takes its new setup, then
    // the list scrolls, then the row is lowered, and its scaled-down event redraws the items and
    // finishes. Each is wrapped in Step, because the row may call back after the climb was cut.
    onPlayerAnimationEvent.push_back(
        {[this](const std::string& s) { return s == animatorPlayerEventOnScaledUp; },
         Step([this, reward, oldRank, newRank, rankChanged] {
             Action scroll = Step([this, oldRank, newRank, rankChanged] {
                 AnimationScroll(oldRank, newRank, Step([this, rankChanged] {
                     if (rankChanged) animationScrollPlayerScale.SetBool(animatorScroll.get(), true);
                     onPlayerAnimationEvent.push_back({[this](const std::string& s) { return s == animatorPlayerEventOnScaledDown; },
                                                       Step([this] {
                                                           UpdateItems();
                                                           Finish();
                                                       }),
                                                       0.0f, false});
                     animationPlayerScale.SetBool(animatorPlayer.get(), false);
                 }));
             });
             if (GUILeaderboardItem* item = playerItem.get()) item->UpdateSetup(reward.get(), playerSetup, std::move(scroll));
             else scroll();
         }),
         0.0f, false});
    // The animator is started after its wait is listed, so the event cannot arrive before
    // something listens for it. The scale-down inside the chain keeps the same order.
    animationPlayerScale.SetBool(animatorPlayer.get(), true);
}

void GUIVictoryLeaderboard::AnimationScroll(int32_t oldRank, int32_t newRank, Action next) {
    // A window already at its target has nothing to scroll, whatever the places say.
    if (oldRank == newRank || ptrPlayer == ptrPlayerTarget) {
        // Equal places do not guarantee equal indexes, so the window is put on the target here
        // too.
        ptrPlayer = ptrPlayerTarget;
        animationScroll.SetBool(animatorScroll.get(), false);
        if (next) next();
        return;
    }
    // With the default threshold of 7, a move from place 20 to 14 is 6 places and takes the slow
    // curve, while 20 to 13 is 7 and takes the fast one.
    multiplierCore = std::abs(oldRank - newRank) < curveScrollSlowDiffThreshold ? multiplierCoreDefault : multiplierCoreFast;
    // Place numbers grow downwards: from 9 to 5 the direction is 0 and the window index is
    // expected to fall, from 5 to 9 it is 1 and the index rises.
    scrollDirection = oldRank < newRank ? 1 : 0;
    isScrolling = true;
    SpeedFactor();
    // Either item event may complete this wait, because OnScrollEvent looks at the waits only
    // after the window has reached its target. The final `true` marks it as the scroll's own wait
    // for TimeOut.
    onScrollAnimationEvent.push_back({[this](const std::string& s) {
                                          return s == animatorScrollEventOnItemUp || s == animatorScrollEventOnItemDown;
                                      },
                                      [this, next = std::move(next)] {
                                          isScrolling = false;
                                          if (next) next();
                                      },
                                      0.0f, true});
    animationScroll.SetBool(animatorScroll.get(), true);
    animationScrollDirection.SetInt(animatorScroll.get(), scrollDirection);
}

void GUIVictoryLeaderboard::SpeedFactor() {
    // Without a curve the list scrolls at normal speed.
    if (!multiplierCore) {
        animationScrollSpeedMultiplier.SetFloat(animatorScroll.get(), 1.0f);
        return;
    }
    const int32_t span = ptrPlayerTarget - ptrPlayerBegin;
    // Signs cancel when the index falls: begin 8, target 4 and position 6 give -2 / -4 = 0.5. A
    // zero span counts as complete, which also avoids dividing by zero.
    const float progress = span == 0 ? 1.0f : static_cast<float>(ptrPlayer - ptrPlayerBegin) / static_cast<float>(span);
    multiplierCore->Sample(PercentValue(progress),
                           scrollDirection == 1 ? AbstractCurve::Direction::Forward : AbstractCurve::Direction::Backward);
    animationScrollSpeedMultiplier.SetFloat(animatorScroll.get(), multiplierCore->Playback().value.value);
}

void GUIVictoryLeaderboard::OnScrollEvent(const std::string& text) {
    // Any text from the relay resets the idle time, so the time-out measures silence and not the
    // length of the scroll.
    for (Wait& wait : onScrollAnimationEvent) wait.idle = 0.0f;
    if (text == animatorScrollEventOnItemDown) --ptrPlayer;
    else if (text == animatorScrollEventOnItemUp) ++ptrPlayer;
    // Events past the target (a clip that overshoots) stop at it.
    if (isScrolling && (scrollDirection == 1 ? ptrPlayer > ptrPlayerTarget : ptrPlayer < ptrPlayerTarget)) ptrPlayer = ptrPlayerTarget;
    UpdateItems();
    if (isScrolling) SpeedFactor();
    // Short of the target the waits stay listed, and the next item event moves the window on.
    if (ptrPlayer != ptrPlayerTarget) return;
    animationScroll.SetBool(animatorScroll.get(), false);
    // The list is emptied before any step runs, since a step can add waits or clear the list.
    // Waits that do not match this text are dropped as well.
    const std::vector<Wait> waits = std::exchange(onScrollAnimationEvent, {});
    for (const Wait& wait : waits)
        if (wait.matches(text) && wait.next) wait.next();
}

void GUIVictoryLeaderboard::OnPlayerEvent(const std::string& text) {
    // A wait keeps waiting through another text: only its own event (or its time-out) moves it on.
    std::vector<Wait> matched;
    // Matches are moved out first and run afterwards, because a step may push a new wait into this
    // same vector and invalidate the iterator.
    for (auto it = onPlayerAnimationEvent.begin(); it != onPlayerAnimationEvent.end();) {
        it->idle = 0.0f;
        if (it->matches(text)) {
            matched.push_back(std::move(*it));
            it = onPlayerAnimationEvent.erase(it);
        } else {
            ++it;
        }
    }
    for (const Wait& wait : matched)
        if (wait.next) wait.next();
}

void GUIVictoryLeaderboard::TimeOut(std::vector<Wait>& waits, const char* relay, float unscaledDeltaTime) {
    std::vector<Wait> due;
    for (auto it = waits.begin(); it != waits.end();) {
        // Idle time adds up over frames: at 0.5 s a frame without events, the sixth frame reaches
        // 3.0 and the wait is due.
        it->idle += unscaledDeltaTime;
        if (it->idle >= WaitTimeout) {
            due.push_back(std::move(*it));
            it = waits.erase(it);
        } else {
            ++it;
        }
    }
    for (const Wait& wait : due) {
        if (auto* log = Dev::Log())
            log->Warning(Sender, std::string("Check logic, no animation event of <") + relay + "> for 3 s: the step goes on");
        if (wait.scroll) {
            // The window jumps to its end before the next step runs, so the row is lowered over
            // the right neighbors.
            ptrPlayer = ptrPlayerTarget;
            UpdateItems();
            animationScroll.SetBool(animatorScroll.get(), false);
        }
        if (wait.next) wait.next();
    }
}

void GUIVictoryLeaderboard::OnEventUpdate(float, float unscaledDeltaTime) {
    if (!onScrollAnimationEvent.empty()) TimeOut(onScrollAnimationEvent, "animatorScrollEvent", unscaledDeltaTime);
    if (!onPlayerAnimationEvent.empty()) TimeOut(onPlayerAnimationEvent, "animatorPlayerEvent", unscaledDeltaTime);
}

// Binds an action to the current climb. The first climb raises the counter to 1 and its steps keep
// 1; Finish makes it 2, and those steps then do nothing. The weak pointer covers a destroyed
// board: the lock fails before `next` can touch it.
GUIVictoryLeaderboard::Action GUIVictoryLeaderboard::Step(Action next) {
    std::weak_ptr<int32_t> weak = sequence;
    const int32_t token = *sequence;
    return [weak, token, next = std::move(next)] {
        auto live = weak.lock();
        if (!live || *live != token) return;
        if (next) next();
    };
}

void GUIVictoryLeaderboard::Finish() {
    isScrolling = false;
    ++*sequence;
    ++revision;
    // The callback is taken out before it is called, so it runs once and may itself start a new
    // climb without Cut finding the old one still open.
    if (Action callback = std::exchange(sequenceCallback, nullptr)) callback();
}

// Clears the waits and, if a climb is running, ends it through Finish, so its caller still gets
// the callback. The window stays where it was.
void GUIVictoryLeaderboard::Cut() {
    onScrollAnimationEvent.clear();
    onPlayerAnimationEvent.clear();
    if (!sequenceCallback) return;
    animationScroll.SetBool(animatorScroll.get(), false);
    Finish();
}

GUIBehaviour::Event GUIVictoryLeaderboard::OnLifecycleAwake() {
    // Update is requested so that OnEventUpdate can count the time-outs.
    return GUIBehaviour::OnLifecycleAwake() | Event::Update | Event::LateUpdate;
}

void GUIVictoryLeaderboard::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    if (refresh) Subscribe();
    // A curve that is not set leaves its player null, and SpeedFactor then falls back to normal
    // speed. None is in use until a scroll picks one.
    multiplierCoreDefault = curveScrollSpeedSlow ? curveScrollSpeedSlow->NewCore(this) : nullptr;
    multiplierCoreFast = curveScrollSpeedFast ? curveScrollSpeedFast->NewCore(this) : nullptr;
    multiplierCore = nullptr;
}

void GUIVictoryLeaderboard::OnLifecycleDisable(bool refresh) {
    // The climb is cut before the handlers are removed, so its caller is not left waiting for
    // events that no longer reach this board.
    Cut();
    if (refresh) Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIVictoryLeaderboard::Subscribe() {
    // Removing first keeps a repeated call from adding a second handler, which would move the
    // window two rows per event.
    Unsubscribe();
    Vantor::Ref<GUIVictoryLeaderboard> self(this);
    if (AnimationEventProxy* relay = animatorScrollEvent.get()) {
        // Remembers the relay actually used, because the public field may point to another one by
        // the time of Unsubscribe.
        scrollSubscribed = Vantor::Ref<AnimationEventProxy>(relay);
        scrollHandle = relay->OnProxyEvent.Add([self](AnimationEventProxy*, const Vantor::AnimationEvent& event) {
            if (GUIVictoryLeaderboard* live = self.get()) live->OnScrollEvent(event.stringParameter);
        });
    }
    if (AnimationEventProxy* relay = animatorPlayerEvent.get()) {
        playerSubscribed = Vantor::Ref<AnimationEventProxy>(relay);
        playerHandle = relay->OnProxyEvent.Add([self](AnimationEventProxy*, const Vantor::AnimationEvent& event) {
            if (GUIVictoryLeaderboard* live = self.get()) live->OnPlayerEvent(event.stringParameter);
        });
    }
}

// Works on the remembered relays and skips one that is gone. Handles and references are reset, so
// a second call finds nothing to remove.
void GUIVictoryLeaderboard::Unsubscribe() {
    if (AnimationEventProxy* relay = scrollSubscribed.get(); relay != nullptr && scrollHandle.Valid())
        relay->OnProxyEvent.Remove(scrollHandle);
    if (AnimationEventProxy* relay = playerSubscribed.get(); relay != nullptr && playerHandle.Valid())
        relay->OnProxyEvent.Remove(playerHandle);
    scrollSubscribed.reset();
    playerSubscribed.reset();
    scrollHandle = {};
    playerHandle = {};
}
