#include <gtest/gtest.h>

#include "Assets/Scripts/Board/ElementLight.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "tests/Assets/Scripts/Board/WalkersKit.h"

using GameTests::BoardKit;
using State = ProfileLevel::PlayableState;

namespace {

const char* Road = "env:Road|V";
const char* Car = "env:Road|V obj:CarS|Up|F";
const char* Light = "env:Road|V obj:Tral|Left";

ElementLight* Lamp(const BoardKit& kit) {
    auto all = GameTests::ElementsOf<ElementLight>(kit);
    return all.empty() ? nullptr : all.front();
}

ElementLightSpot* Head(ElementLight* light, Quorvik::Engine::Direction2D direction) {
    for (const auto& spot : light->spots) {
        if (spot->Direction() == direction) return spot.get();
    }
    return nullptr;
}

// Two lanes: the left car crosses the light, the right one stays for the level to go on.
void Load(BoardKit& kit, int32_t moves, int32_t lives = 0) {
    GameTests::LoadCells(kit, {{Road, Road}, {Light, Road}, {Road, Road}, {Car, Car}, {Road, Road}}, moves, lives);
}

// Frames until the light's forbidden phase has just begun.
void UntilForbidden(ElementLight* light) {
    ASSERT_TRUE(BoardKit::Until([&] { return light->RuntimeActive(); }, 10));
    ASSERT_TRUE(BoardKit::Until([&] { return !light->RuntimeActive(); }, 6 * 60));
}

}  // namespace

// Only the head of the look shows; a 5 s phase shows its word, then 4, 3, 2, 1, then the next
// phase's word.
TEST(ElementLightTest, HeadOfTheLookCountsDownItsPhase) {
    BoardKit kit;
    Load(kit, 5);
    ElementLight* light = Lamp(kit);
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->spots.size(), 4u);
    ElementLightSpot* head = Head(light, Quorvik::Engine::Direction2D::Left);
    for (const auto& spot : light->spots) EXPECT_EQ(spot->enabled(), spot.get() == head);
    EXPECT_FALSE(light->RuntimeActive());  // neither phase before the first frame
    BoardKit::Frames(1);
    ASSERT_TRUE(light->RuntimeActive());
    EXPECT_TRUE(head->greens.front()->sceneObject()->activeSelf());
    EXPECT_FALSE(head->reds.front()->sceneObject()->activeSelf());
    const std::string go = Quorvik::Engine::LocaleExtension::ExtLocale("core_element_light_go");
    const std::string stop = Quorvik::Engine::LocaleExtension::ExtLocale("core_element_light_stop");
    EXPECT_EQ(head->timeText->text(), go);
    BoardKit::Frames(30);
    EXPECT_EQ(head->timeText->text(), go);
    for (const char* second : {"4", "3", "2", "1"}) {
        BoardKit::Frames(60);
        EXPECT_EQ(head->timeText->text(), second);
    }
    BoardKit::Frames(31);
    EXPECT_FALSE(light->RuntimeActive());
    EXPECT_EQ(head->timeText->text(), stop);
    EXPECT_TRUE(head->reds.front()->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(light->RuntimeTime(), 3.0f);
}

// Crossing on green costs nothing; on red a moves level loses 2 moves with the hint.
TEST(ElementLightTest, RedCostsMovesWithTheHint) {
    BoardKit kit;
    Load(kit, 5);
    ElementLight* light = Lamp(kit);
    ElementVehicle* car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    BoardKit::Frames(1);
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(BoardKit::Until([&] { return !car->IsMoving(); }, 600));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 4);  // only the tap
    BoardKit::Frames(2);
    EXPECT_FALSE(light->penaltyHint->IsPlaying());

    ElementVehicle* other = kit.Car(1, 3);
    kit.Restart(5, 0, false);
    light = Lamp(kit);
    car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    UntilForbidden(light);
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(BoardKit::Until([&] { return kit.profile->MoveAttemptsLeft() < 4; }, 300));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 2);
    BoardKit::Frames(2);  // shown at the hint system's next late update
    EXPECT_TRUE(light->penaltyHint->HasValue(FormatUtils::FormatVehiclePenalty(2)));
    EXPECT_FALSE(light->RuntimeActive());  // a penalty leaves the phase as it is
    (void)other;
}

// A lives level loses one life and its running total grows.
TEST(ElementLightTest, RedCostsALifeInALivesLevel) {
    BoardKit kit;
    Load(kit, 0, 3);
    ElementLight* light = Lamp(kit);
    ElementVehicle* car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    UntilForbidden(light);
    ASSERT_TRUE(BoardKit::Tap(car));
    ASSERT_TRUE(BoardKit::Until([&] { return kit.profile->LivesAttemptsLeft() < 3; }, 300));
    EXPECT_EQ(kit.profile->LivesAttemptsLeft(), 2);
    EXPECT_EQ(kit.profile->LivesAttemptsTotal(), 1);
    BoardKit::Frames(2);
    EXPECT_TRUE(light->penaltyHint->HasValue(FormatUtils::FormatVehiclePenaltyLives(1)));
}

// With no moves left the light takes nothing and shows nothing, but the level checks its state.
TEST(ElementLightTest, NoMovesLeftTakesNothingButChecksTheLevel) {
    BoardKit kit;
    Load(kit, 1);
    ElementLight* light = Lamp(kit);
    ElementVehicle* car = kit.Car(0, 3);
    GameTests::BodyTrigger(car);
    UntilForbidden(light);
    int fired = 0, checks = 0;
    auto collision = Element::OnCollision.Add([&](Element* from, Element*) { fired += from == light; });
    auto changed = ProfileLevel::OnPlayableStateChanged.Add([&](ProfileLevel*, State) { ++checks; });
    ASSERT_TRUE(BoardKit::Tap(car));
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 0);
    ASSERT_TRUE(BoardKit::Until([&] { return fired > 0; }, 300));
    Element::OnCollision.Remove(collision);
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 0);
    BoardKit::Frames(2);
    EXPECT_FALSE(light->penaltyHint->IsPlaying());
    // The tap used the last move with a car left: the light's check finds the defeat.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(kit.profile->playableState, State::Defeated);
    ProfileLevel::OnPlayableStateChanged.Remove(changed);
}
