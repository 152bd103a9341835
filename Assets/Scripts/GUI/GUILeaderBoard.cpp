/*
 * Turns a score board into scroll rows and plays the player's score gain on them. Prepare stores
 * the board and has Fill bind the slots that Layout yields, which also records the player's row in
 * scrollItem. Reward needs that row and the floating copy made at start; without either it just
 * calls back. Its coroutine swaps in a board with the raised score, scrolls to a better place if
 * there is one and fills the rows again. A run that ends or is stopped goes through Finish, which
 * releases the callback once.
 */
#include "Assets/Scripts/GUI/GUILeaderBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUILeaderBoardVehicleItem.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;
using Kind = GUILeaderBoardItem::Kind;

GUILeaderBoard::GUILeaderBoard(const GUILeaderBoard& other)
    : GUIScroll(other),
      upAnimation(other.upAnimation),
      downAnimation(other.downAnimation),
      delayAfterUpParticles(other.delayAfterUpParticles),
      delayAfterUp1(other.delayAfterUp1),
      delayAfterDown1(other.delayAfterDown1),
      delayAfterDown2(other.delayAfterDown2),
      delayAfterUp2(other.delayAfterUp2),
      timeScroll(other.timeScroll),
      timeShift(other.timeShift) {}

// Walks row indices while k counts the users placed so far. With 5 entries, up 2 and down 4 in a
// middle league the rows are users 0 and 1, the up divider, user 2, the down divider, users 3 and
// 4. A divider whose index lies past the last row is not placed, because the walk ends at the
// first index that has neither a divider nor a user.
std::vector<GUILeaderBoard::Slot> GUILeaderBoard::Layout(int32_t entries, LeagueType league, int32_t up, int32_t down) {
    std::vector<Slot> slots;
    // The up divider normally takes one index ahead of the down divider. Legend has none, so the
    // shift makes up for it: with down 4 the divider lands at index 3, still right before the
    // fourth place.
    const int32_t shift = league == LeagueType::Legend ? 1 : 0;
    bool upPlaced = false, downPlaced = false;
    int32_t k = 0;
    for (int32_t i = 0;; ++i) {
        if (!upPlaced && league != LeagueType::Legend && i == up) {
            upPlaced = true;
            slots.push_back({Kind::RankUp, k});
        } else if (!downPlaced && league != LeagueType::Bronze && down == i + shift) {
            downPlaced = true;
            slots.push_back({Kind::RankDown, k});
        } else if (k < entries) {
            slots.push_back({Kind::User, k++});
        } else {
            break;
        }
    }
    return slots;
}

LeagueType GUILeaderBoard::League() {
    const auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    return section ? section->currentLeague : LeagueType::Bronze;
}

void GUILeaderBoard::PlaceFake(const GUILeaderBoardItem* at) {
    GUILeaderBoardItem* fake = fakeItem.get();
    if (fake == nullptr || at == nullptr) return;
    fake->transform()->SetPosition(at->transform()->position());
}

// Rebinds every shown row from the board. scrollItem is cleared first, so a board without the
// player leaves it null; Reward then has nothing to animate and PlayerRewards falls back to the
// list's own rectangle.
void GUILeaderBoard::Fill(ScoreBoard& board) {
    scrollItem.reset();
    const auto& leaders = board.Leaders();
    const std::string& player = board.Player();
    const LeagueType league = League();
    const auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    const auto* garage = ::ProfileManager::Segment<ProfileGarage>();
    VehicleType vehicle{};
    bool offered = section != nullptr && garage != nullptr && section->HasVehicleReward(league, vehicle);
    if (offered) {
        ProfileGarageVehicle* owned = nullptr;
        // The vehicle is advertised only while the garage knows it and it is not open yet.
        offered = garage->TryGetVehicle(vehicle, owned) && owned != nullptr && !owned->IsOpen();
    }
    const std::vector<Slot> slots =
        Layout(static_cast<int32_t>(leaders.size()), league, LeaderboardSettings::LeagueUp(), LeaderboardSettings::LeagueDown());
    for (auto [index, row] : ShowItems<GUILeaderBoardItem>(static_cast<int32_t>(slots.size()))) {
        if (row == nullptr || index < 0 || index >= static_cast<int32_t>(slots.size())) continue;
        const Slot& slot = slots[static_cast<std::size_t>(index)];
        if (slot.kind == Kind::RankUp) {
            row->PrepareRankUp();
            continue;
        }
        if (slot.kind == Kind::RankDown) {
            row->PrepareRankDown();
            continue;
        }
        // slot.entry is a valid index here because Layout was given the size of this same list.
        const ScoreBoard::Leader& leader = leaders[static_cast<std::size_t>(slot.entry)];
        const bool isPlayer = std::get<2>(leader) && std::get<2>(leader)->Uid() == player;
        row->Prepare(leader, isPlayer);
        const int32_t place = std::get<0>(leader);
        // Only places 1 to 3 carry the vehicle, and only on rows of the vehicle type; other rows
        // keep what Prepare gave them.
        if (auto* vehicleRow = dynamic_cast<Gui::Elements::GUILeaderBoardVehicleItem*>(row);
            vehicleRow != nullptr && offered && place >= 1 && place <= 3)
            vehicleRow->PrepareVehicle(vehicle);
        if (isPlayer) {
            // The floating copy gets the same entry as the real row, so it already matches when
            // the animation shows it on top.
            if (GUILeaderBoardItem* fake = fakeItem.get()) fake->Prepare(leader, true);
            scrollItem = Vantor::Ref<GUILeaderBoardItem>(row);
            PlaceFake(row);
        }
    }
}

