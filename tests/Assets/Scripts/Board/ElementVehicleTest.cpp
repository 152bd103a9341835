/*
 * Checks how a vehicle drives, first in pieces (the spline over the path cells, the speed law, the
 * fallback drive numbers) and then in whole moves on small boards. The board tests load a text map
 * with a move limit or a number of lives, tap a car and step frames until it drives, rolls back or
 * stands. Results are read from the profile's attempts, the car's own state and the play states
 * gathered by the fixture. A rollback is passing, so checks on it must run before the wait for the
 * car to stand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/ElementTrain.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Vantor/Core/Lifecycle.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"
#include "tests/Assets/Scripts/GameScene.h"

using Value = ElementVehicle::VehicleValue;

TEST(ElementVehicleTest, SplineKnotsFollowThePathCells) {
    GameTests::GameScene scene;
    auto* object = Vantor::SceneObject::Create("car");
    auto* car = object->AddComponent<ElementVehicle>();
    struct Case {
        std::vector<Vantor::Vector2Int> points;
        int knots;
    };
    // From two points on there is one knot more than there are points: 2 give 3, and 4 with a bend
    // give 5. A single point gives one knot and no length to drive.
    const Case cases[] = {{{}, 0}, {{{0, 0}}, 1}, {{{0, 0}, {0, -1}}, 3}, {{{0, 0}, {0, -1}, {0, -2}, {1, -2}}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knots);
        const auto spline = car->SplineRoad(c.points);
        EXPECT_EQ(spline->Count(), c.knots);
        EXPECT_EQ(spline->Length() > 0.0f, c.points.size() >= 2);
    }
    Vantor::Object::DestroyImmediate(object);
}

TEST(ElementVehicleTest, SpeedLawBoostAndRollback) {
    Vantor::Spline line;
    line.Add({{0, 0, 0}, {}, {}, Vantor::Quaternion::identity}, Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    line.Add({{0, 0, 100}, {}, {}, Vantor::Quaternion::identity}, Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    line.Prepare();
    auto spline = std::make_shared<Vantor::Spline>(line);
    // The numbers are acceleration 3, top speed 10 and rollback speed 4.
    Value plain = Value::New(3, 10, 4, spline, {}, {{0, 0}});
    Value boosted = plain;
    // A boost of 1 adds the whole value once more to both acceleration and top speed.
    boosted.Boost = Quorvik::Engine::PercentValue(1.0f);
    plain.Update(1.0f);
    boosted.Update(1.0f);
    EXPECT_FLOAT_EQ(plain.currentSpeed, 3.0f);
    EXPECT_FLOAT_EQ(boosted.currentSpeed, 6.0f);  // acceleration doubled
    // After 11 seconds in all, uncapped speeds would be 33 and 66; the caps hold them at 10 and
    // 20.
    for (int i = 0; i < 10; ++i) {
        plain.Update(1.0f);
        boosted.Update(1.0f);
    }
    EXPECT_FLOAT_EQ(plain.currentSpeed, 10.0f);
    EXPECT_FLOAT_EQ(boosted.currentSpeed, 20.0f);  // top speed doubled
    EXPECT_GT(plain.Percent().value, 0.0f);

    // Rollback swaps top speed and rollback speed, turns the acceleration negative and starts at
    // full reverse speed, with no ramp. It keeps the distance, so the car returns from where it
    // stopped. The boost is dropped and never changed the base numbers: the acceleration is -3,
    // not -6.
    const Value back = boosted.Rollback();
    EXPECT_FLOAT_EQ(back.acceleration, -3.0f);
    EXPECT_FLOAT_EQ(back.speed, 4.0f);
    EXPECT_FLOAT_EQ(back.rollback, 10.0f);
    EXPECT_FLOAT_EQ(back.currentSpeed, -4.0f);
    EXPECT_FLOAT_EQ(back.currentDistance, boosted.currentDistance);
    EXPECT_TRUE(back.Boost.IsZero());

    // An empty spline reads as fully driven and a null one as not started, so the two must not be
    // mixed up. Spline() reports the empty one as absent.
    EXPECT_TRUE(Value::New(3, 10, 4, std::make_shared<Vantor::Spline>(), {}, {}).Percent().IsOne());
    EXPECT_TRUE(Value::New(3, 10, 4, nullptr, {}, {}).Percent().IsZero());
    EXPECT_FALSE(Value::New(3, 10, 4, std::make_shared<Vantor::Spline>(), {}, {}).Spline());
}

TEST(ElementVehicleTest, StallingSetupsDriveWithTheDefaults) {
    struct Case {
        ElementVehicle::Drive setup;
        float speed;
    };
    // One number of zero or less discards the good ones too: {0, 8, 6} drives at 10, not at its
    // own 8.
    const Case cases[] = {{{2, 8, 6}, 8}, {{0, 8, 6}, 10}, {{2, -1, 6}, 10}, {{2, 8, 0}, 10}};
    for (const Case& c : cases) {
        const auto drive = ElementVehicle::SafeDrive(c.setup);
        EXPECT_FLOAT_EQ(drive.speed, c.speed);
        // By the speed law, zero acceleration would keep a car at speed 0 and zero rollback would
        // start its return at 0, so the move would not end.
        EXPECT_GT(drive.acceleration, 0.0f);
        EXPECT_GT(drive.rollback, 0.0f);
    }
}

namespace {

using GameTests::BoardKit;
using State = ProfileLevel::PlayableState;

// A car at (1, 3) looking up is blocked by the car at (1, 1), which can leave upward.
const std::vector<std::string> Blocked = {"#.#", "#U#", "#.#", "#U#", "#.#"};

class VehiclePlayTest : public ::testing::Test {
protected:
    BoardKit kit;
    // Play states in the order they were raised. Empty means the level was neither won nor lost.
    std::vector<State> states;
    VehiclePlayTest() {
        ProfileLevel::OnPlayableStateChanged += [this](ProfileLevel*, State s) { states.push_back(s); };
    }
    // Frames until the car stands again.
    static bool Stands(ElementVehicle* car) {
        // Already true for a car that never started, so callers first assert that the tap was
        // taken.
        return BoardKit::Until([car] { return !car->IsMoving(); });
    }
};

}  // namespace

TEST_F(VehiclePlayTest, MovesModeTakesTheMoveAtTheTap) {
    kit.Load(Blocked, 3);
    ElementVehicle* blocked = kit.Car(1, 3);
    ElementVehicle* front = kit.Car(1, 1);
    int32_t started = 0, finished = 0;
    kit.level->VehicleCollisionStateStarted += [&](const ElementVehicle::VehicleValue&) { ++started; };
    kit.level->VehicleCollisionStateFinished += [&] { ++finished; };
    ASSERT_TRUE(BoardKit::Tap(blocked));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 2);
    // The collision state is already on when the tap returns, before the test waits for the hit.
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(BoardKit::Until([&] { return blocked->IsRollbackMove(); }));
    EXPECT_TRUE(blocked->collisionHit->IsPlaying());
    // The front car has a free way out, so the refusal comes from the other car's collision.
    EXPECT_FALSE(BoardKit::Tap(front));  // during the rollback
    ASSERT_TRUE(Stands(blocked));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 2);  // the collision took nothing more
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(blocked->RuntimeLive());
    EXPECT_EQ(blocked->LogicPosition(), Vantor::Vector2Int(1, 3));
    EXPECT_EQ(blocked->root->localPosition(), Vantor::Vector3::zero);
    // The coroutine is static and shared by all vehicles, so one left over would reach beyond this
    // car.
    EXPECT_FALSE(ElementVehicle::collisionCoroutine);
}

TEST_F(VehiclePlayTest, LastMoveDefeatsWhileTheCarRollsBack) {
    kit.Load(Blocked, 1);
    ElementVehicle* blocked = kit.Car(1, 3);
    ASSERT_TRUE(BoardKit::Tap(blocked));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 0);
    // The attempts are at 0 right after the tap, but the defeat is waited for; when it comes, the
    // car is already on its way back.
    ASSERT_TRUE(BoardKit::Until([&] { return !states.empty(); }));
    EXPECT_EQ(states, (std::vector<State>{State::Defeated}));
    EXPECT_TRUE(blocked->IsRollbackMove());
}

TEST_F(VehiclePlayTest, UnlimitedMovesNeverDefeat) {
    // A limit of -1 means no limit, and three collisions must leave it at -1 instead of counting
    // down.
    kit.Load(Blocked, -1);
    ElementVehicle* blocked = kit.Car(1, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(BoardKit::Tap(blocked));
        ASSERT_TRUE(Stands(blocked));
    }
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), -1);
    EXPECT_TRUE(states.empty());
}

TEST_F(VehiclePlayTest, LivesModeTakesALifePerCollision) {
    // No moves and three lives select the lives mode, where a move count of 0 is not a defeat.
    kit.Load(Blocked, 0, 3);
    ElementVehicle* blocked = kit.Car(1, 3);
    // The first round reads 3 after the tap and 2 once the car stands; the last reads 1, then 0,
    // which raises the single defeat.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(BoardKit::Tap(blocked));
        EXPECT_EQ(kit.profile->LivesAttemptsLeft(), 3 - i);  // the tap is free
        ASSERT_TRUE(Stands(blocked));
        EXPECT_EQ(kit.profile->LivesAttemptsLeft(), 2 - i);
    }
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 0);
    EXPECT_EQ(states, (std::vector<State>{State::Defeated}));
    EXPECT_TRUE(kit.Car(1, 1)->RuntimeLive());
}

TEST_F(VehiclePlayTest, GasTruckExplodesAndDefeats) {
    kit.Load({"#.#", "#U#", "#.#", "#G#", "#.#"}, 0, 3);
    ElementVehicle* truck = kit.Car(1, 3);
    ASSERT_TRUE(BoardKit::Tap(truck));
    ASSERT_TRUE(BoardKit::Until([&] { return !states.empty(); }));
    EXPECT_EQ(states, (std::vector<State>{State::Defeated}));
    // The defeat can come before the wreck has settled, so some frames pass before its final state
    // is checked.
    BoardKit::Frames(60);
    EXPECT_TRUE(truck->RuntimeCrash());
    EXPECT_FALSE(truck->IsMoving());
    EXPECT_FALSE(truck->root->sceneObject()->activeSelf());
    EXPECT_TRUE(truck->collisionExplosion->IsPlaying());
    // The explosion takes no life: the defeat comes from the truck itself, and the profile can
    // tell it apart from running out of lives.
    EXPECT_EQ(kit.profile->LivesAttemptsLeft(), 3);
    EXPECT_FALSE(ElementVehicle::collisionCoroutine);
    EXPECT_TRUE(kit.profile->IsDefeatedGasTruck());
}

TEST_F(VehiclePlayTest, RefusedTapsTakeNothing) {
    kit.Load({"#.#.#", "#U#u#", "#.#=#"}, 5);
    ElementVehicle* car = kit.Car(1, 1);
    EXPECT_FALSE(BoardKit::Tap(kit.Car(3, 1)));  // on a rail cell
    ASSERT_TRUE(BoardKit::Tap(car));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);
    // Few enough frames that the car is still on the board and driving at the second tap.
    BoardKit::Frames(5);
    EXPECT_FALSE(BoardKit::Tap(car));  // already driving
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);
}

// A car alone on its board facing grass is not a victory while it rolls back.
TEST_F(VehiclePlayTest, LoneBlockedCarIsNoVictory) {
    kit.Load({"###", "#.#", "#U#", "#.#"}, 5);
    ElementVehicle* car = kit.Car(1, 2);
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(Stands(car));
    // No state was raised at all: neither setting off nor coming back counts as clearing the
    // board, though the move is still spent.
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(kit.profile->IsPlayable());
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);
}

// A rolling-back car stays live on its cell: the level's checks, a lucky box (no car driving
// away) and a train (a car on the cell stops it) all see it; the siren refuses a driving car.
TEST_F(VehiclePlayTest, ARollingBackCarStaysLiveAndTheSirenRefusesADrivingCar) {
    kit.Load(Blocked, 5);
    ElementVehicle* blocked = kit.Car(1, 3);
    ASSERT_TRUE(BoardKit::Tap(blocked));
    // The same call is refused driving forward, refused again rolling back, and accepted once the
    // car stands.
    EXPECT_FALSE(blocked->BonusSignalEffect());
    ASSERT_TRUE(BoardKit::Until([&] { return blocked->IsRollbackMove(); }));
    EXPECT_TRUE(blocked->RuntimeLive());
    EXPECT_FALSE(blocked->BonusSignalEffect());
    EXPECT_FALSE(blocked->BonusHintEffect());
    EXPECT_FALSE(ElementLuckyBox::IsCarDrivingAway(blocked));
    // A bare train off the board is enough, since the check is given the level and the cell. The
    // test made it, so the test destroys it.
    auto* rails = Vantor::SceneObject::Create("train");
    EXPECT_TRUE(rails->AddComponent<ElementTrain>()->CheckCollisionAt(kit.level, blocked->LogicPosition()));
    // Both cars count, the one rolling back included.
    EXPECT_EQ(kit.profile->LiveCarsCount(), 2);
    EXPECT_TRUE(kit.profile->IsPlayable());
    ASSERT_TRUE(Stands(blocked));
    EXPECT_TRUE(blocked->BonusSignalEffect());
    Vantor::Object::DestroyImmediate(rails);
}

TEST_F(VehiclePlayTest, TouchRaysReachTheCarOverItsFootprint) {
    kit.Load(Blocked, 5);
    EXPECT_FALSE(kit.Touch(0, 0));
    // The front car looks up from (1, 1) and also covers (1, 2). The touch must start it and not
    // the car at (1, 3) just below.
    EXPECT_TRUE(kit.Touch(1, 2));  // the tail cell of the front car
    EXPECT_TRUE(kit.Car(1, 1)->IsMoving());
    EXPECT_FALSE(kit.Car(1, 3)->IsMoving());
}
