/*
 * Checks the vehicle models, both on cars of a loaded board and standing alone, made from their
 * templates. The board tests load a drawing, take a car and its model, set it going with a tap or
 * a booster effect, and step frames until the awaited state shows. The template tests call the
 * model's own methods and read its parts directly. Timings are measured in engine time as frames
 * pass, so they are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/ElementVehicleModelAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleModelExtension.h"
#include "Assets/Scripts/Board/ElementVehicleModelStageVehicle.h"
#include "Assets/Scripts/Board/VehicleModelTemplates.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Physics/Collider.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"

namespace {

using GameTests::BoardKit;
using Quorvik::Engine::LayerType;

// Every object of the tree on the layer.
bool AllOn(Vantor::SceneObject* object, int32_t layer) {
    // Ends at the first part found on another layer, so a single part left behind is enough to
    // fail.
    for (Vantor::SceneObject* part : object->Subtree(true))
        if (part->layer() != layer) return false;
    return true;
}

// Lists the goals whose objects are active, in the model's order and passing over null entries.
// Comparing the result with a list of one proves both that this arrow shows and that no other
// does.
std::vector<GoalType> ActiveArrows(ElementVehicleModel* model) {
    std::vector<GoalType> shown;
    for (const auto& goal : model->Goals())
        if (goal && goal->sceneObject()->activeSelf()) shown.push_back(goal->Type());
    return shown;
}

// A model of the kind made from its template, as the pool makes it, awake in the scene.
template <class T>
T* Made(ElementType type) {
    // The first entry of the type decides. An unlisted type or a template that cannot be made
    // gives null, so callers assert before they use the model.
    for (const auto& kind : VehicleModelTemplates::Kinds()) {
        if (kind.type != type) continue;
        Vantor::SceneObject* made = Vantor::Templates::Instantiate(kind.path);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    return nullptr;
}

class VehicleModelTest : public ::testing::Test {
protected:
    BoardKit kit;
};

}  // namespace

// Two cars of different letters go through the same checks, then one is detached to follow its
// model back to the pool.
TEST_F(VehicleModelTest, EveryCarTakesItsModelAndPointsItsCollidersAtItself) {
    kit.Load({"#.#.#", "#U#T#", "#.#.#", "#.#.#"}, 5);
    for (ElementVehicle* car : {kit.Car(1, 1), kit.Car(3, 1)}) {
        ASSERT_NE(car, nullptr);
        ElementVehicleModel* model = car->Model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Type(), car->RuntimeType());
        // The vehicle kind is compared just for cars of type Vehicle; for others the element type
        // above is the match that is tested.
        if (car->RuntimeType() == ElementType::Vehicle) EXPECT_EQ(model->Vehicle(), car->RuntimeVehicle());
        EXPECT_EQ(model->transform()->parent(), car->RootModel());
        EXPECT_EQ(car->BuilderTransform(), model->Forward());
        EXPECT_EQ(ActiveArrows(model), std::vector<GoalType>{GoalType::Forward});
        // Asserted before the loop, which would pass without checking anything on an empty list.
        ASSERT_FALSE(model->Colliders().empty());
        for (const auto& relay : model->Colliders()) {
            // Models are pooled, so the relay has to name the car that holds the model now, or
            // contacts would be reported to the wrong object.
            EXPECT_EQ(relay->Proxy(), car->sceneObject());
            EXPECT_TRUE(relay->Collider()->isTrigger());
            EXPECT_EQ(relay->sceneObject()->layer(), LayerType::Default().Index());
        }
    }
    // Detached, the car gives its model back to the pool.
    ElementVehicle* car = kit.Car(1, 1);
    // Counted just before the detach, so the difference of one is this car's model.
    const int32_t idle = kit.pool.Idle();
    car->Runtime(nullptr, nullptr);
    EXPECT_EQ(car->Model(), nullptr);
    EXPECT_EQ(kit.pool.Idle(), idle + 1);
}

TEST_F(VehicleModelTest, ABlockedCarMeetsItsObstacleByContactAndRollsBack) {
    // Both cars face the first row, so the one at row 4 drives up into the one at row 1.
    kit.Load({"#.#", "#U#", "#.#", "#.#", "#U#", "#.#"}, 5);
    ElementVehicle* blocked = kit.Car(1, 4);
    ElementVehicle* front = kit.Car(1, 1);
    std::vector<std::pair<Element*, Element*>> hits;
    // The event is static and not tied to one car, so the pair is stored to tell which two
    // elements met, and in which order: the mover first, the obstacle second.
    Vantor::EventHandle handle = Element::OnCollision.Add([&](Element* a, Element* b) { hits.emplace_back(a, b); });
    ASSERT_TRUE(BoardKit::Tap(blocked));
    ASSERT_TRUE(BoardKit::Until([&] { return !hits.empty(); }));
    Element::OnCollision.Remove(handle);
    // The contact came on the way: the collision names the obstacle, which the end of the
    // spline alone never does.
    EXPECT_EQ(hits.front(), std::make_pair(static_cast<Element*>(blocked), static_cast<Element*>(front)));
    EXPECT_TRUE(blocked->IsRollbackMove());
    ASSERT_TRUE(BoardKit::Until([&] { return !blocked->IsMoving(); }));
    EXPECT_EQ(hits.size(), 1u);
    // Being hit neither removes the front car nor sets it moving.
    EXPECT_TRUE(front->RuntimeLive());
    EXPECT_FALSE(front->IsMoving());
}

TEST_F(VehicleModelTest, TheSirenWaitsItsDelaysAndDrawsTheCarOverTheBoard) {
    kit.Load({"#.#", "#U#", "#.#", "#U#", "#.#"}, 5);
    ElementVehicle* car = kit.Car(1, 3);
    ElementVehicleModel* model = car->Model();
    ASSERT_NE(model, nullptr);
    const double start = Vantor::Time::time();
    // A negative time means "not seen yet"; the checks in the loop below use it to store just the
    // first frame of an event.
    double moved = -1.0, done = -1.0, lightOff = -1.0;
    bool overlayWhileDriving = false;
    car->BonusSignalEffect([&] { done = Vantor::Time::time(); });
    EXPECT_TRUE(ElementVehicleModelExtension::ExtIsPlayingSiren(model));
    // A second siren is refused while the first one plays.
    EXPECT_FALSE(car->BonusSignalEffect());
    EXPECT_TRUE(ActiveArrows(model) == std::vector<GoalType>{GoalType::Forward});
    // The condition doubles as a recorder, run again as frames pass: first the start of the drive,
    // then the end of the light, then the booster's callback. The light is looked at only after
    // the drive has begun.
    ASSERT_TRUE(BoardKit::Until([&] {
        if (moved < 0.0 && car->IsMoving()) {
            moved = Vantor::Time::time();
            overlayWhileDriving = AllOn(model->sceneObject(), LayerType::Overlay().Index());
        }
        if (lightOff < 0.0 && moved >= 0.0 && !ElementVehicleModelExtension::ExtIsPlayingSiren(model))
            lightOff = Vantor::Time::time();
        return done >= 0.0;
    }));
    // The car stands for 0.6 s with its siren on before it drives; the margin covers the frame
    // steps.
    EXPECT_NEAR(moved - start, 0.6, 0.04);
    EXPECT_TRUE(overlayWhileDriving);
    EXPECT_FALSE(car->RuntimeLive());
    // The light goes 0.8 s after the away, and the booster hears of it then.
    EXPECT_NEAR(done, lightOff, 0.02);
    // The 0.8 s count from the away, which comes after the start of the drive. With the drive
    // starting at 0.6 s, the callback falls later than 1.4 s after the call.
    EXPECT_GT(done - moved, 0.8);
    // Set up again, the model draws with the board and shows the car's arrow.
    car->Runtime(kit.level, car->RuntimeProfile());
    // Fetched anew, since the earlier pointer need not be the model the car holds after Runtime.
    ElementVehicleModel* again = car->Model();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(AllOn(again->sceneObject(), LayerType::Default().Index()));
    EXPECT_EQ(ActiveArrows(again), std::vector<GoalType>{GoalType::Forward});
    EXPECT_FALSE(ElementVehicleModelExtension::ExtIsPlayingSiren(again));
}

TEST_F(VehicleModelTest, TheHintGlowsOnceAndEveryDriveStopsIt) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    ElementVehicle* car = kit.Car(1, 1);
    // Without an argument the call serves as a question: true before the glow, false while it
    // plays.
    ASSERT_TRUE(car->BonusHintEffect());
    car->BonusHintEffect(true);
    EXPECT_TRUE(ElementVehicleModelExtension::ExtIsPlayingHint(car->Model()));
    EXPECT_FALSE(car->BonusHintEffect());  // a glow never stacks
    ASSERT_TRUE(BoardKit::Tap(car));
    BoardKit::Frames(1);
    EXPECT_FALSE(ElementVehicleModelExtension::ExtIsPlayingHint(car->Model()));
    // The drive that ended the glow has raised the dust, so the car really is on its way.
    EXPECT_TRUE(car->Model()->DustEffects().front()->IsPlaying());
}

TEST_F(VehicleModelTest, TheMixerDrawsAFalseGoalAndTheAnimationShowsIt) {
    auto* model = Made<ElementVehicleModel>(ElementType::Mixer);
    ASSERT_NE(model, nullptr);
    ElementVehicleModelMixer* mixer = model->Mixer();
    ASSERT_NE(mixer, nullptr);
    // The false goal is set again by each call, so many rounds are run: it must differ from the
    // true goal and must not be None.
    for (int i = 0; i < 40; ++i) {
        mixer->Model(GoalType::Right);
        EXPECT_NE(mixer->typeGoalFake, GoalType::Right);
        EXPECT_NE(mixer->typeGoalFake, GoalType::None);
    }
    // Right after the set-up the drum still shows the true goal.
    EXPECT_FALSE(mixer->FakeIsVisible());
    EXPECT_EQ(mixer->VisibleGoal(), GoalType::Right);
    // The drum's authored turn shows the false arrow for a part of every turn.
    bool seen = false;
    // Stops at the first frame that shows the false arrow; 200 frames is the limit, not the
    // expected time.
    for (int i = 0; i < 200 && !seen; ++i) {
        BoardKit::Frames(1);
        seen = mixer->FakeIsVisible();
    }
    ASSERT_TRUE(seen);
    EXPECT_EQ(mixer->VisibleGoal(), mixer->typeGoalFake);
    ASSERT_TRUE(BoardKit::Until([&] { return !mixer->FakeIsVisible(); }, 200));
    // Without a true goal there is no false one either. The drum is watched for as many frames as
    // the search above was allowed, so a leftover arrow would have time to turn up.
    mixer->Model(GoalType::None);
    EXPECT_EQ(mixer->typeGoalFake, GoalType::None);
    for (int i = 0; i < 200; ++i) {
        BoardKit::Frames(1);
        ASSERT_EQ(mixer->VisibleGoal(), GoalType::None);
    }
}

TEST_F(VehicleModelTest, TheAmbulanceCounterShowsItsValueAndAnimatedAFloatingMinusOne) {
    auto* model = Made<ElementVehicleModelAmbulance>(ElementType::Ambulance);
    ASSERT_NE(model, nullptr);
    BoardKit::Frames(3);  // the hint system starts
    // Not animated: the text changes, with no particle and no hint.
    model->UpdateCounter(0, false);
    BoardKit::Frames(1);
    EXPECT_EQ(model->counterText->text(), "0");
    EXPECT_FALSE(model->counterParticle->IsPlaying());
    EXPECT_FALSE(model->penaltyHint->HasValue("-1"));
    model->UpdateCounter(2, true);
    BoardKit::Frames(1);  // a hint shows at the frame's end
    EXPECT_EQ(model->counterText->text(), "2");
    EXPECT_TRUE(model->counterParticle->IsPlaying());
    // The hint reads "-1" although the counter went from 0 to 2: it is a fixed text and not the
    // difference.
    EXPECT_TRUE(model->penaltyHint->HasValue("-1"));
}

TEST_F(VehicleModelTest, AHoseAimsAboutTheVerticalAndKeepsItsTurnForAPointAbove) {
    auto* model = Made<ElementVehicleModelStageVehicle>(ElementType::StageVehicle);
    ASSERT_NE(model, nullptr);
    Vantor::Transform* hose = model->hoseStreamEffect->transform();
    // The height of 5 is ignored; what is left points along x, a turn of 90 degrees.
    model->AimHoseStreamAt(hose->position() + Vantor::Vector3(1.0f, 5.0f, 0.0f));
    EXPECT_NEAR(hose->eulerAngles().y, 90.0f, 0.01f);
    // Straight above there is no level direction to turn to, so the 90 degrees of the last call
    // must stay.
    model->AimHoseStreamAt(hose->position() + Vantor::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_NEAR(hose->eulerAngles().y, 90.0f, 0.01f);
    // Playing aims as well: a point along z brings the turn back to 0 before the stream is
    // checked.
    model->PlayHoseStreamEffect(hose->position() + Vantor::Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_NEAR(hose->eulerAngles().y, 0.0f, 0.01f);
    EXPECT_TRUE(model->hoseStreamEffect->IsPlaying());
}