void GUILeaderBoard::Prepare(const std::shared_ptr<ScoreBoard>& board, Action callback) {
    currentBoard = board;
    // A null board still replaces the current one and calls back, but leaves the rows as they
    // were.
    if (!board) {
        if (callback) callback();
        return;
    }
    if (GUILeaderBoardItem* fake = fakeItem.get()) fake->sceneObject()->SetActive(false);
    scrollItem.reset();
    Interact(false);
    Fill(*board);
    if (GUILeaderBoardItem* row = scrollItem.get()) SnapItem<GUILeaderBoardItem>(row, 2);
    else SnapItem<GUIScrollItem>(0, 0);
    Interact(true);
    if (callback) callback();
}

Vantor::RectTransform* GUILeaderBoard::PlayerRewards() const {
    if (const GUILeaderBoardItem* row = scrollItem.get())
        if (Vantor::RectTransform* rect = row->ItemReward()) return rect;
    return RectTransform();
}

void GUILeaderBoard::Reward(int64_t score, Action particles, Action callback) {
    // Stopping a running animation calls its callback before the new one is stored, so neither
    // caller loses theirs.
    if (animating) Stop();
    if (!currentBoard || scrollItem.get() == nullptr || fakeItem.get() == nullptr || !isActiveAndEnabled()) {
        if (callback) callback();
        return;
    }
    animating = true;
    rewardCallback = std::move(callback);
    routine = StartCoroutine(RewardRoutine(score, std::move(particles)));
}

void GUILeaderBoard::Finish() {
    animating = false;
    // The callback is moved out and the flag cleared before the call, so a callback may start
    // another Reward without its own callback being overwritten.
    if (auto done = std::exchange(rewardCallback, nullptr)) done();
}

void GUILeaderBoard::Stop() {
    if (!animating) return;
    StopCoroutine(routine);
    if (GUILeaderBoardItem* fake = fakeItem.get()) fake->sceneObject()->SetActive(false);
    // The coroutine turned interaction off and will not reach its own last steps, so they are done
    // here.
    Interact(true);
    Finish();
}

