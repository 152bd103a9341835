/*
 * Builds small road boards from text tokens, taps cars on them and checks how the ambulance, fire
 * truck, cash van, mixer, retro car and gas truck behave. The fixture's Load parses the board and
 * restarts the level, Tap starts a drive and runs frames until the cars rest, and the test then
 * reads the outcome from the car and from kit.profile. A second fixture adds the in-level overlay
 * before the board is built, which the timed bubbles need. The small timer classes and the speed
 * boost are tested without a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ElementFireTruck.h"
#include "Assets/Scripts/Board/ElementVehicleAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleCashVan.h"
#include "Assets/Scripts/Board/ElementVehicleMixer.h"
#include "Assets/Scripts/Board/ElementVehicleModelAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleModelCashVan.h"
#include "Assets/Scripts/Board/ElementVehicleModelFireTruck.h"
#include "Assets/Scripts/Board/ElementVehicleModelMixer.h"
#include "Assets/Scripts/Board/ElementVehiclePass.h"
#include "Assets/Scripts/Board/GUICoinCountingEffect.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"
#include "Assets/Scripts/Board/ElementVehicleRetro.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Profile/ProfileItemExtension.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"
#include "tests/Assets/Scripts/GUI/BubblePools.h"

namespace {

using GameTests::BoardKit;
using State = ProfileLevel::PlayableState;

// Cells of a board whose every cell is a road along the columns; `objects` puts element tokens
// on cells (column, row).
struct Token {
    int32_t x, y;
    std::string obj;
};
BuilderSettings::Rows Roads(int32_t width, int32_t height, const std::vector<Token>& objects) {
    BuilderSettings::Rows rows(height, std::vector<std::string>(width, "env:Road|V"));
    // Rows are indexed row first, so the token {3, 2, "FT|Up|F|10"} turns rows[2][3] into
    // "env:Road|V obj:FT|Up|F|10". The indexing has no bounds check, so a token has to lie inside
    // width and height.
    for (const Token& token : objects) rows[token.y][token.x] += " obj:" + token.obj;
    return rows;
}

// Base of the board tests. The kit belongs to one test, but Load may be called repeatedly within
// it; car pointers taken before a new Load belong to the former board, which is why the loops
// below look their car up again after loading.
class SpecialVehiclesTest : public ::testing::Test {
protected:
    BoardKit kit;

    void Load(const BuilderSettings::Rows& rows, int32_t moves, int32_t lives = 0) {
        kit.board = std::make_shared<BuilderSettings::Builder>();
        // A fatal assertion in a helper returns from the helper alone: on a bad token Restart is
        // skipped, yet the calling test runs on and stops at its own null checks.
        ASSERT_TRUE(BuilderSettings::TryLevel(rows, *kit.board));
        kit.Restart(moves, lives, true);
    }
    // No car drives or rolls back any more.
    bool Settled() const {
        // The collision coroutine is static, shared by the cars, so it is asked once before the
        // loop. A board counts as settled when it is empty and no car reports moving.
        if (ElementVehicle::collisionCoroutine) return false;
        for (const auto& entry : kit.level->RuntimeElements()) {
            auto* car = dynamic_cast<ElementVehicle*>(entry.get());
            if (car != nullptr && car->IsMoving()) return false;
        }
        return true;
    }
    // A tap on the car at the cell, then frames until the board settles.
    bool Tap(int32_t x, int32_t y) {
        // The result is taken before the frames run and tells whether the tap was accepted, not
        // whether the car got away: a blocked car that collides and rolls back still gives true.
        const bool taken = BoardKit::Tap(kit.Car(x, y));
        EXPECT_TRUE(BoardKit::Until([this] { return Settled(); }));
        return taken;
    }
    template <typename T>
    T* At(int32_t x, int32_t y) const {
        // Gives null both when no car is found and when the car is of another class, so one
        // ASSERT_NE covers the lookup and the kind.
        return dynamic_cast<T*>(kit.Car(x, y));
    }
    State Playable() const { return kit.profile->GetPlayableState(); }
};

TEST_F(SpecialVehiclesTest, EachKindIsBuiltFromItsOwnClass) {
    // The fire truck stands in row 2 and the other four in row 1, so it stays out of the loop
    // below and is tapped last. Its pass empties the board and completes the level.
    Load(Roads(5, 3, {{0, 1, "Mix|Up|F"}, {1, 1, "Amb|Up|F|3"}, {2, 1, "Csh|Up|F|20"}, {3, 2, "FT|Up|F|10"},
                      {4, 1, "Rtr|Up|F"}}),
         10);
    EXPECT_NE(At<ElementVehicleMixer>(0, 1), nullptr);
    EXPECT_NE(At<ElementVehicleAmbulance>(1, 1), nullptr);
    EXPECT_NE(At<ElementVehicleCashVan>(2, 1), nullptr);
    EXPECT_NE(At<ElementFireTruck>(3, 2), nullptr);
    EXPECT_NE(At<ElementVehicleRetro>(4, 1), nullptr);
    // The derived cars found their parts again and drive like any car.
    for (int32_t x : {0, 1, 2, 4}) {
        SCOPED_TRACE(x);
        ASSERT_NE(kit.Car(x, 1)->root.get(), nullptr);
        EXPECT_TRUE(Tap(x, 1));
        // The car is looked up by its starting cell even after it has driven off; the lookup has
        // to go on returning it for this check to work.
        EXPECT_FALSE(kit.Car(x, 1)->RuntimeLive());
    }
    EXPECT_TRUE(Tap(3, 2));
    EXPECT_EQ(Playable(), State::Completed);
}

TEST_F(SpecialVehiclesTest, AmbulanceCrashesWhenTheStartedMovesReachItsParameter) {
    struct Case {
        std::string param;
        std::vector<int32_t> taps;  // columns tapped in order; column 0 is the ambulance
        bool crashed;
    };
    // With limit 3, taps {1, 2} leave one move and no crash, and tapping column 3 as well starts
    // the third move while the ambulance still waits, so it crashes. With {1, 2, 0} the third move
    // is the ambulance's own and takes it off the board in time. With limit 0 the first move of
    // another car is already too much.
    const Case cases[] = {
        {"3", {1, 2}, false},
        {"3", {1, 2, 3}, true},
        {"3", {1, 2, 0}, false},  // its own pass is the third move
        {"0", {1}, true},
        {"-2", {1}, true},  // a negative parameter counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param + " after " + std::to_string(c.taps.size()));
        Load(Roads(4, 3, {{0, 1, "Amb|Up|F|" + c.param}, {1, 1, "CarS|Up|F"}, {2, 1, "CarS|Up|F"}, {3, 1, "CarS|Up|F"}}),
             10);
        auto* ambulance = At<ElementVehicleAmbulance>(0, 1);
        ASSERT_NE(ambulance, nullptr);
        ASSERT_NE(ambulance->AmbulanceModel(), nullptr);
        // Reads the label anew at each call, so the same lambda serves before and after the taps.
        auto counter = [&] { return ambulance->AmbulanceModel()->counterText->text(); };
        EXPECT_EQ(counter(), std::to_string(ambulance->PassLimit()));
        for (int32_t x : c.taps) EXPECT_TRUE(Tap(x, 1));
        // The counter shows the moves left while the ambulance is on the board.
        if (ambulance->RuntimeLive()) {
            // Limit 3 after two taps shows 1. Limit 0 after one tap would give -1, which the
            // maximum raises to 0. The cast keeps the subtraction signed; with the unsigned size()
            // it would wrap to a huge number.
            EXPECT_EQ(counter(), std::to_string(std::max<int32_t>(0, ambulance->PassLimit() - static_cast<int32_t>(c.taps.size()))));
        }
        EXPECT_EQ(ambulance->RuntimeCrash(), c.crashed);
        // The profile has to name the ambulance as the cause of the defeat exactly when the car
        // itself reports the crash.
        EXPECT_EQ(kit.profile->IsDefeatedAmbulance(), c.crashed);
        if (c.crashed) {
            EXPECT_EQ(Playable(), State::Defeated);
        }
    }
}

TEST_F(SpecialVehiclesTest, AmbulanceCountsItsOwnBlockedMoveAndARevivesGivesANewCount) {
    // The car ahead blocks the ambulance, whose blocked move counts like any other.
    Load(Roads(2, 5, {{0, 1, "CarS|Up|F"}, {0, 3, "Amb|Up|F|2"}, {1, 1, "CarS|Up|F"}}), 10);
    // Both cars in column 0 face up, so the ambulance in row 3 runs into the one in row 1. With
    // limit 2 its own blocked move brings the count to 1, and the tap on the car in column 1
    // brings it to 2 and causes the crash.
    auto* ambulance = At<ElementVehicleAmbulance>(0, 3);
    ASSERT_NE(ambulance, nullptr);
    EXPECT_TRUE(Tap(0, 3));
    EXPECT_TRUE(ambulance->RuntimeLive());
    EXPECT_FALSE(ambulance->RuntimeCrash());
    EXPECT_TRUE(Tap(1, 1));
    EXPECT_TRUE(ambulance->RuntimeCrash());
    EXPECT_EQ(Playable(), State::Defeated);

    kit.profile->Revive(0, 0);
    EXPECT_FALSE(ambulance->RuntimeCrash());
    EXPECT_EQ(ambulance->PassCounter(), 0);
    // The state is evaluated again here before it is read, after the revive has cleared the crash
    // and set the count back to 0.
    kit.profile->CheckPlayable(false);
    EXPECT_EQ(Playable(), State::Playable);
    // The car ahead has to leave first. That is move one of the new count of two; the second is
    // the ambulance's own pass, which does not crash it and ends the level.
    EXPECT_TRUE(Tap(0, 1));
    EXPECT_TRUE(Tap(0, 3));
    EXPECT_EQ(Playable(), State::Completed);
}

TEST_F(SpecialVehiclesTest, FireTruckRefusesTapsWhileCrashed) {
    Load(Roads(1, 4, {{0, 1, "FT|Up|F|10"}}), 10);
    auto* truck = At<ElementFireTruck>(0, 1);
    ASSERT_NE(truck, nullptr);
    // The record's parameter follows the clock through this test: 10 at the start, 0 after the
    // crash, 30 after the revive.
    EXPECT_EQ(kit.profile->Elements().front()->Param(), 10);
    // Its clock runs out (the clock itself needs a bubble on the overlay).
    truck->countdown->Update(10.0f);
    truck->OnCountdownExpired();
    EXPECT_TRUE(truck->RuntimeCrash());
    EXPECT_EQ(kit.profile->Elements().front()->Param(), 0);
    EXPECT_EQ(Playable(), State::Defeated);
    EXPECT_FALSE(Tap(0, 1));
    // A refused tap must not cost a move, so all 10 are still there.
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 10);
    // A crashed fire truck stays on the board and keeps the level from completing.
    EXPECT_TRUE(truck->RuntimeLive());
    EXPECT_FALSE(kit.profile->IsCompleted());

    // The revive gives it new seconds and it can be driven off again.
    kit.profile->Revive(0, 0);
    EXPECT_FALSE(truck->RuntimeCrash());
    // Reading an empty optional is undefined, so the test has to stop here if the revive gave no
    // clock.
    ASSERT_TRUE(truck->Countdown().has_value());
    // The bound is compared with the constant here, but the next check and the bubble test spell
    // out 30. A change of FireTruckReviveSeconds has to be carried over to both.
    EXPECT_EQ(truck->Countdown()->RemainingSecondsCeil(), ProgressSettings::FireTruckReviveSeconds);
    EXPECT_EQ(kit.profile->Elements().front()->Param(), 30);
    EXPECT_TRUE(Tap(0, 1));
    EXPECT_EQ(Playable(), State::Completed);
}

TEST_F(SpecialVehiclesTest, FireTruckTimeLimitFallsBackBelowOne) {
    for (const auto& [param, seconds] : std::vector<std::pair<std::string, int32_t>>{{"10", 10}, {"0", 120}, {"-5", 120}}) {
        SCOPED_TRACE(param);
        Load(Roads(1, 4, {{0, 1, "FT|Up|F|" + param}}), 10);
        auto* truck = At<ElementFireTruck>(0, 1);
        ASSERT_NE(truck, nullptr);
        EXPECT_EQ(truck->InitialTimeLimit(), seconds);
        // The record holds the limit in use rather than the number written in the level: "-5" is
        // stored as 120, not as -5.
        EXPECT_EQ(kit.profile->Elements().front()->Param(), seconds);
    }
}

TEST(FireTruckCountdownTimerTest, WholeSecondsAndBounds) {
    struct Case {
        float initial;
        float step;
        int32_t ceil;
        bool expired;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Part seconds round up: 10 - 0.5 = 9.5 shows 10, 10 - 9.9 leaves about 0.1 and shows 1.
    // Overshooting, 10 - 30 stops at 0 and is expired, and a start of -3 counts as 0 and is
    // expired at once. An infinite time has no whole number to show, so it reads 0 without being
    // expired.
    const Case cases[] = {{10.0f, 0.0f, 10, false}, {10.0f, 0.5f, 10, false}, {10.0f, 1.0f, 9, false},
                          {10.0f, 9.9f, 1, false},  {10.0f, 30.0f, 0, true},  {-3.0f, 0.0f, 0, true},
                          {inf, 1.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " - " + std::to_string(c.step));
        FireTruckCountdownTimer timer(c.initial);
        timer.Update(c.step);
        EXPECT_EQ(timer.RemainingSecondsCeil(), c.ceil);
        EXPECT_EQ(timer.IsExpired(), c.expired);
        EXPECT_GE(timer.remaining, 0.0f);
    }
    FireTruckCountdownTimer timer(5.0f);
    // Reset has to clamp like the constructor: -1 becomes an initial time of 0, which is expired
    // without any update.
    timer.Reset(-1.0f);
    EXPECT_EQ(timer.initial, 0.0f);
    EXPECT_TRUE(timer.IsExpired());
}

TEST_F(SpecialVehiclesTest, CashVanBalanceStepsAndReward) {
    struct Case {
        int32_t from, to;
    };
    // A step takes 10 but stops at 1: 15 becomes 5, while 5 - 10 would be negative and gives 1. At
    // 1 the balance stays as it is.
    const Case cases[] = {{100, 90}, {15, 5}, {5, 1}, {2, 1}, {1, 1}};
    // The second van has no balance in its token and so falls back to the default, which the
    // checks below pin to 100.
    Load(Roads(2, 3, {{0, 1, "Csh|Up|F|40"}, {1, 1, "Csh|Up|F"}}), 10);
    auto* van = At<ElementVehicleCashVan>(0, 1);
    auto* plain = At<ElementVehicleCashVan>(1, 1);
    ASSERT_NE(van, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(van->CurrentBalance(), 40);
    EXPECT_EQ(plain->CurrentBalance(), ElementVehicleCashVan::DefaultBalance);
    EXPECT_EQ(plain->RuntimeProfile()->Param(), 100);
    for (const Case& c : cases) {
        // This sets the car's field alone and leaves the record untouched, so the record check
        // after the step shows that DecrementReward writes the new balance through to it.
        plain->currentBalance = c.from;
        plain->DecrementReward();
        EXPECT_EQ(plain->CurrentBalance(), c.to) << c.from;
        EXPECT_EQ(plain->RuntimeProfile()->Param(), c.to);
    }
    // A pass earns the balance of the moment of the tap.
    EXPECT_TRUE(Tap(0, 1));
    EXPECT_EQ(kit.profile->coins.Precision(), 40);
    EXPECT_TRUE(Tap(1, 1));
    // The last case left this van with a balance of 1, so its pass raises the coins from 40 to 41.
    // Reordering the cases so that another one comes last changes this sum.
    EXPECT_EQ(kit.profile->coins.Precision(), 41);
}

TEST(CashVanIntervalTimerTest, ProgressIsClamped) {
    // With an interval of 5 seconds, 2.5 gives a progress of 0.5. Another 3.0 brings the time to
    // 5.5, which would be 1.1 and is held at 1.0.
    CashVanIntervalTimer timer(5.0f);
    EXPECT_FLOAT_EQ(timer.GetProgressNormalized(), 0.0f);
    timer.Update(2.5f);
    EXPECT_FLOAT_EQ(timer.GetProgressNormalized(), 0.5f);
    EXPECT_FALSE(timer.IsExpired());
    timer.Update(3.0f);
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_FLOAT_EQ(timer.GetProgressNormalized(), 1.0f);
    timer.Reset();
    // Reset drops the overshoot as well: after 5.5 seconds it starts from 0, not from 0.5.
    EXPECT_FLOAT_EQ(timer.elapsed, 0.0f);
}

// The false arrow shows by the mixer's animation; here it is marked visible by hand.
TEST_F(SpecialVehiclesTest, MixerTappedWhileItsFalseArrowShowsDrivesTheFalseGoalAtOneMoreMove) {
    struct Case {
        bool fake;
        int32_t lives;
        int32_t movesLeft;
    };
    // From 5 moves a plain drive leaves 4 and a drive by the false arrow leaves 3. The third case
    // plays with lives instead: it starts with 0 moves, and the false arrow's extra cost must not
    // push that below 0.
    for (const Case& c : {Case{false, 0, 4}, Case{true, 0, 3}, Case{true, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.fake) + " lives " + std::to_string(c.lives));
        Load(Roads(3, 4, {{1, 2, "Mix|Up|F"}}), c.lives == 0 ? 5 : 0, c.lives);
        auto* mixer = At<ElementVehicleMixer>(1, 2);
        ASSERT_NE(mixer, nullptr);
        ElementVehicleModelMixer* part = mixer->MixerModel();
        ASSERT_NE(part, nullptr);
        part->FakeIsVisible(c.fake);
        const GoalType goal = c.fake ? part->typeGoalFake : GoalType::Forward;
        // If the false goal were Forward too, the cases with and without the false arrow would
        // expect the same route and prove nothing.
        ASSERT_NE(part->typeGoalFake, GoalType::Forward);
        EXPECT_EQ(mixer->CalculaterDriveGoal(), goal);
        // The expected route is worked out before the tap, while the car still stands at (1, 2).
        // The list starts with that cell because the car's own list of points, compared below,
        // starts there too.
        std::vector<Vantor::Vector2Int> planned{{1, 2}}, collisions;
        ElementType other = ElementType::None;
        ElementVehiclePass::PassRoad(*kit.level, ElementType::Mixer, false, planned, collisions, {1, 2},
                                     mixer->LogicRotation(), goal, other);
        EXPECT_TRUE(Tap(1, 2));
        EXPECT_EQ(mixer->ElementValue().points, planned);
        EXPECT_EQ(kit.profile->MoveAttemptsLeft(), c.movesLeft);
        if (c.lives != 0) {
            // Reached in the case with 3 lives. A mixer still on the board has not got away and
            // has cost one life, leaving 2; one that left costs none.
            EXPECT_EQ(kit.profile->LivesAttemptsLeft(), mixer->RuntimeLive() ? 2 : 3);
        }
    }
}

TEST_F(SpecialVehiclesTest, RetroCarDrivesAtHalfSpeed) {
    Load(Roads(2, 3, {{0, 1, "Rtr|Up|F"}, {1, 1, "CarS|Up|F"}}), 5);
    auto* retro = At<ElementVehicleRetro>(0, 1);
    ElementVehicle* plain = kit.Car(1, 1);
    ASSERT_NE(retro, nullptr);
    // A straight road upwards whose last point, row -1, lies outside the board. ValueRoad is
    // called directly with the same points for both cars, so the route cannot cause a difference
    // between them.
    const std::vector<Vantor::Vector2Int> points{{0, 1}, {0, 0}, {0, -1}};
    const auto slow = retro->ValueRoad(points, {});
    const auto fast = plain->ValueRoad(points, {});
    EXPECT_FLOAT_EQ(slow.acceleration * 2.0f, fast.acceleration);
    EXPECT_FLOAT_EQ(slow.speed * 2.0f, fast.speed);
    EXPECT_FLOAT_EQ(slow.rollback * 2.0f, fast.rollback);
    EXPECT_TRUE(slow.Boost.IsZero());
}

// The car-speed boost of the store: the plain car takes its value, the retro car never, the
// fire truck always drives with 1.0.
TEST(SpecialVehiclesBoostTest, CarSpeedBoost) {
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/store/Resources"};
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        Quorvik::Engine::StackLog errors;
        const auto huge = Quorvik::Engine::TimeSpan::max() - std::chrono::seconds(1);
        DataList<DataBoost> boosts;
        // In the inactive round the list stays empty, so the plain car's boost of 0 comes from a
        // store without a CarSpeed entry.
        if (active) boosts.push_back(std::make_shared<DataBoost>("CarSpeed", Quorvik::Engine::TimeTable(Quorvik::Engine::TimeSpan::zero(), huge, huge - std::chrono::seconds(10))));
        auto store = ProfileStore::New(errors, std::make_shared<DataStore>(DataList<DataStoreGift>{}, boosts));
        auto level = std::make_shared<ProfileLevel>();
        Quorvik::Engine::ProfileUser<> user;
        user.Init(errors, "u", "n", "1.0.0", 1700000000, "", {level, store});
        auto element = std::make_shared<ProfileElement>(1, ElementType::Vehicle, GoalType::Forward, VehicleType::WhiteSedan, 0,
                                                        std::vector<int32_t>{});
        // The cars below get nothing but this element record, so it is tied to the level, which
        // was handed to the same user as the store.
        Quorvik::Engine::ProfileItemExtension::ExtSegment(element.get(), level.get());

        auto* object = Vantor::SceneObject::Create("cars");
        ElementVehicle* plain = object->AddComponent<ElementVehicle>();
        ElementVehicle* retro = object->AddComponent<ElementVehicleRetro>();
        ElementVehicle* truck = object->AddComponent<ElementFireTruck>();
        // The three cars are held by base pointers, so the calls below reach each class's own
        // ComputeSpeedBoost by virtual dispatch. The record is stored as a raw pointer and has to
        // outlive the cars.
        for (ElementVehicle* car : {plain, retro, truck}) car->runtimeProfile = element.get();
        EXPECT_FLOAT_EQ(plain->ComputeSpeedBoost().value, active ? 1.5f : 0.0f);
        EXPECT_FLOAT_EQ(retro->ComputeSpeedBoost().value, 0.0f);
        EXPECT_FLOAT_EQ(truck->ComputeSpeedBoost().value, 1.0f);
        // Destroyed within the round, while the element the cars point to still exists, and before
        // the next round builds its own.
        Vantor::Object::DestroyImmediate(object);
    }
}

// The board with the in-level overlay and its bubble pools, so the cash van's and the fire
// truck's clocks run.
class SpecialBubblesTest : public SpecialVehiclesTest {
protected:
    // The layer is added to an inactive object and gets its three pools before that object is
    // switched on, so it is never active without them. gtest runs this before the test body, so
    // the overlay stands when Load builds the board.
    void SetUp() override {
        auto* object = UI("LevelLayer");
        object->SetActive(false);
        layer = object->AddComponent<GUILevelLayer>();
        layer->bubblePool = Pool<GUICashVanBubble, GUIBubblePool>("CashVan");
        layer->fireTruckBubblePool = Pool<GUIFireTruckBubble, GUIFireTruckBubblePool>("FireTruck");
        layer->coinCountingEffectPool = Pool<GUICoinCountingEffect, GUICoinCountingEffectPool>("Coins");
        object->SetActive(true);
        BoardKit::Frames(1);
    }
    static Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    template <class TItem, class TPool>
    static TPool* Pool(const std::string& name) {
        return BubblePools::Make<TItem, TPool>(name);
    }
    // Frames of the virtual clock for the seconds.
    static void Wait(float seconds) { BoardKit::Frames(static_cast<int32_t>(std::lround(seconds * 60.0f))); }
    // The coin texts rising now.
    std::vector<std::string> Coins() const {
        std::vector<std::string> texts;
        // The effects are children of the pool's root, and used ones may stay there switched off.
        // Inactive ones are therefore skipped, and the texts come in child order.
        const Vantor::Transform* root = layer->coinCountingEffectPool->root.get();
        for (int32_t i = 0; i < root->childCount(); ++i) {
            const auto* effect = root->GetChild(i)->sceneObject()->GetComponent<GUICoinCountingEffect>();
            if (effect != nullptr && effect->sceneObject()->activeSelf() && effect->text) texts.push_back(effect->text->text());
        }
        return texts;
    }

    GUILevelLayer* layer = nullptr;
};

TEST_F(SpecialBubblesTest, CashVanLosesTenCoinsEveryFiveSecondsOfWaiting) {
    Load(Roads(2, 3, {{0, 1, "Csh|Up|F"}, {1, 1, "Csh|Up|F|15"}}), 10);
    auto* van = At<ElementVehicleCashVan>(0, 1);
    auto* small = At<ElementVehicleCashVan>(1, 1);
    ASSERT_NE(van, nullptr);
    ASSERT_NE(van->CashVanModel(), nullptr);
    ASSERT_TRUE(van->CashVanModel()->IsBubbleVisible());
    EXPECT_EQ(van->CurrentBalance(), 100);
    EXPECT_EQ(small->CurrentBalance(), 15);
    // The waits add up: 4.9 seconds is just short of the first step, 5.1 just past it, 10.1 past
    // the second and 50.1 past the tenth. The margin of 0.1 second keeps frame rounding from
    // deciding the result.
    Wait(4.9f);
    EXPECT_EQ(van->CurrentBalance(), 100);
    EXPECT_TRUE(Coins().empty());
    Wait(0.2f);
    EXPECT_EQ(van->CurrentBalance(), 90);
    EXPECT_EQ(small->CurrentBalance(), 5);
    EXPECT_EQ(van->RuntimeProfile()->Param(), 90);
    const std::string minusTen = "<sprite name=\"Coins\">-10";
    // One text from each van, since both lost the full 10 in this step: 100 to 90 and 15 to 5.
    EXPECT_EQ(Coins(), (std::vector<std::string>{minusTen, minusTen}));
    EXPECT_NE(van->CashVanModel()->cashVanBubble->text->text().find("90"), std::string::npos);
    Wait(5.0f);
    EXPECT_EQ(small->CurrentBalance(), 1);
    EXPECT_FALSE(small->CashVanModel()->IsBubbleVisible());
    Wait(40.0f);
    // Nine steps bring the van from 100 to 10. The tenth would give 0 and stops at 1, and with
    // that the bubble goes.
    EXPECT_EQ(van->CurrentBalance(), 1);
    EXPECT_FALSE(van->CashVanModel()->IsBubbleVisible());
    // The clock stands still with the bubble gone.
    Wait(10.0f);
    EXPECT_EQ(van->CurrentBalance(), 1);
    EXPECT_EQ(small->CurrentBalance(), 1);
}

TEST_F(SpecialBubblesTest, CashVanAtItsMinimumBalanceHidesAReshownBubble) {
    Load(Roads(1, 3, {{0, 1, "Csh|Up|F|1"}}), 10);
    auto* van = At<ElementVehicleCashVan>(0, 1);
    ASSERT_NE(van, nullptr);
    BoardKit::Frames(1);
    EXPECT_FALSE(van->CashVanModel()->IsBubbleVisible());
    // Fitting the level shows the bubbles again without looking at the balance. The next frame has
    // to hide this one once more, and must not take anything from the 1 coin.
    kit.level->FitLevel();
    EXPECT_TRUE(van->CashVanModel()->IsBubbleVisible());
    BoardKit::Frames(1);
    EXPECT_FALSE(van->CashVanModel()->IsBubbleVisible());
    EXPECT_EQ(van->CurrentBalance(), 1);
}

TEST_F(SpecialBubblesTest, DrivingAndRollingBackStopTheCashVansClock) {
    // The car ahead blocks the van: it drives up, collides and rolls back.
    Load(Roads(1, 5, {{0, 1, "CarS|Up|F"}, {0, 3, "Csh|Up|F|50"}}), 10);
    auto* van = At<ElementVehicleCashVan>(0, 3);
    ASSERT_NE(van, nullptr);
    Wait(3.0f);
    const float before = van->countdown->elapsed;
    // The kit's tap is used rather than the fixture's, so the wait below ends with the van's own
    // movement and the clock is compared before it can run on.
    EXPECT_TRUE(BoardKit::Tap(van));
    EXPECT_TRUE(BoardKit::Until([&] { return !van->IsMoving(); }));
    EXPECT_FLOAT_EQ(van->countdown->elapsed, before);
    EXPECT_TRUE(van->CashVanModel()->IsBubbleVisible());
    EXPECT_EQ(van->CurrentBalance(), 50);
    // It goes on from where it stood.
    Wait(2.1f);
    // 3.0 seconds before the drive and 2.1 after it make 5.1, one full interval, so 50 drops to
    // 40. Had the drive reset the clock, 2.1 seconds would not be enough.
    EXPECT_EQ(van->CurrentBalance(), 40);
}

TEST_F(SpecialBubblesTest, FireTruckCountsDownCrashesAndARevivesGivesThirtySeconds) {
    Load(Roads(1, 5, {{0, 1, "FT|Up|F|10"}}), 10);
    auto* truck = At<ElementFireTruck>(0, 1);
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(truck->FireTruckModel(), nullptr);
    ASSERT_TRUE(truck->FireTruckModel()->IsBubbleVisible());
    auto shown = [&] { return truck->FireTruckModel()->fireTruckBubble->text->text(); };
    const std::string sprite = "<size=50><sprite name=\"FireTruckTimer\"></size>";
    // The label rounds up: after 0.5 second 9.5 are left and it still shows 10, after 1.05 seconds
    // 8.95 are left and it shows 9. Nine more seconds pass the end of the 10.
    EXPECT_EQ(shown(), sprite + "10");
    Wait(0.5f);
    EXPECT_EQ(shown(), sprite + "10");
    Wait(0.55f);
    EXPECT_EQ(shown(), sprite + "9");
    EXPECT_EQ(truck->RuntimeProfile()->Param(), 9);
    std::vector<ProfileLevel::PlayableState> states;
    ProfileLevel::OnPlayableStateChanged.Add([&](ProfileLevel*, ProfileLevel::PlayableState state) { states.push_back(state); });
    Wait(9.0f);
    EXPECT_TRUE(truck->RuntimeCrash());
    EXPECT_EQ(shown(), sprite + "0");
    EXPECT_EQ(Playable(), State::Defeated);
    // The listener was added after the level had started, so the list holds just the changes since
    // then. A single entry means the defeat is announced once, not again on later frames.
    EXPECT_EQ(states, std::vector<State>{State::Defeated});
    EXPECT_FALSE(Tap(0, 1));

    kit.profile->Revive(0, 0);
    EXPECT_FALSE(truck->RuntimeCrash());
    ASSERT_TRUE(truck->FireTruckModel()->IsBubbleVisible());
    EXPECT_EQ(shown(), sprite + "30");
    Wait(1.05f);
    // 30 - 1.05 = 28.95, shown as 29: the new clock is already running without any tap.
    EXPECT_EQ(shown(), sprite + "29");
    EXPECT_TRUE(Tap(0, 1));
    EXPECT_FALSE(truck->FireTruckModel()->IsBubbleVisible());
}

TEST_F(SpecialBubblesTest, ACarThatHitsAGasTruckMakesItExplode) {
    Load(Roads(1, 5, {{0, 1, "Gas|Up|F"}, {0, 3, "CarS|Up|F"}}), 10);
    ElementVehicle* gas = kit.Car(0, 1);
    ElementVehicle* car = kit.Car(0, 3);
    ASSERT_NE(gas, nullptr);
    // The car in row 3 drives up into the gas truck in row 1. The one that is hit crashes, while
    // the one that hits it stays on the board unharmed; the level is lost all the same.
    EXPECT_TRUE(Tap(0, 3));
    EXPECT_TRUE(gas->RuntimeCrash());
    EXPECT_FALSE(car->RuntimeCrash());
    EXPECT_TRUE(car->RuntimeLive());
    EXPECT_EQ(Playable(), State::Defeated);
    EXPECT_TRUE(kit.profile->IsDefeatedGasTruck());
}

}  // namespace
