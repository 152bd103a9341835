/*
 * Drives a ProfileLevel directly, without cars moving on a board, and checks its counting of moves
 * and lives, its playable state, coins, vehicle looks, stages, names and monthly setup. Start
 * builds a board from a list of element types and restarts the level, At fetches an element by
 * uid, and the tests then report touches and collisions or set flags on the element. Changes of
 * state and attempts arrive through static events that the fixture records. The level reaches the
 * garage and the monthly profile through the user it is initialised with, so those have to be
 * joined by Init first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;
using State = ProfileLevel::PlayableState;

namespace {

// Records the level's events for the tests: states holds each announced state in order, while
// changes and resets count the attempt events. The handlers capture this and the events are
// static, so the destructor has to clear them, or a later test would call into a fixture that no
// longer exists. Clear drops every handler of an event, not just those added here.
class ProfileLevelTest : public ::testing::Test {
protected:
    GameTests::GameScene scene;
    std::shared_ptr<ProfileLevel> level = std::make_shared<ProfileLevel>();
    ProfileUser<> root;
    std::vector<State> states;
    int32_t changes = 0;
    int32_t resets = 0;

    ProfileLevelTest() {
        root.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {level});
        ProfileLevel::OnPlayableStateChanged += [this](ProfileLevel*, State s) { states.push_back(s); };
        ProfileLevel::OnChangeAttempts += [this](ProfileLevel*) { ++changes; };
        ProfileLevel::OnResetAttempts += [this](ProfileLevel*) { ++resets; };
    }
    ~ProfileLevelTest() override {
        ProfileLevel::OnPlayableStateChanged.Clear();
        ProfileLevel::OnChangeAttempts.Clear();
        ProfileLevel::OnResetAttempts.Clear();
        ProfileLevel::OnMoneyChange.Clear();
        ProfileLevel::OnRewardLuckyBox.Clear();
    }

    // Numbers the elements from 1 in list order, so {Vehicle, Truck} gives the car uid 1 and the
    // truck uid 2. The tests use these numbers with At.
    static BuilderSettings::Builder Board(const std::vector<ElementType>& types) {
        BuilderSettings::Builder builder;
        int32_t uid = 0;
        for (ElementType type : types) {
            BuilderSettings::Element e;
            e.uid = ++uid;
            e.element = type;
            builder.elements.push_back(e);
        }
        return builder;
    }
    // A freshly started level of the board counting moves (lives 0) or lives.
    void Start(const std::vector<ElementType>& types, int32_t moves, int32_t lives = 0) {
        level->moveAttemptsMax = moves;
        level->livesAttemptsMax = lives;
        // Any lives other than 0 make the level count collisions instead of taps.
        level->isAttemptsModeLives = lives != 0;
        // The first flag clears the looks, so that they are drawn anew, and the second drops the
        // coins of an earlier stage instead of adding to them.
        level->RestartLevelWithBuilder(std::make_shared<BuilderSettings::Builder>(Board(types)), true, false, nullptr);
    }
    // An unknown uid is reported as a failed check. The tests fetch the element again after each
    // Start instead of keeping the pointer.
    ProfileElement* At(int32_t uid) {
        ProfileElement* element = nullptr;
        EXPECT_TRUE(level->ElementLevel(uid, element));
        return element;
    }
};

}  // namespace

TEST_F(ProfileLevelTest, MovesAreTakenAtTheTapAndDefeatWhenUsedUp) {
    // Two moves for two vehicles, neither of which leaves, so the second tap uses up the last move
    // with both still on the board.
    Start({ElementType::Vehicle, ElementType::Truck}, 2);
    level->PlayerTouch(At(1), false, true);  // blocked
    EXPECT_EQ(level->MoveAttemptsLeft(), 1);
    EXPECT_EQ(level->MoveAttemptsCar(), 1);
    EXPECT_EQ(level->PlayerPenaltyLive(At(1)), 0);  // its collision costs nothing more
    EXPECT_EQ(level->MoveAttemptsLeft(), 1);
    level->CheckPlayable(false);
    // One move is left and the state is still Playable, so the check announces nothing.
    EXPECT_TRUE(states.empty());

    level->PlayerTouch(At(2), false, true);  // the last move, the car still rolls back
    level->CheckPlayable(false);
    EXPECT_EQ(level->MoveAttemptsLeft(), 0);
    EXPECT_EQ(states, (std::vector<State>{State::Defeated}));
    EXPECT_TRUE(level->IsDefeatedVehicles());
    // One event for each move taken; the collision reported in between raised none.
    EXPECT_EQ(changes, 2);
    // A forced check repeats the defeat although the state did not change.
    level->CheckPlayable(true);
    EXPECT_EQ(states, (std::vector<State>{State::Defeated, State::Defeated}));

    // Revive with moves: only when none are left; then the board is reset.
    level->Revive(5, 3);
    EXPECT_EQ(level->MoveAttemptsLeft(), 5);
    // The 3 lives on offer are ignored, because this level counts moves.
    EXPECT_EQ(level->LivesAttemptsLeft(), 0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(level->playableState, State::Playable);
}

TEST_F(ProfileLevelTest, UnlimitedMovesNeverDefeatAndLivesCountCollisions) {
    // Minus one means no limit: five taps leave it at -1 and raise no attempt event, so the count
    // cannot reach 0 and defeat the player.
    Start({ElementType::Vehicle}, -1);
    for (int i = 0; i < 5; ++i) level->PlayerTouch(At(1), false, true);
    level->CheckPlayable(false);
    EXPECT_EQ(level->MoveAttemptsLeft(), -1);
    EXPECT_TRUE(level->IsInfinity());
    EXPECT_EQ(level->GetPlayableState(), State::Playable);
    EXPECT_EQ(changes, 0);

    Start({ElementType::Vehicle, ElementType::GasTruck}, 10, 3);
    level->PlayerTouch(At(1), false, true);
    EXPECT_EQ(level->MoveAttemptsLeft(), 10);  // taps are free
    EXPECT_EQ(level->PlayerPenaltyLive(At(2)), 0);  // a gas truck costs no life
    // Each collision costs one of the three lives. The total of 3 checked below also shows that
    // the gas truck's collision was not counted.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(level->PlayerPenaltyLive(At(1)), 1);
    EXPECT_EQ(level->LivesAttemptsLeft(), 0);
    EXPECT_EQ(level->LivesAttemptsTotal(), 3);
    level->CheckPlayable(false);
    EXPECT_EQ(states, (std::vector<State>{State::Defeated}));
    // With no lives left the collision costs nothing, but the total still goes from 3 to 4: it
    // counts collisions, not lives paid.
    EXPECT_EQ(level->PlayerPenaltyLive(At(1)), 0);
    EXPECT_EQ(level->LivesAttemptsTotal(), 4);
    // The level counts lives, so a reward of lives is accepted and one of moves is refused.
    EXPECT_TRUE(level->TryRewardLives(2));
    EXPECT_FALSE(level->TryRewardMoves(2));
}

TEST_F(ProfileLevelTest, StatesFollowTheElements) {
    struct Case {
        const char* name;
        std::vector<ElementType> board;
        std::function<void(ProfileLevel&)> play;
        State state;
    };
    // Builds a step that sets both flags of one element. A vehicle that is no longer live has left
    // the board; a crashed lucky box is one that has been collected.
    auto set = [](int32_t uid, bool live, bool crash) {
        return [=](ProfileLevel& l) {
            ProfileElement* e = nullptr;
            l.ElementLevel(uid, e);
            e->Live(live);
            e->Crash(crash);
        };
    };
    // A level is won when its vehicles are gone, but a live train keeps it going. A lost
    // pedestrian or a crashed gas or fire truck defeats it, even with other cars left. A collected
    // lucky box comes before both results, so its reward is settled before a win or a loss shows.
    // An untouched stage target also keeps the level open, whereas a board with no elements counts
    // as won.
    const Case cases[] = {
        {"cars left", {ElementType::Vehicle}, set(1, false, false), State::Completed},
        {"car live", {ElementType::Vehicle}, set(1, true, false), State::Playable},
        {"train live", {ElementType::Vehicle, ElementType::Train}, set(1, false, false), State::Playable},
        {"pedestrian killed", {ElementType::Vehicle, ElementType::Pedestrian}, set(2, false, false),
         State::Defeated},
        {"gas truck crashed", {ElementType::GasTruck, ElementType::Vehicle}, set(1, false, true), State::Defeated},
        {"fire truck crashed", {ElementType::FireTruck}, set(1, true, true), State::Defeated},
        {"lucky box over a win", {ElementType::Vehicle, ElementType::LuckyBox},
         [&](ProfileLevel& l) {
             set(1, false, false)(l);
             set(2, true, true)(l);
         },
         State::LuckyBoxPendingReward},
        {"lucky box over a loss", {ElementType::Pedestrian, ElementType::LuckyBox},
         [&](ProfileLevel& l) {
             set(1, false, false)(l);
             set(2, true, true)(l);
         },
         State::LuckyBoxPendingReward},
        {"stage target burning", {ElementType::StageDestinationTarget}, [](ProfileLevel&) {}, State::Playable},
        {"empty board", {}, [](ProfileLevel&) {}, State::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five moves and no taps, so running out of moves cannot be what decides a case.
        Start(c.board, 5);
        c.play(*level);
        EXPECT_EQ(level->GetPlayableState(), c.state);
    }
    level->RestartLevelWithBuilder(nullptr, true, false, nullptr);  // no readable board: no free victory
    EXPECT_TRUE(level->Elements().empty());
    EXPECT_EQ(level->GetPlayableState(), State::Playable);

    Start({ElementType::Vehicle, ElementType::LuckyBox}, 5);
    At(1)->Live(false);
    At(2)->Crash(true);
    // Paying the box adds its 7 coins to the level and frees the result it was holding back, here
    // a win.
    level->RewardLuckyBox(CostValue::New({MoneyValue::New(MoneyType::Coins, 7)}));
    EXPECT_EQ(level->GetPlayableState(), State::Completed);
    EXPECT_EQ(level->coins, MoneyValue::New(MoneyType::Coins, 7));
}

TEST_F(ProfileLevelTest, CoinsAndForeignElements) {
    Start({ElementType::Vehicle, ElementType::CashVan}, 5);
    // The van's parameter is the amount it pays: 40 coins when it gets away.
    At(2)->Param(40);
    level->PlayerTouch(At(2), true, false);
    EXPECT_EQ(level->coins, MoneyValue::New(MoneyType::Coins, 40));
    EXPECT_EQ(level->MoveAttemptsLeft(), 5);  // the siren's pass costs nothing
    // Uid 99 is not on this board. Its touch takes no move and its penalty is 0, although the same
    // flags would take a move for one of the level's own cars.
    ProfileElement stray(99, ElementType::Vehicle, GoalType::Forward, VehicleType::WhiteSedan, 0, {});
    level->PlayerTouch(&stray, true, true);
    EXPECT_EQ(level->PlayerPenalty(&stray), 0);
    EXPECT_EQ(level->MoveAttemptsLeft(), 5);
    // The returned penalty is the setting's value, and the moves left go from 5 to 4.
    EXPECT_EQ(level->PlayerMixerExtraPenalty(), ProgressSettings::ExtraMixerPenalty);
    EXPECT_EQ(level->MoveAttemptsLeft(), 4);

    // A fixed-coin level pays nothing per car; the next stage with progress kept adds the coins again.
    level->isFixedCoins = true;
    // The middle value is the coins. The restart sets them to 30 in place of the 40 from the van,
    // as progress is not kept.
    level->setupReward = {0, 30, 0};
    level->RestartLevelWithBuilder(std::make_shared<BuilderSettings::Builder>(Board({ElementType::Vehicle})), true,
                                   false, nullptr);
    level->PlayerTouch(At(1), true, true);
    EXPECT_EQ(level->coins, MoneyValue::New(MoneyType::Coins, 30));
    // Progress is kept this time, so the fixed 30 is added to the 30 already there.
    level->RestartLevelWithBuilder(std::make_shared<BuilderSettings::Builder>(Board({ElementType::Vehicle})), true,
                                   true, nullptr);
    EXPECT_EQ(level->coins, MoneyValue::New(MoneyType::Coins, 60));
}

TEST_F(ProfileLevelTest, LooksComeFromTheGarage) {
    // Four plain cars and a truck; the truck at index 2 is left out of the counts below.
    const std::vector<ElementType> board = {ElementType::Vehicle, ElementType::Vehicle, ElementType::Truck,
                                            ElementType::Vehicle, ElementType::Vehicle};
    auto looks = [&] {
        std::vector<VehicleType> result;
        for (const auto& e : level->Elements()) result.push_back(e->Vehicle());
        return result;
    };
    Start(board, 5);
    EXPECT_EQ(looks(), std::vector<VehicleType>(5, VehicleType::WhiteSedan));  // no garage in the bare root

    auto garage = std::make_shared<ProfileGarage>();
    ProfileGarage::VehicleList equipped;
    for (VehicleType type : {VehicleType::RedSedan, VehicleType::BlueSedan, VehicleType::GreenSedan}) {
        GarageSettings::Vehicle row;
        row.type = type;
        equipped.push_back(ProfileGarageVehicle::New(row, true, true));
    }
    garage->AppendItems(equipped);
    // Init is run again with the garage in the list, which is how the level comes to see it. The
    // new looks show after the next Start.
    root.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {level, garage});
    Start(board, 5);
    const std::vector<VehicleType> first = looks();
    EXPECT_EQ(first[2], VehicleType::WhiteSedan);  // not a plain car
    std::map<VehicleType, int> counts;
    for (size_t i : {0u, 1u, 3u, 4u}) ++counts[first[i]];
    // Four cars share three equipped looks as evenly as possible, and the one left over goes to
    // the first in the list: 2 red, 1 blue, 1 green. Counts are compared because the order is
    // drawn.
    EXPECT_EQ(counts, (std::map<VehicleType, int>{
                          {VehicleType::RedSedan, 2}, {VehicleType::BlueSedan, 1}, {VehicleType::GreenSedan, 1}}));
    // Without clearing every look stays; cleared, the draw comes again.
    for (int i = 0; i < 5; ++i) {
        // Two red, one blue and one green can be placed in 4! / 2! = 12 ways, so five restarts
        // with the same result are very unlikely to come from new draws.
        level->RestartLevelWithBuilder(std::make_shared<BuilderSettings::Builder>(Board(board)), false, false, nullptr);
        EXPECT_EQ(looks(), first);
    }
}

TEST_F(ProfileLevelTest, StagesAndDeveloperMoves) {
    // Two entries make the level staged, with one step forward from the first. The expected info
    // is the first 20 characters of the entry's name.
    level->generator = {"first-stage-identity-long", "second"};
    EXPECT_TRUE(level->IsStaged());
    EXPECT_EQ(level->Info(), "first-stage-identity");
    EXPECT_TRUE(level->AdvanceStage());
    EXPECT_FALSE(level->HasNextStage());
    // A refused advance returns false, and the reset below goes back to index 0.
    EXPECT_FALSE(level->AdvanceStage());
    level->ResetStage();
    EXPECT_EQ(level->StageIndex(), 0);
    Start({ElementType::Vehicle}, 3, 2);
    // The level counts lives, and the call neither changes its 3 moves nor raises an attempt
    // event.
    level->Debug_SetMoves(9);
    EXPECT_EQ(level->MoveAttemptsLeft(), 3);
    EXPECT_EQ(changes, 0);
}

// Each offer restores its own moves and lives, and only the kind the level counts.
TEST_F(ProfileLevelTest, ReviveOffersAndSavedRecord) {
    // Holds the reward as a pointer to a member function, so that one loop can run all three
    // offers against the amounts their settings promise.
    struct Case {
        void (ProfileLevel::*reward)();
        int32_t moves;
        int32_t lives;
    };
    const auto& config = level->ReviveConfig();
    const std::vector<Case> cases = {
        {&ProfileLevel::RewardCoins, config.coinsRestoredMoves, config.coinsRestoredLives},
        {&ProfileLevel::RewardTickets, config.ticketsRestoredMoves, config.ticketsRestoredLives},
        {&ProfileLevel::RewardLoseScreenOffer, AdsSettings::BonusMovesDefeat(), AdsSettings::BonusLivesDefeat()},
    };
    for (const Case& c : cases) {
        Start({ElementType::Vehicle}, 1);
        // The single move is used up first, since a revive gives moves only when none are left.
        level->PlayerTouch(At(1), false, true);
        (level.get()->*c.reward)();
        EXPECT_EQ(level->MoveAttemptsLeft(), c.moves);
        // The same offer on a level that counts lives: the one life is lost, the offer restores
        // lives, and the moves stay at 0.
        Start({ElementType::Vehicle}, 0, 1);
        level->PlayerPenaltyLive(At(1));
        (level.get()->*c.reward)();
        EXPECT_EQ(level->LivesAttemptsLeft(), c.lives);
        EXPECT_EQ(level->MoveAttemptsLeft(), 0);
    }
    // Three offers, each taken once with moves and once with lives, make six resets.
    EXPECT_EQ(resets, 6);

    level->number = 12;
    level->type = LevelType::HardmodeBasic;
    level->coins = MoneyValue::New(MoneyType::Coins, 40);
    // The record stores the type by its enumerator name, HardmodeBasic, while Identity gives the
    // analytics word "hard" for the same type. The 0 in left fits the last run, which started
    // without moves.
    const auto data = level->ToData();
    ASSERT_TRUE(data && data->IsValid());
    EXPECT_EQ(data->number, 12);
    EXPECT_EQ(data->type, "HardmodeBasic");
    EXPECT_EQ(data->left, 0);
    EXPECT_EQ(data->coins, level->coins);
    EXPECT_EQ(level->Identity(), "hard");
}


// A level's analytics identity is the word of its type; its name adds the active month's
// identifier to a monthly level's word.
TEST_F(ProfileLevelTest, NamesAreTheAnalyticsWordsOfTheType) {
    struct Case {
        LevelType type;
        const char* word;
    };
    for (const Case c : {Case{LevelType::Progress, "main"}, Case{LevelType::Monthly, "monthly"},
                         Case{LevelType::HardmodeBasic, "hard"}, Case{LevelType::HardmodeSuper, "super_hard"}}) {
        level->type = c.type;
        EXPECT_EQ(level->Identity(), c.word);
        EXPECT_EQ(level->LevelNameFromType(c.type), c.word);
    }
    // A level made without a saved record starts on the main track.
    const auto fresh = ProfileLevel::New(StackLog::Empty(), 1, nullptr, nullptr);
    EXPECT_EQ(fresh->Identity(), "main");
    EXPECT_EQ(fresh->Category(), "main");

    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\n2026_12,30,Calendar,1,3\n");
    auto monthly = ProfileMonthly::New(StackLog::Empty(), nullptr);
    auto inMonth = std::make_shared<ProfileLevel>();
    ProfileUser<> user;
    // This user joins the level to the monthly profile, which is where the name gets its month. A
    // level without an active month falls back to the bare word.
    user.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {inMonth, monthly});
    EXPECT_EQ(inMonth->LevelNameFromType(LevelType::Monthly), "monthly") << "no month yet";
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    EXPECT_EQ(inMonth->LevelNameFromType(LevelType::Monthly), "monthly_2026_12");
    // The active month changes the monthly name and leaves those of other types as they were.
    EXPECT_EQ(inMonth->LevelNameFromType(LevelType::Progress), "main");
    inMonth->type = LevelType::Monthly;
    // Identity stays the bare word even with a month active; the identifier is added by
    // LevelNameFromType.
    EXPECT_EQ(inMonth->Identity(), "monthly");
}

// A monthly level builds from its month's row, and its first look is the month's vehicle.
TEST_F(ProfileLevelTest, AMonthlyLevelBuildsFromItsRowWithTheMonthsVehicleFirst) {
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\n2026|12,30,Calendar,1,3\n");
    // Two rows whose number fields are 7 and 8. Asking for monthly level 2 below picks the second
    // row, level_a, so the level's number is the place in the list and not that field.
    GameTests::Monthly::Asset()->ImportConfig(GameTests::Monthly::Downloads(
        "{\"monthlyLevels\":[{\"id\":\"other\",\"number\":7,\"moves\":3},"
        "{\"id\":\"level_a\",\"number\":8,\"moves\":17,\"cups\":2,\"coins\":4,\"lives\":0}]}"));
    auto monthly = ProfileMonthly::New(StackLog::Empty(), nullptr);
    auto garage = std::make_shared<ProfileGarage>();
    ProfileGarage::VehicleList vehicles;
    GarageSettings::Vehicle red, snow;
    red.type = VehicleType::RedSedan;
    snow.type = VehicleType::SnowCat;
    snow.conditionType = AccessCondition::Monthly;
    // Matches the identifier in the month's row, which is what ties this vehicle to the month.
    snow.conditionValue = "2026|12";
    vehicles.push_back(ProfileGarageVehicle::New(red, true, true));
    // Both flags are false where the red sedan's are true, so the snow cat can reach the board
    // through the active month but not as an equipped look.
    vehicles.push_back(ProfileGarageVehicle::New(snow, false, false));
    garage->AppendItems(vehicles);
    root.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {level, garage, monthly});
    // The month has to be active before the level is built, as both its row and its vehicle come
    // from it.
    ASSERT_TRUE(monthly->TryCreateNewMonth());

    level->CurrentLevel(LevelType::Monthly, 2, nullptr);
    EXPECT_EQ(level->type, LevelType::Monthly);
    EXPECT_EQ(level->number, 2);
    EXPECT_EQ(level->generator, std::vector<std::string>{"level_a"});
    EXPECT_EQ(level->moveAttemptsMax, 17);
    EXPECT_EQ(level->coins, MoneyValue::New(MoneyType::Coins, 4));
    std::map<VehicleType, int> counts;
    int cars = 0;
    for (const auto& e : level->Elements())
        if (e->Type() == ElementType::Vehicle) ++cars, ++counts[e->Vehicle()];
    // The number of cars depends on the board that level_a names, so the counts below are relative
    // to it. At least one is needed for the month's vehicle to have a place.
    ASSERT_GE(cars, 1);
    EXPECT_EQ(counts[VehicleType::SnowCat], 1);
    // The month's vehicle is given to a single car, and the equipped look fills the rest.
    EXPECT_EQ(counts[VehicleType::RedSedan], cars - 1);
}
