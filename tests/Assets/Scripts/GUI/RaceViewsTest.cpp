/*
 * Checks how a race board is drawn by three views: the single racer row, the panel of top places
 * and the reward gift. The views are assembled from bare objects and drawn by calling `Prepare` or
 * `Setup` directly, with no frames stepped in between. For the rows and the panel, `Board` first
 * replaces the race's board with five racers of known scores and a chosen time left. The checks
 * then read back which parts are active and what the texts say.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIElementRace.h"
#include "Assets/Scripts/GUI/GUIGiftRace.h"
#include "Assets/Scripts/GUI/GUIRacePlayerItem.h"
#include "Runtime/Engine/GUI/GUIAnimator.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// The race fixtures (rewards for places 1 to 3; the first race's goal is 3).
class RaceViewsTest : public ProfileTests::GameProfileManagerFixture {
protected:
    RaceViewsTest() { resources = "race/Resources"; }
    void SetUp() override {
        // The settings cache is static and outlives a test. It is cleared before the base loads
        // this fixture's resources and again in `TearDown`, so no settings pass from one test to
        // another.
        BotsSettings::ClearCache();
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        race = Root()->Segment<ProfileRace>();
        ASSERT_NE(race, nullptr);
    }
    void TearDown() override {
        // The views go before the base tears down the profile they were drawn from.
        for (Vantor::SceneObject* object : made) Vantor::Object::DestroyImmediate(object);
        BotsSettings::ClearCache();
        GameProfileManagerFixture::TearDown();
    }
    // Only objects without a parent are recorded in `made`. Children are destroyed along with
    // their parent, so listing them too would destroy them twice.
    Vantor::SceneObject* Object(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
        if (parent == nullptr) made.push_back(object);
        return object;
    }
    static Vantor::Ref<Vantor::RectTransform> Part(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->GetComponent<Vantor::RectTransform>());
    }
    GUIRacePlayerItem* Row(Vantor::SceneObject* parent) {
        auto* object = Object("Row", parent);
        auto* row = object->AddComponent<GUIRacePlayerItem>();
        // Each text gets an object of its own, so a test can tell whether the player's or the
        // bot's name is switched on.
        for (auto* text : {&row->textNamePlayer, &row->textNameBot, &row->textProgress})
            *text = Vantor::Ref<GUIText>(Object("Text", object)->AddComponent<GUIText>());
        // Icon `i` stands for place `i + 1`, so five icons cover the five racers of `Board`.
        for (int i = 0; i < 5; ++i) row->iconsPlace.push_back(Part(object, "Place"));
        row->carPlayer = Part(object, "CarPlayer");
        row->carOpponent = Part(object, "CarOpponent");
        row->carLose = Part(object, "CarLose");
        return row;
    }
    static bool On(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }
    // The cars a row shows: "P" player, "O" opponent, "L" lose.
    static std::string Cars(const GUIRacePlayerItem& row) {
        // Starting from a `std::string` makes each `+` join strings; two bare literals could not
        // be added.
        return std::string(On(row.carPlayer) ? "P" : "") + (On(row.carOpponent) ? "O" : "") + (On(row.carLose) ? "L" : "");
    }
    // Five racers: the player in place `player` (1-based), the bots around it.
    void Board(int32_t player, std::chrono::seconds left) {
        // Scores are 10 minus the place, so places 1 to 5 hold 9, 8, 7, 6 and 5. Bot ids count up
        // only on places the player does not take: with the player second they run "1", player,
        // "2", "3", "4".
        std::vector<LeagueTests::Entry> entries;
        for (int32_t place = 1, bot = 1; place <= 5; ++place)
            entries.push_back({place == player ? Root()->UserId() : std::to_string(bot++), 10 - place});
        std::vector<std::pair<int32_t, CostValue>> rewards;
        // Only places 1 to 3 are paid, with 10, 20 and 30 coins; this is what separates kept cars
        // from lose cars once the race has ended.
        for (int32_t place = 1; place <= 3; ++place) rewards.emplace_back(place, Cost({{MoneyType::Coins, 10 * place}}));
        // The time left decides the state the tests see: `0s` gives an ended race, `60s` a running
        // one.
        race->raceBoard = LeagueTests::Board(Root()->UserId(), entries, rewards, left, "RaceBoard");
    }

    ProfileRace* race = nullptr;
    std::vector<Vantor::SceneObject*> made;
};

// Running, every opponent shows its car, also in a row that showed the lose car before; ended,
// places 1 to 3 keep it, the others the lose car; the player's row only the player car.
TEST_F(RaceViewsTest, RowsShowTheCarOfEachRacerAndTheLoseCarBelowTheRewardedPlaces) {
    auto* parent = Object("Rows");
    std::vector<GUIRacePlayerItem*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(Row(parent));
    const auto draw = [&] {
        const auto& leaders = race->raceBoard->Leaders();
        std::string cars;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Row `i` draws leader `i`, so the board must hold at least as many leaders as there
            // are rows.
            rows[i]->Prepare(*race->raceBoard, leaders[i]);
            cars += Cars(*rows[i]) + " ";
        }
        return cars;
    };
    // The ended board is drawn first and the running one after it on the same rows, so rows 4 and
    // 5 must switch their lose car off again.
    Board(2, 0s);
    EXPECT_EQ(draw(), "O P O L L ");
    Board(2, 60s);
    EXPECT_EQ(draw(), "O P O O O ");
    EXPECT_TRUE(rows[3]->iconsPlace[3]->sceneObject()->activeSelf());
    EXPECT_FALSE(rows[3]->iconsPlace[2]->sceneObject()->activeSelf());
    // Place 4 holds 10 - 4 = 6 points, shown against the race's goal of 3.
    EXPECT_EQ(rows[3]->textProgress->Text(), FormatUtils::FormatValueMinMax(CapacityInteger::New(6, 3)));
    EXPECT_FALSE(rows[1]->textNameBot->sceneObject()->activeSelf());
    EXPECT_EQ(rows[0]->textNameBot->Text(), "Name 1");
}

// Three panel rows over five racers show places 3, 2 and 1 top down; `victoryProgress` counts
// the point being won while the race runs (and orders by it), not after it ended.
TEST_F(RaceViewsTest, ThePanelShowsTheTopPlacesFromTheLastRowUpAndPreviewsThePoint) {
    auto* object = Object("Panel");
    auto* panel = object->AddComponent<GUIElementRace>();
    panel->root = Part(object, "Root");
    // The rows hang under `root`, so switching that one object off hides the whole panel.
    for (int i = 0; i < 3; ++i) panel->guiPlayers.emplace_back(Row(panel->root->sceneObject()));
    const auto places = [&] {
        std::string shown;
        for (const auto& row : panel->guiPlayers) {
            int32_t place = 0;
            // The place is read from the lit icon; 0 would mean that none is lit.
            for (std::size_t i = 0; i < row->iconsPlace.size(); ++i)
                if (row->iconsPlace[i]->sceneObject()->activeSelf()) place = static_cast<int32_t>(i) + 1;
            shown += std::to_string(place) + (row->textNamePlayer->sceneObject()->activeSelf() ? "P" : "") + " ";
        }
        return shown;
    };
    Board(2, 60s);
    panel->Setup();
    EXPECT_TRUE(On(panel->root));
    EXPECT_EQ(places(), "3 2P 1 ");
    panel->victoryProgress = true;
    // A point ties the player with the leader at 9; the previewed one puts the player first.
    race->raceBoard->UpdateScore(Root()->UserId(), Root()->TimeSessions(), 1);
    panel->Setup();
    EXPECT_EQ(places(), "3 2 1P ");
    // The last row holds the first place: the player's 8 points, the one just added and the one
    // previewed make 10.
    EXPECT_EQ(panel->guiPlayers[2]->textProgress->Text(), FormatUtils::FormatValueMinMax(CapacityInteger::New(10, 3)));
    // A new board puts the player back at 8 points. `victoryProgress` is still set, so second
    // place here shows that an ended race ignores it.
    Board(2, 0s);
    panel->Setup();
    EXPECT_EQ(places(), "3 2P 1 ");
    // A default board has no race to show, and the panel hides its root.
    race->raceBoard = std::make_shared<ScoreTournament>(ScoreBoard::Default);
    panel->Setup();
    EXPECT_FALSE(On(panel->root));
}

// While the race runs every reward is live and none glows; once it ended only the player's is
// live, and it glows.
TEST_F(RaceViewsTest, GiftItemsAreLiveWhileTheRaceRunsAndOnlyThePlayersGlowsAfter) {
    auto* object = Object("Gift");
    auto* gift = object->AddComponent<GUIGiftRace>();
    gift->animator = Vantor::Ref<GUIAnimator>(Object("Animator", object)->AddComponent<GUIAnimator>());
    gift->effectReach = Vantor::Ref<GUIEffectParticleSystem>(Object("Effect", object)->AddComponent<GUIEffectParticleSystem>());
    gift->bubbleShow = Vantor::Ref<GUIButton>(Object("Bubble", object)->AddComponent<GUIButton>());
    const CostValue coins = Cost({{MoneyType::Coins, 10}});
    struct Case {
        // By the table, `live` holds while the race is unfinished or the reward is the player's;
        // `glow` needs both finished and the player's.
        bool user, finished, live, glow;
    };
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, true, false}, Case{false, true, false, false},
                          Case{true, true, true, true}}) {
        // The same gift runs through all cases, so `Prepare` has to switch its parts off as well
        // as on.
        gift->Prepare(coins, c.user, c.finished);
        EXPECT_EQ(gift->animator->enabled(), c.live) << c.user << c.finished;
        EXPECT_EQ(gift->Glows(), c.glow) << c.user << c.finished;
        EXPECT_TRUE(gift->bubbleShow->sceneObject()->activeSelf());
    }
    // The combination that glowed a moment ago, now with an empty reward: nothing is live and the
    // bubble is hidden too.
    gift->Prepare(CostValue(), true, true);
    EXPECT_FALSE(gift->animator->enabled());
    EXPECT_FALSE(gift->Glows());
    EXPECT_FALSE(gift->bubbleShow->sceneObject()->activeSelf());
}

}  // namespace
