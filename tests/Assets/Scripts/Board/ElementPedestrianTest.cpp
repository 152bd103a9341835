#include <gtest/gtest.h>

#include "Assets/Scripts/Board/ElementPedestrian.h"
#include "Vantor/Physics/Collider.h"
#include "tests/Assets/Scripts/Board/WalkersKit.h"

using GameTests::BoardKit;
using State = ProfileLevel::PlayableState;

namespace {

const char* Road = "env:Road|V";
const char* Car = "env:Road|V obj:CarS|Up|F";

ElementPedestrian* Walker(const BoardKit& kit) {
    auto all = GameTests::ElementsOf<ElementPedestrian>(kit);
    return all.empty() ? nullptr : all.front();
}

}  // namespace

// With the defaults (speed 3, wait 2 s, turn 0.5 s) a walker over 3 cells waits at its cell, walks
// out in a second, turns, waits at the far end and walks back.
TEST(ElementPedestrianTest, CycleWaitsWalksOutTurnsAndComesBack) {
    BoardKit kit;
    GameTests::LoadCells(kit, {{Road}, {Road}, {Road}, {"env:Road|V obj:Pdr|Up|N3"}, {Road}}, 5);
    ElementPedestrian* walker = Walker(kit);
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->progressWalk, 1.0f);
    const Vantor::Vector3 far = walker->Distance();
    EXPECT_FLOAT_EQ(far.magnitude(), 3.0f);
    auto at = [&] { return walker->rootModel->localPosition(); };
    BoardKit::Frames(60);  // waiting
    EXPECT_FLOAT_EQ(Vantor::Vector3::Distance(at(), Vantor::Vector3::zero), 0.0f);
    EXPECT_FALSE(walker->animatorModel->GetBool(walker->animatorWalk.ID()));
    BoardKit::Frames(90);  // halfway out
    EXPECT_GT(Vantor::Vector3::Distance(at(), Vantor::Vector3::zero), 0.5f);
    EXPECT_LT(Vantor::Vector3::Distance(at(), far), 2.5f);
    EXPECT_TRUE(walker->animatorModel->GetBool(walker->animatorWalk.ID()));
    BoardKit::Frames(90);  // turned at the far end, now waiting there
    EXPECT_LT(Vantor::Vector3::Distance(at(), far), 0.01f);
    EXPECT_FALSE(walker->runtimeForward);
    BoardKit::Frames(90 + 60 + 20);  // walked back, turning
    EXPECT_LT(Vantor::Vector3::Distance(at(), Vantor::Vector3::zero), 0.01f);
}

// A goal that counts no cells gives a walk of zero length: it waits and turns on its cell.
TEST(ElementPedestrianTest, NoDistanceGoalStandsOnItsCell) {
    BoardKit kit;
    GameTests::LoadCells(kit, {{Road}, {"env:Road|V obj:Pdr|Up|F"}, {Road}}, 5);
    ElementPedestrian* walker = Walker(kit);
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->progressWalk, 0.0f);
    for (int i = 0; i < 20; ++i) {
        BoardKit::Frames(30);
        EXPECT_FLOAT_EQ(walker->rootModel->localPosition().magnitude(), 0.0f);
    }
}

// A car whose path runs over the walker's cell hits it: the level is lost with moves left. A
// revive adds no moves, resets the board, and the walker goes on from where it stopped.
TEST(ElementPedestrianTest, HitDefeatsAndReviveWalksOnFromWhereItStopped) {
    BoardKit kit;
    GameTests::LoadCells(kit,
                         {{Road, Road}, {"env:Road|V obj:Pdr|Left|N1", Road}, {Road, Road}, {Car, Car}, {Road, Road}},
                         5);
    ElementPedestrian* walker = Walker(kit);
    ElementVehicle* car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    GameTests::BodyTrigger(kit.Car(1, 3));
    BoardKit::Frames(10);
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(BoardKit::Until([&] { return !walker->RuntimeLive(); }, 300));
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Defeated);
    EXPECT_TRUE(kit.profile->IsDefeatedPedestrians());
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);
    EXPECT_TRUE(walker->hitSystem->IsPlaying());
    const float wait = walker->runtimeWait, walk = walker->runtimeWalk;
    BoardKit::Frames(60);
    EXPECT_FLOAT_EQ(walker->runtimeWait, wait);  // a hit walker stands still

    kit.profile->Revive(3, 0);
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);
    EXPECT_TRUE(walker->RuntimeLive());
    EXPECT_FALSE(walker->hitSystem->IsPlaying());
    EXPECT_FLOAT_EQ(walker->runtimeWait, wait);
    EXPECT_FLOAT_EQ(walker->runtimeWalk, walk);
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);
    BoardKit::Frames(2);
    EXPECT_LT(walker->runtimeWait, wait);
}

// A car passing next to the walker touches it but its path does not cover the walker's cell.
TEST(ElementPedestrianTest, CarPassingBesideDoesNotHit) {
    BoardKit kit;
    GameTests::LoadCells(kit, {{Road, Road}, {Road, "env:Road|V obj:Pdr|Up|F"}, {Road, Road}, {Car, Road}, {Road, Road}},
                         5);
    ElementPedestrian* walker = Walker(kit);
    // Wide enough to reach into the next lane.
    walker->rootModel->GetComponent<Vantor::BoxCollider>()->SetSize(Vantor::Vector3(1.6f, 1.0f, 1.6f));
    ElementVehicle* car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    int touched = 0;
    auto handle = Element::OnCollision.Add([&](Element* from, Element*) { touched += from == walker; });
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(BoardKit::Until([&] { return !car->IsMoving(); }, 600));
    Element::OnCollision.Remove(handle);
    EXPECT_EQ(touched, 0);
    EXPECT_TRUE(walker->RuntimeLive());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Completed);
}

// The walker steps into the tail cell of a standing car, whose collider is on from its set-up: a
// car that does not drive never hits.
TEST(ElementPedestrianTest, WalkingIntoAStandingCarDoesNotHit) {
    BoardKit kit;
    GameTests::LoadCells(kit, {{Road, Car}, {"env:Road|V obj:Pdr|Right|N1", Road}, {Road, Road}}, 5);
    ElementPedestrian* walker = Walker(kit);
    ASSERT_NE(walker, nullptr);
    GameTests::BodyTrigger(kit.Car(1, 0));
    int touched = 0;
    auto handle = Element::OnCollision.Add([&](Element* from, Element*) { touched += from == walker; });
    BoardKit::Frames(600);
    Element::OnCollision.Remove(handle);
    EXPECT_EQ(touched, 0);
    EXPECT_TRUE(walker->RuntimeLive());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);
}