Vantor::Routine GUILeaderBoard::RewardRoutine(int64_t score, Action particles) {
    GUILeaderBoardItem* fake = fakeItem.get();
    const auto animate = [](GUILeaderBoardItem* row, int32_t parameter, bool value) {
        if (Vantor::Animator* animator = row != nullptr ? row->ItemAnimator() : nullptr) animator->SetBool(parameter, value);
    };
    Interact(false);
    fake->sceneObject()->SetActive(true);
    PlaceFake(scrollItem.get());
    // The old place must be read now, since preparing the row with the new entry below overwrites
    // it.
    const int32_t before = scrollItem->ItemRank();
    animate(fake, upAnimation, true);
    co_await Vantor::WaitForSeconds{delayAfterUpParticles};
    if (particles) particles();
    co_await Vantor::WaitForSeconds{delayAfterUp1};

    const std::string player = currentBoard->Player();
    ScoreBoard::Leader current;
    // Adds the gain to the score on the board, so 120 with a gain of 30 becomes 150. A player
    // without an entry starts from the gain alone, and a negative result is raised to zero.
    const int64_t raised = currentBoard->User(player, current) ? std::get<2>(current)->Score() + score : score;
    currentBoard = std::make_shared<ScoreBoard>(ScoreBoard::New(*currentBoard, player, std::max<int64_t>(0, raised)));
    ScoreBoard::Leader now;
    currentBoard->User(player, now);
    GUILeaderBoardItem* source = scrollItem.get();
    fake->Prepare(now, true);
    source->Prepare(now, true);
    PlaceFake(source);

    // The row that shows the new place in the layout, when the place got better.
    GUILeaderBoardItem* target = nullptr;
    const int32_t after = std::get<0>(now);
    if (after < before) {
        const auto slots = Layout(static_cast<int32_t>(currentBoard->Users().size()), League(), LeaderboardSettings::LeagueUp(),
                                  LeaderboardSettings::LeagueDown());
        // Places count from 1 and entries from 0, and dividers shift the rows: with a divider
        // after two users, place 3 is entry 2 but sits in row 3.
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].kind == Kind::User && slots[i].entry == after - 1) GetItem<GUILeaderBoardItem>(static_cast<int32_t>(i), target);
    }
    if (target != nullptr && target != source) {
        const float from = NormalizedPosition();
        const float to = SnapPosition<GUILeaderBoardItem>(target);
        // The duration grows with the distance: from 0.2 to 0.7 at a timeScroll of 2 takes one
        // second. A distance of zero skips the loop, so nothing is divided by zero.
        const float time = std::fabs(to - from) * timeScroll;
        animate(source, downAnimation, true);
        co_await Vantor::WaitForSeconds{delayAfterDown1};
        for (float elapsed = 0.0f; elapsed < time;) {
            NormalizedPosition(from + std::clamp(elapsed / time, 0.0f, 1.0f) * (to - from));
            co_await Vantor::NextFrame{};
            elapsed += DateGlobal::DeltaTime();
        }
        // The loop's last step usually falls short of the end, so the exact position is set
        // afterwards.
        NormalizedPosition(to);
        // Both positions are read only after the scroll has settled, because scrolling moves the
        // rows.
        const Vantor::Vector3 start = fake->transform()->position();
        const Vantor::Vector3 end = target->transform()->position();
        for (float elapsed = 0.0f; elapsed < timeShift;) {
            const float t = std::clamp(elapsed / timeShift, 0.0f, 1.0f);
            fake->transform()->SetPosition(start + (end - start) * t);
            co_await Vantor::NextFrame{};
            elapsed += DateGlobal::DeltaTime();
        }
        fake->transform()->SetPosition(end);
        ReplaceItem<GUILeaderBoardItem>(source, target);
        // Fills from the new board after the rows are exchanged, which also moves scrollItem to
        // the row that now shows the player. The local source still means the old row, whose down
        // state is cleared next.
        Fill(*currentBoard);
        animate(source, downAnimation, false);
        co_await Vantor::WaitForSeconds{delayAfterDown2};
    }
    // Reached also when the place did not improve; then only the numbers changed and the copy
    // settles where it was.
    animate(fake, upAnimation, false);
    co_await Vantor::WaitForSeconds{delayAfterUp2};
    fake->sceneObject()->SetActive(false);
    PlaceFake(scrollItem.get());
    Interact(true);
    Finish();
}

void GUILeaderBoard::OnLifecycleStart() {
    GUIScroll::OnLifecycleStart();
    // The copy is made once and kept; later starts reuse it.
    if (fakeItem.get() != nullptr) return;
    // The pool's preset row, else its first row.
    auto* preset = dynamic_cast<GUILeaderBoardItem*>(PresetItems());
    if (preset == nullptr && !Items().empty()) preset = dynamic_cast<GUILeaderBoardItem*>(Items().front().get());
    Vantor::RectTransform* content = ScrollContent() != nullptr ? ScrollContent() : RectTransform();
    if (preset == nullptr || content == nullptr) return;
    // Copied while the row is inactive, so the copy wakes only with its own parts.
    Vantor::SceneObject* source = preset->sceneObject();
    const bool shown = source->activeSelf();
    source->SetActive(false);
    GUILeaderBoardItem* copy = Vantor::Object::Instantiate(preset, content);
    source->SetActive(shown);
    if (copy == nullptr) return;
    // Until this call the copy's parts may still refer to the original row, and preparing it would
    // change that row instead.
    copy->CopyOf(*preset);
    copy->sceneObject()->SetName("FakeItem");
    fakeItem = Vantor::Ref<GUILeaderBoardItem>(copy);
}

void GUILeaderBoard::OnLifecycleEnable(bool refresh) {
    GUIScroll::OnLifecycleEnable(refresh);
    if (GUILeaderBoardItem* fake = fakeItem.get()) fake->sceneObject()->SetActive(false);
    // Cleared before Stop, so a callback that asks for another Reward from there finds no board
    // and is answered at once. The routine's later steps read the board, and Stop cancels them.
    currentBoard = nullptr;
    Stop();
}

void GUILeaderBoard::OnLifecycleDisable(bool refresh) {
    GUIScroll::OnLifecycleDisable(refresh);
    if (GUILeaderBoardItem* fake = fakeItem.get()) fake->sceneObject()->SetActive(false);
    // Reward only calls back from here on, until Prepare supplies a board again.
    currentBoard = nullptr;
    Stop();
}
