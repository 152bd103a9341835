/*
 * Checks the stage vehicle, which waits for the other cars, drives off by itself and either leaves
 * the board or stops at a target, together with the fire it puts out and the exit point's delayed
 * bubble. The fixture turns ground signs and object tokens into a board, and the tests run frames
 * until a state is reached, often measuring how long that took. Tests that look at bubbles call
 * Overlay before Load. Route building is tested separately on a bare level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "Assets/Scripts/Board/ElementStageDestinationTarget.h"
#include "Assets/Scripts/Board/ElementStageExitPoint.h"
#include "Assets/Scripts/Board/ElementStageTarget.h"
#include "Assets/Scripts/Board/ElementStageVehicle.h"
#include "Assets/Scripts/Board/StageVehiclePass.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"

using GameTests::BoardKit;
using Quorvik::Engine::Direction2D;
using State = ProfileLevel::PlayableState;
using Vantor::Vector2Int;

namespace {

// One frame of the virtual clock in seconds. It turns frame counts into times and also serves as
// the unit of tolerance, so it has to match the step that BoardKit::Frames makes.
constexpr float Frame = 1.0f / 60.0f;

// Level-code cells: 'G' grass, '|' road along, '-' road across, '+' crossing; an "obj:" token
// after a space names what stands there.
class StageLevelTest : public ::testing::Test {
protected:
    BoardKit kit;

    // These listener lists are static and outlive a test, while a listener may hold references to
    // the test's locals. The destructor body runs before kit is destroyed, so tearing the board
    // down cannot call them either.
    ~StageLevelTest() override {
        ElementStageVehicle::OnAnyIntroFinished.Clear();
        ProfileLevel::OnMoneyChange.Clear();
    }

    static std::string Cell(char ground) {
        // Any sign other than the three for roads becomes grass, so a mistyped sign raises no
        // error and just leaves a gap in the road.
        switch (ground) {
            case '|': return "env:Road|V";
            case '-': return "env:Road|H";
            case '+': return "env:Road|X";
            default: return "env:Grass";
        }
    }
    // `grounds` one string per row; `objects` (x, y, token) put on those cells.
    struct Object {
        int32_t x, y;
        std::string token;
    };
    void Load(const std::vector<std::string>& grounds, const std::vector<Object>& objects, int32_t moves = 10) {
        BuilderSettings::Rows rows;
        for (const std::string& line : grounds) {
            std::vector<std::string> row;
            for (char c : line) row.push_back(Cell(c));
            rows.push_back(std::move(row));
        }
        // Here y picks the row and x the column: {1, 4, "StgV|Up|F"} on a '|' makes rows[4][1]
        // "env:Road|V obj:StgV|Up|F". The cell must exist, as the indexing is unchecked.
        for (const Object& o : objects) rows[static_cast<size_t>(o.y)][static_cast<size_t>(o.x)] += " obj:" + o.token;
        kit.board = std::make_shared<BuilderSettings::Builder>();
        ASSERT_TRUE(BuilderSettings::TryLevel(rows, *kit.board));
        kit.Restart(moves, 0, true);
    }

    template <typename T>
    T* Find() const {
        // Returns the first element of the class, or null. That is enough here because a board
        // holds at most one stage vehicle, target, fire or exit point. The search runs anew at
        // each call, so it also finds the elements of a rebuilt board.
        for (const auto& entry : kit.level->RuntimeElements()) {
            if (auto* found = dynamic_cast<T*>(entry.get())) return found;
        }
        return nullptr;
    }
    ElementStageVehicle* Stage() const { return Find<ElementStageVehicle>(); }

    static Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    // A pool whose template bubble has its animated part, a text and, for the exit, an arrow.
    template <class TItem, class TPool>
    static TPool* Pool(const std::string& name) {
        auto* item = UI(name + "Template");
        // Switched off before the bubble component is added, so the template is never active while
        // its parts are still missing.
        item->SetActive(false);
        auto* made = item->AddComponent<TItem>();
        auto* animated = UI("Animated", item);
        made->animatedRoot = animated->transform();
        made->text = UI("Text", animated)->AddComponent<Vantor::RichText>();
        // The branch is dropped at compile time for other bubbles, so their class need not have a
        // directionTransform. An ordinary if would have to compile for them as well.
        if constexpr (std::is_same_v<TItem, GUIStageExitPointBubble>) made->directionTransform = UI("Arrow", animated)->transform();
        auto* pool = UI(name + "Pool")->AddComponent<TPool>();
        pool->template_ = made;
        // The cast holds because UI creates its objects with a RectTransform. Bubbles are placed
        // below the pool object itself.
        pool->root = static_cast<Vantor::RectTransform*>(pool->transform());
        return pool;
    }
    // The in-level overlay with the two stage pools; it has to stand before the board is built.
    void Overlay() {
        auto* object = UI("LevelLayer");
        // The object stays off until both pools are set, so the layer does not become active
        // without them.
        object->SetActive(false);
        auto* layer = object->AddComponent<GUILevelLayer>();
        layer->stageVehicleBubblePool = Pool<GUIStageVehicleBubble, GUIStageVehicleBubblePool>("StageVehicle");
        layer->stageExitPointBubblePool = Pool<GUIStageExitPointBubble, GUIStageExitPointBubblePool>("ExitPoint");
        object->SetActive(true);
        BoardKit::Frames(1);
    }
    static std::string Text(GUITimerBubble* bubble) {
        // A missing bubble or text gives a readable word, so a comparison fails with a message
        // instead of the test reading through a null pointer.
        return bubble != nullptr && bubble->text ? bubble->text->text() : std::string("<none>");
    }

    // Seconds of frames until the test holds (at most ten seconds).
    template <typename Test>
    static float SecondsUntil(Test test) {
        // The test is asked before the first frame, so a condition that already holds gives 0. 36
        // frames give 0.6 second. On a timeout the result is 10, which has to lie outside the
        // range the caller accepts.
        int32_t frames = 0;
        while (!test() && frames < 600) {
            BoardKit::Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) * Frame;
    }
};

// Five columns: a road up the middle with the stage vehicle at its foot, and roads left and
// right for the cars.
const std::vector<std::string> Roads = {"|G|G|", "|G|G|", "|G|G|", "|G|G|", "|G|G|", "|G|G|"};

}  // namespace

TEST_F(StageLevelTest, WithoutCarsItDrivesWhenTheIntroEndsAndTheStageCompletes) {
    int32_t paid = 0;
    ProfileLevel::OnMoneyChange += [&](ProfileLevel*, const ProfileLevel::MoneyChange&) { ++paid; };
    Load(Roads, {{2, 3, "StgV|Up|F"}});
    ElementStageVehicle* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->introComplete);
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);  // a live stage vehicle holds the stage
    const float drive = SecondsUntil([&] { return stage->hasTriggeredDrive; });
    // No car has to be waited for, so the drive starts as the 0.6 second intro ends. The tolerance
    // is two frames, about 0.03 second.
    EXPECT_NEAR(drive, 0.6f, 2 * Frame);
    EXPECT_TRUE(stage->introComplete);
    EXPECT_FALSE(stage->stoppedAtTarget);
    EXPECT_FALSE(stage->RuntimeLive());  // gone once the pass drive starts
    // It is no longer live but still rolling, so the end of the drive is awaited separately. The
    // limit of 5 lies below the helper's timeout of 10, so a vehicle that never stops fails here.
    EXPECT_LT(SecondsUntil([&] { return !stage->IsMoving(); }), 5.0f);
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Completed);
    EXPECT_EQ(paid, 0);  // it earns nothing
}

TEST_F(StageLevelTest, TheCountFollowsCarsPresentAndItWaitsForTheLastOne) {
    // In column 4 both cars face up, so the one in row 4 is blocked until the one in row 1 has
    // left. The car in column 0 has a free road.
    Load(Roads, {{2, 3, "StgV|Up|F"}, {0, 1, "CarS|Up|F"}, {4, 1, "CarS|Up|F"}, {4, 4, "CarS|Up|F"}});
    ElementStageVehicle* stage = Stage();
    // 60 frames are one second, well past the 0.6 second intro. The three cars keep the stage
    // vehicle from driving at that point.
    BoardKit::Frames(60);
    ASSERT_TRUE(stage->introComplete);
    EXPECT_EQ(stage->CountRemainingCars(), 3);
    ASSERT_TRUE(BoardKit::Tap(kit.Car(0, 1)));
    BoardKit::Frames(2);
    EXPECT_EQ(stage->CountRemainingCars(), 3);  // still driving inside the board
    ASSERT_TRUE(BoardKit::Until([&] { return !kit.Car(0, 1)->IsMoving(); }));
    EXPECT_EQ(stage->CountRemainingCars(), 2);

    // A car that collides and rolls back holds it, even as the last live car but one.
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 4)));
    // Both conditions are needed: the roll back runs in the shared collision coroutine, so the
    // car's own state alone does not show that the collision is over.
    ASSERT_TRUE(BoardKit::Until([&] { return !kit.Car(4, 4)->IsMoving() && !ElementVehicle::collisionCoroutine; }));
    EXPECT_FALSE(stage->hasTriggeredDrive);
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 1)));
    ASSERT_TRUE(BoardKit::Until([&] { return !kit.Car(4, 1)->IsMoving(); }));
    EXPECT_EQ(stage->CountRemainingCars(), 1);
    EXPECT_FALSE(stage->hasTriggeredDrive);
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 4)));
    // With the car from row 1 gone the same tap now succeeds. The count goes from 1 to 0 as that
    // last car leaves, and this is what starts the stage vehicle.
    ASSERT_TRUE(BoardKit::Until([&] { return stage->hasTriggeredDrive; }));
    EXPECT_EQ(stage->CountRemainingCars(), 0);
    ASSERT_TRUE(BoardKit::Until([&] { return kit.profile->GetPlayableState() == State::Completed; }));
}

TEST_F(StageLevelTest, AtALiveTargetItStopsCentredAndTheStageCompletesOnceTheFireIsOut) {
    // The road is column 1, with the vehicle in row 4 and its target in row 1. The fire stands off
    // the road at (3, 2), so it is reached from the stop and not driven into.
    Load({"G|GGG", "G|GGG", "G|GGG", "G|GGG", "G|GGG", "G|GGG"},
         {{1, 4, "StgV|Up|F"}, {1, 1, "StgT"}, {3, 2, "StgD"}});
    ElementStageVehicle* stage = Stage();
    auto* destination = Find<ElementStageDestinationTarget>();
    ASSERT_NE(destination, nullptr);
    EXPECT_FALSE(destination->Extinguished());
    ASSERT_TRUE(BoardKit::Until([&] { return stage->hasTriggeredDrive; }));
    EXPECT_TRUE(stage->stoppedAtTarget);
    // Unlike a drive off the board, a drive to a target keeps the vehicle live until it has
    // stopped there. The next wait uses that change as the sign of arrival.
    EXPECT_TRUE(stage->RuntimeLive());
    ASSERT_TRUE(BoardKit::Until([&] { return !stage->RuntimeLive(); }));
    EXPECT_FALSE(stage->IsMoving());
    // The body stands centred on the target cell.
    const Vantor::Vector3 body = stage->root->position();
    const Vantor::Vector3 cell = Level::Plane().PhysicalPosition({1, 1});
    // The plane gives the cell's place relative to the level, so it has to go through the root's
    // transform before it can be compared with the body's world position. Height is left out of
    // the comparison.
    const Vantor::Vector3 world = kit.level->root->TransformPoint(cell);
    EXPECT_NEAR(body.x, world.x, 0.05f);
    EXPECT_NEAR(body.z, world.z, 0.05f);
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);  // the fire still burns
    const float out = SecondsUntil([&] { return kit.profile->GetPlayableState() == State::Completed; });
    // The tolerance of 0.1 second covers the three possible late frames, which make 0.05 second
    // together.
    EXPECT_NEAR(out, 1.7f, 0.1f);  // each of the three waits may end a frame late
    EXPECT_TRUE(destination->Extinguished());
    ProfileElement* record = destination->RuntimeProfile();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Extinguished());
    // Never counted as gone while it stands at its target.
    Vantor::Vector3 at;
    EXPECT_FALSE(stage->CheckAway(at));

    // A board built again from the same records shows it put out.
    kit.level->Runtime(nullptr);
    kit.builder->RuntimeUnload(kit.pool, kit.board.get());
    kit.builder->RuntimeLoad(kit.pool, kit.board.get());
    kit.level->Runtime(kit.profile.get());
    // Looked up again because the earlier pointer belongs to the unloaded board.
    destination = Find<ElementStageDestinationTarget>();
    ASSERT_NE(destination, nullptr);
    EXPECT_TRUE(destination->Extinguished());
    ASSERT_EQ(destination->fireParticles.size(), 1u);
    EXPECT_FALSE(destination->fireParticles[0]->IsPlaying());
}

TEST_F(StageLevelTest, ATargetNoLongerLiveIsIgnored) {
    Load({"G|G", "G|G", "G|G", "G|G", "G|G"}, {{1, 4, "StgV|Up|F"}, {1, 1, "StgT"}});
    auto* target = Find<ElementStageTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->RuntimeCollide());
    EXPECT_EQ(Stage()->TryFindMarker(), std::optional<Vector2Int>(Vector2Int(1, 1)));
    // With no cars on the board the vehicle drives as soon as the intro ends, so the target has to
    // be retired before any frames are awaited. The vehicle then finds no marker and drives on
    // past the cell.
    target->RuntimeLive(false);
    EXPECT_FALSE(Stage()->TryFindMarker().has_value());
    ASSERT_TRUE(BoardKit::Until([&] { return Stage()->hasTriggeredDrive; }));
    EXPECT_FALSE(Stage()->stoppedAtTarget);
}

TEST_F(StageLevelTest, TapsAndTheSirenOnlyWarnAndTheHintNeverPicksIt) {
    Load(Roads, {{2, 3, "StgV|Up|F"}, {0, 1, "CarS|Up|F"}});
    std::vector<GUILevelWarningReason> warnings;
    Level::OnWarningSent += [&](GUILevelWarningReason reason) { warnings.push_back(reason); };
    // Past the intro, and the car in column 0 is still there, so the vehicle is standing when it
    // is touched.
    BoardKit::Frames(60);
    EXPECT_FALSE(kit.Touch(2, 3));
    EXPECT_FALSE(Stage()->IsMoving());
    int32_t processed = 0;
    kit.level->RuntimeBonusSiren([&](Level::Apply) { ++processed; });
    // The cell behind the vehicle's own (2, 3) counts as the vehicle too, as the second warning
    // below shows. The siren is not used up and its callback is not called.
    EXPECT_FALSE(kit.Touch(2, 4));
    EXPECT_TRUE(kit.level->IsBoosterArmed());  // still armed for another vehicle
    EXPECT_EQ(processed, 0);
    kit.level->RuntimeBonusSiren(nullptr);
    EXPECT_EQ(warnings, (std::vector<GUILevelWarningReason>{GUILevelWarningReason::StageVehicleTouched,
                                                            GUILevelWarningReason::StageVehicleTouched}));
    // Neither the tap nor the siren costs a move.
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 10);
}

TEST_F(StageLevelTest, WithoutARouteItStaysAndTheStageHolds) {
    // The top row is grass, so the road ends at row 1 and there is no way off the board.
    Load({"GGG", "G|G", "G|G", "G|G", "G|G"}, {{1, 3, "StgV|Up|F"}});
    // Two seconds, far past the intro. With no cars left to wait for, the missing route is the one
    // thing that holds the vehicle.
    BoardKit::Frames(120);
    EXPECT_TRUE(Stage()->introComplete);
    EXPECT_FALSE(Stage()->hasTriggeredDrive);
    EXPECT_TRUE(Stage()->RuntimeLive());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);
    // The hint never offers it.
    EXPECT_FALSE(Stage()->BonusHintEffect());
    int32_t found = 0, nothing = 0;
    // The callback receives an empty Apply when there is nothing to hint at. Counting both
    // outcomes shows that it is called once, with the empty one.
    kit.level->RuntimeBonusHint([&](Level::Apply apply) { apply ? ++found : ++nothing; });
    kit.Touch(0, 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(nothing, 1);
}

TEST_F(StageLevelTest, TheExitPointWantsItsBubbleAfterTheIntroAndKeepsItOverAStop) {
    Load({"G|G", "G|G", "G|G", "G|G", "G|G"}, {{1, 4, "StgV|Up|F"}, {0, 0, "StgE|Right"}, {0, 1, "CarS|Up|F"}});
    auto* exit = Find<ElementStageExitPoint>();
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(exit->model.get(), nullptr);
    EXPECT_EQ(exit->model->direction, Direction2D::Right);
    ASSERT_TRUE(BoardKit::Until([&] { return Stage()->introComplete; }));
    // The end of the intro just starts the delay: the bubble is pending at this point and not yet
    // asked for.
    EXPECT_TRUE(exit->IsShowPending());
    EXPECT_FALSE(exit->bubbleRequested);
    const float shown = SecondsUntil([&] { return exit->bubbleRequested; });
    EXPECT_NEAR(shown, ElementStageExitPoint::BubbleShowDelay, 2 * Frame);

    // A stop before the delay ends brings the bubble back at the next start.
    kit.Restart(10, 0, true);
    // The restart builds new elements, so the exit point has to be looked up again.
    exit = Find<ElementStageExitPoint>();
    ASSERT_TRUE(BoardKit::Until([&] { return exit->IsShowPending(); }));
    kit.level->StopLevel();
    EXPECT_FALSE(exit->IsShowPending());
    // Stopping during the delay turns the pending bubble into a requested one, so the remaining
    // delay is not waited for after the next start.
    EXPECT_TRUE(exit->bubbleRequested);
}

TEST(StageVehiclePassTest, RoutesFollowTheRoadAndItsTurns) {
    BoardKit kit;
    // A two-lane road up columns 1 and 2 with a side road to the right on row 1; a dead end on
    // column 4 below row 0.
    const std::vector<std::string> lines = {"#..#.", "#..--", "#..#.", "#..#.", "#..##", "#..##"};
    kit.Load(lines, 5);
    const Level& level = *kit.level;
    struct Case {
        const char* name;
        Vector2Int position;
        Direction2D look;
        GoalType goal;
        std::optional<Vector2Int> marker;
        bool found;
        bool stop;
        Vector2Int last;
    };
    // All routes but one start at (1, 5) looking up. Forward passes row 0 and runs 29 rows into
    // the margin, while Right turns off in row 1 and runs on to column 14. A marker cuts the route
    // short: at (1, 2) it ends there instead of leaving the board.
    const Case cases[] = {
        // The field runs on over the board's margin, where the border's roads go on.
        {"forward off the top", {1, 5}, Direction2D::Up, GoalType::Forward, std::nullopt, true, false, {1, -29}},
        {"forward onto the marker", {1, 5}, Direction2D::Up, GoalType::Forward, Vector2Int{1, 2}, true, true, {1, 2}},
        {"right into the side road", {1, 5}, Direction2D::Up, GoalType::Right, std::nullopt, true, false, {14, 1}},
        {"right stops on a marker in the side road", {1, 5}, Direction2D::Up, GoalType::Right, Vector2Int{4, 1}, true,
         true, {4, 1}},
        {"grass ahead fails", {4, 2}, Direction2D::Down, GoalType::Forward, std::nullopt, false, false, {}},
        {"no route goal", {1, 5}, Direction2D::Up, GoalType::N3, std::nullopt, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2Int> points{c.position};
        // Starts as true so that the cases expecting false show that BuildRoute writes the flag
        // itself, even when it finds no route.
        bool stop = true;
        EXPECT_EQ(StageVehiclePass::BuildRoute(level, points, c.position, c.look, c.goal, c.marker, stop), c.found);
        EXPECT_EQ(stop, c.stop);
        // The expected end cell of a failing case is just a default, so it is compared for found
        // routes alone.
        if (c.found) {
            EXPECT_EQ(points.back(), c.last);
        }
    }
}

TEST_F(StageLevelTest, TheBubbleShowsTheCarsLeftAndHidesWhenItDrives) {
    Overlay();
    // The car at (4, 4) faces down here and leaves by the lower edge, so the three cars do not
    // block one another and can be tapped in any order.
    Load(Roads, {{2, 3, "StgV|Up|F"}, {0, 1, "CarS|Up|F"}, {4, 1, "CarS|Up|F"}, {4, 4, "CarS|Down|F"}});
    ElementStageVehicle* stage = Stage();
    ASSERT_NE(stage->StageModel(), nullptr);
    EXPECT_FALSE(stage->StageModel()->IsBubbleVisible());  // not during the intro
    ASSERT_TRUE(BoardKit::Until([&] { return stage->introComplete; }));
    ASSERT_TRUE(stage->StageModel()->IsBubbleVisible());
    EXPECT_EQ(Text(stage->StageModel()->stageBubble.get()), "<mspace=0.45em>3</mspace>");
    ASSERT_TRUE(BoardKit::Tap(kit.Car(0, 1)));
    ASSERT_TRUE(BoardKit::Until([&] { return !kit.Car(0, 1)->IsMoving(); }));
    EXPECT_EQ(Text(stage->StageModel()->stageBubble.get()), "<mspace=0.45em>2</mspace>");
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 1)));
    ASSERT_TRUE(BoardKit::Until([&] { return !kit.Car(4, 1)->IsMoving(); }));
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 4)));
    ASSERT_TRUE(BoardKit::Until([&] { return stage->hasTriggeredDrive; }));
    EXPECT_FALSE(stage->StageModel()->IsBubbleVisible());  // let go as the drive starts
}

TEST_F(StageLevelTest, TheExitBubbleComesAfterTheIntroWithItsArrowTurned) {
    Overlay();
    Load({"G|G", "G|G", "G|G", "G|G", "G|G"}, {{1, 4, "StgV|Up|F"}, {0, 0, "StgE|Right"}, {0, 1, "CarS|Up|F"}});
    auto* exit = Find<ElementStageExitPoint>();
    ASSERT_TRUE(BoardKit::Until([&] { return Stage()->introComplete; }));
    EXPECT_FALSE(exit->model->IsBubbleVisible());
    const float shown = SecondsUntil([&] { return exit->model->IsBubbleVisible(); });
    // The time is counted from the frame in which the intro ended, so it measures the delay alone.
    EXPECT_NEAR(shown, ElementStageExitPoint::BubbleShowDelay, 2 * Frame);
    GUIStageExitPointBubble* bubble = exit->model->bubble.get();
    ASSERT_NE(bubble, nullptr);
    const float z = bubble->directionTransform->localEulerAngles().z;
    // The angle may be reported as -90 or as 270. Adding 360 and taking the remainder maps both to
    // 270: -90 + 360 = 270, and 630 leaves 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 0.5f);  // -90 degrees
    // Stopped, it gives the bubble back; started again it shows it at once.
    kit.level->StopLevel();
    EXPECT_FALSE(exit->model->IsBubbleVisible());
    kit.level->StartLevel();
    EXPECT_TRUE(exit->model->IsBubbleVisible());
}
