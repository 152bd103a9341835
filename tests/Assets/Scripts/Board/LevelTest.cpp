/*
 * Plays small boards written as rows of characters and checks how the level attaches, updates,
 * answers touches and lets go. The kit holds the level, its profile and the pool; a test either
 * loads rows through it or adds probes and then calls DidLoad, Runtime and StartLevel in that
 * order. Runtime with a profile attaches the level, and with null it detaches it. Drives and
 * effects take time, so tests run frames until a condition holds. Outcomes come back through
 * static events, the moves left and a call list that the probes share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Utils/RandomUtils.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using GameTests::BoardKit;
using Quorvik::Engine::Direction2D;
using State = ProfileLevel::PlayableState;
using Vantor::Vector2Int;

namespace {

// Notes every hook the level calls on it.
struct Probe : Element {
    // Null until AddProbe sets it, so a hook that runs while the component is being added is
    // simply not noted.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    // Matches no element type, so a probe is never taken as the template for a real element.
    bool IsTemplateFor(ElementType) const override { return false; }
    // Entries read like "a:start", which lets one list show the order across several probes.
    void Note(const char* hook) {
        if (calls != nullptr) calls->push_back(name + ":" + hook);
    }
    void OnRuntimeComplete() override { Note("complete"); }
    void StartElement() override { Note("start"); }
    void UpdateElement(float) override { Note("update"); }
    void OnAwayUpdateElement() override { Note("away"); }
    void StopElement() override { Note("stop"); }
    void ResetElement() override { Note("reset"); }
};

class LevelTest : public ::testing::Test {
protected:
    BoardKit kit;
    std::vector<std::string> calls;

    // The probe becomes the last child of the level's root. The level calls it from the next
    // DidLoad and Runtime on.
    Probe* AddProbe(const std::string& name) {
        auto* object = Vantor::SceneObject::Create(name, kit.level->root.get());
        auto* probe = object->AddComponent<Probe>();
        probe->calls = &calls;
        probe->name = name;
        return probe;
    }
};

}  // namespace

TEST_F(LevelTest, GridCoversTheAuthoredCellsAndTheirMargin) {
    // In x both bounds are cells of the grid: 12 + 7 + 1 = 20 columns. In y the bounds themselves
    // lie outside, so rows run from -25 to 34, which makes 60.
    kit.level->builderMin = {-7, -26};
    kit.level->builderMax = {12, 35};
    kit.level->Runtime(kit.profile.get());
    const auto& tiles = kit.level->RuntimeTiles();
    EXPECT_TRUE(tiles.FieldPosition({-7, -25}));
    EXPECT_TRUE(tiles.FieldPosition({12, 34}));
    EXPECT_FALSE(tiles.FieldPosition({-8, 0}));
    EXPECT_FALSE(tiles.FieldPosition({0, -26}));
    EXPECT_FALSE(tiles.FieldPosition({0, 35}));
    EXPECT_EQ(tiles.Count(), 20 * 60);
}

// Stored bounds are outside input: their size is taken in 64 bits, and a grid past the largest
// field's (100 by 100 cells with their margin) is refused with a warning rather than allocated.
TEST_F(LevelTest, OversizedOrOverflowingBoundsGiveNoGrid) {
    Quorvik::Engine::DevCapture capture;
    // The first two cases span the whole int range in x and in y, where a 32-bit size would wrap.
    // The third has 110 columns, two more than the largest field. The last has just 48 columns but
    // ends at the largest int, so it is refused for where it lies. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const struct {
        Vector2Int min, max;
    } cases[] = {{{-2147483647 - 1, -26}, {2147483647, 35}},
                 {{-7, -2147483647 - 1}, {12, 2147483647}},
                 {{0, -26}, {109, 35}},
                 {{2147483600, -26}, {2147483647, 35}}};
    for (const auto& c : cases) {
        kit.level->builderMin = c.min;
        kit.level->builderMax = c.max;
        kit.level->Runtime(kit.profile.get());
        EXPECT_EQ(kit.level->RuntimeTiles().Count(), 0) << c.max.x;
    }
    // Log lines may still be waiting for the main thread, so its queue is drained before the texts
    // are read.
    Vantor::MainThread::Drain();
    size_t warned = 0;
    // The comparison adds 0 or 1, so a line counts once, and the total has to equal one warning
    // per case.
    for (const auto& line : capture.Texts()) warned += line.find("Check level size <") != std::string::npos;
    EXPECT_EQ(warned, std::size(cases));
    // The largest field's grid still builds.
    kit.level->builderMin = {-4, -113};
    // Columns: 103 + 4 + 1 = 108. Rows run from -112 to 211, which makes 324.
    kit.level->builderMax = {103, 212};
    kit.level->Runtime(kit.profile.get());
    EXPECT_EQ(kit.level->RuntimeTiles().Count(), 108 * 324);
}

TEST_F(LevelTest, BoundsAndBoardQueries) {
    // Ten rows of six characters give cells 0 to 5 in x and 0 to 9 in y. The row index is y, so
    // the car in lines[4] stands at (2, 4).
    std::vector<std::string> lines(10, "......");
    lines[0] = "^.....";
    lines[4] = "..U...";
    kit.Load(lines, 5);
    const Vantor::Bounds bounds = kit.level->RuntimeBounds();
    const auto& plane = Level::Plane();
    EXPECT_TRUE(bounds.Contains(plane.PhysicalPosition({0, 0})));
    EXPECT_TRUE(bounds.Contains(plane.PhysicalPosition({5, 9})));
    // One column past the board, and below it one row past.
    EXPECT_FALSE(bounds.Contains(plane.PhysicalPosition({6, 9})));
    EXPECT_FALSE(bounds.Contains(plane.PhysicalPosition({5, 10})));
    // The single '^' in the first row is enough to make this true.
    EXPECT_TRUE(kit.level->ContainsOneWayRoad());
    EXPECT_FALSE(kit.level->ContainsTrain());
    EXPECT_FALSE(kit.level->ContainsLuckyBox());

    ElementVehicle* car = kit.Car(2, 4);
    ASSERT_NE(car, nullptr);
    const auto tiles = kit.level->GetOccupiedTiles({2, 4}, Direction2D::Up, car->Size());
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].first, Vector2Int(2, 4));
    EXPECT_EQ(tiles[1].first, Vector2Int(2, 5));  // the tail, behind the look
    EXPECT_EQ(tiles[0].second.GameElement(), car);
    EXPECT_EQ(tiles[1].second.GameElement(), car);
    EXPECT_FALSE(kit.level->IsElementOnRailways(car));
}

TEST_F(LevelTest, UpdateOrderIsTheRootsChildrenLastToFirst) {
    AddProbe("a");
    AddProbe("b");
    AddProbe("c");
    kit.level->DidLoad(kit.pool, nullptr);
    kit.level->Runtime(kit.profile.get());  // no records: attached without them
    kit.level->StartLevel();
    kit.level->UpdateLevel(0.016f);
    kit.level->StopLevel();
    // Comparing the whole list also shows that one hook has run on all probes before the next hook
    // starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:complete", "b:complete", "a:complete", "c:start", "b:start",
                                               "a:start", "c:update", "b:update", "a:update", "c:stop", "b:stop",
                                               "a:stop"}));
    EXPECT_TRUE(kit.level->IsPaused());
    // The step of 0.016 does not outlive the stop: a paused level reports no time.
    EXPECT_FLOAT_EQ(kit.level->RuntimeDeltaUpdate(), 0.0f);
}

TEST_F(LevelTest, StrayEventsAfterDetachChangeNothing) {
    Probe* probe = AddProbe("a");
    kit.level->DidLoad(kit.pool, nullptr);
    kit.level->Runtime(kit.profile.get());
    // Set by hand, so that the event raised next looks like a vehicle leaving.
    probe->runtimeType = ElementType::Vehicle;
    Element::OnAway.Raise(probe, {});
    // The attached level passes both events on. This has to be seen first, or the silence after
    // the detach would prove nothing.
    EXPECT_EQ(calls.back(), "a:away");
    ProfileLevel::OnResetAttempts.Raise(kit.profile.get());
    EXPECT_EQ(calls.back(), "a:reset");

    kit.level->Runtime(nullptr);
    // Cleared after the detach, so that hooks called by the detach itself are not mistaken for
    // later events.
    calls.clear();
    std::vector<State> states;
    ProfileLevel::OnPlayableStateChanged += [&](ProfileLevel*, State s) { states.push_back(s); };
    Element::OnAway.Raise(probe, {});
    Element::OnCollision.Raise(probe, nullptr);
    ProfileLevel::OnResetAttempts.Raise(kit.profile.get());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(kit.level->RuntimeElements().empty());
    EXPECT_FALSE(kit.level->RuntimePlayable());
    EXPECT_EQ(kit.level->RuntimeType(), LevelType::Progress);
}

TEST_F(LevelTest, LeavingCarCountsOnceAndTheLevelIsCompleted) {
    kit.Load({"#.#", "#U#", "#.#"}, 3);
    Probe* probe = AddProbe("probe");
    // Loading the rows has already attached the level once. It is attached again because the probe
    // was added later.
    kit.level->DidLoad(kit.pool, nullptr);
    kit.level->Runtime(kit.profile.get());
    kit.level->StartLevel();
    calls.clear();
    std::vector<State> states;
    ProfileLevel::OnPlayableStateChanged += [&](ProfileLevel*, State s) { states.push_back(s); };
    int32_t aways = 0;
    auto handle = Element::OnAway += [&](Element*, Vantor::Vector3) { ++aways; };
    ElementVehicle* car = kit.Car(1, 1);
    ASSERT_TRUE(BoardKit::Tap(car));
    // Three moves were given, so 2 are left as soon as the tap is taken, before the car has gone
    // anywhere.
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 2);  // a pass costs its move at the tap too
    ASSERT_TRUE(BoardKit::Until([&] { return !car->IsMoving(); }));
    // The extra frames give a second away event the chance to show up before the counts are read.
    BoardKit::Frames(30);
    EXPECT_EQ(aways, 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe:away"), 1);
    EXPECT_EQ(states, (std::vector<State>{State::Completed}));
    EXPECT_FALSE(car->RuntimeLive());
    EXPECT_FALSE(car->root->sceneObject()->activeSelf());
    // The event is static and the handler refers to a local counter, so the handler goes before
    // the counter does.
    Element::OnAway.Remove(handle);
    (void)probe;
}

TEST_F(LevelTest, HintFindsAnEscapingCarOrCallsWithNothing) {
    // The cars at (1, 2) and (3, 2) look up their columns, where row 0 is closed.
    kit.Load({"#####", "#.#.#", "#U#U#", "#.#.#", "#####"}, 5);
    // Both cars face grass: nothing escapes.
    int32_t nothing = 0, found = 0;
    kit.level->RuntimeBonusHint([&](Level::Apply apply) { apply ? ++found : ++nothing; });
    // A touch on grass and a touch on a car start the same search, and each gets its own empty
    // answer.
    EXPECT_FALSE(kit.Touch(0, 0));
    EXPECT_FALSE(kit.Touch(1, 2));
    EXPECT_EQ(nothing, 2);
    EXPECT_TRUE(kit.level->IsBoosterArmed());

    // Row 0 is now open in columns 1 and 3, so either car could leave.
    kit.Load({"#.#.#", "#.#.#", "#U#U#", "#.#.#", "#####"}, 5);
    EXPECT_FALSE(kit.level->IsBoosterArmed());  // a new attachment disarms it
    Level::Apply chosen;
    kit.level->RuntimeBonusHint([&](Level::Apply apply) { chosen = apply; });
    EXPECT_TRUE(kit.Touch(0, 4));  // anywhere
    ASSERT_TRUE(chosen);
    // The booster is spent once a car is found, even before the returned action is run.
    EXPECT_FALSE(kit.level->IsBoosterArmed());
    bool completed = false;
    chosen([&] { completed = true; });
    EXPECT_TRUE(completed);
    // The glowing car is not offered again; the other one is.
    ElementVehicle* first = kit.Car(3, 2);
    ElementVehicle* second = kit.Car(1, 2);
    // Which car is chosen is left open; the two just have to differ.
    EXPECT_NE(first->BonusHintEffect(), second->BonusHintEffect());
}

TEST_F(LevelTest, SirenRefusesRailsAndEmptyGround) {
    kit.Load({"#.#.#", "#.#.#", "#r#U#", "#.#.#", "#####"}, 5);
    std::vector<GUILevelWarningReason> warnings;
    Level::OnWarningSent += [&](GUILevelWarningReason reason) { warnings.push_back(reason); };
    int32_t processed = 0;
    kit.level->RuntimeBonusSiren([&](Level::Apply) { ++processed; });
    EXPECT_FALSE(kit.Touch(0, 0));  // empty ground
    // Only this touch sends a warning, which is why the list below holds a single entry. Empty
    // ground is refused silently.
    EXPECT_FALSE(kit.Touch(1, 2));  // a car over a road with rails
    EXPECT_EQ(warnings, (std::vector<GUILevelWarningReason>{GUILevelWarningReason::CarCantBeMoved}));
    EXPECT_EQ(processed, 0);
    // A refused touch does not use the booster up, so the player can pick another car.
    EXPECT_TRUE(kit.level->IsBoosterArmed());
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 5);

    // Passing null takes the armed booster back.
    kit.level->RuntimeBonusSiren(nullptr);
    EXPECT_FALSE(kit.level->IsBoosterArmed());
}

TEST_F(LevelTest, SirenDrivesThroughObstaclesForFree) {
    // Cars cover two cells, so the one at (1, 1) fills rows 1 and 2 and blocks the one at (1, 3).
    kit.Load({"#.#", "#U#", "#.#", "#U#", "#.#"}, 5);
    Level::Apply apply;
    kit.level->RuntimeBonusSiren([&](Level::Apply a) { apply = a; });
    ElementVehicle* blocked = kit.Car(1, 3);
    // The touch only hands over the action. The car stays where it is until the action is run.
    EXPECT_TRUE(kit.Touch(1, 3));
    ASSERT_TRUE(apply);
    bool done = false;
    apply([&] { done = true; });
    // The siren plays 0.6 s before the car drives.
    EXPECT_TRUE(BoardKit::Until([&] { return blocked->IsMoving(); }, 45));
    ASSERT_TRUE(BoardKit::Until([&] { return done; }));
    EXPECT_FALSE(blocked->RuntimeLive());
    // A tap would have cost one move and left 4.
    EXPECT_EQ(kit.profile->MoveAttemptsLeft(), 5);  // no move taken
    EXPECT_TRUE(kit.Car(1, 1)->RuntimeLive());        // the car in its way stays
}

TEST_F(LevelTest, DetachStopsDrivesAndAttachFreesTaps) {
    kit.Load({"#.#", "#U#", "#.#", "#U#", "#.#"}, 5);
    ElementVehicle* blocked = kit.Car(1, 3);
    // The tap is taken although the way is blocked, and the car drives into the one ahead.
    ASSERT_TRUE(BoardKit::Tap(blocked));
    EXPECT_TRUE(ElementVehicle::collisionCoroutine);
    // Arms a booster as well, so the check after the restart has something to find cleared.
    kit.level->RuntimeBonusHint([](Level::Apply) {});
    kit.level->Runtime(nullptr);  // left mid-drive
    EXPECT_FALSE(blocked->IsMoving());
    EXPECT_EQ(blocked->RuntimeLevel(), nullptr);
    BoardKit::Frames(120);  // no routine is left to act
    EXPECT_EQ(blocked->RuntimeLevel(), nullptr);

    // The new attachment has to clear the static collision state left by the broken drive, or the
    // tap below would be refused.
    kit.Restart(5, 0, true);
    EXPECT_FALSE(ElementVehicle::collisionCoroutine);
    EXPECT_FALSE(kit.level->IsBoosterArmed());
    EXPECT_TRUE(BoardKit::Tap(kit.Car(1, 1)));
}

TEST_F(LevelTest, LooksComeFromTheGarageWithASeededRandom) {
    const std::vector<std::string> lines = {"#.#.#.#.#", "#U#U#U#U#", "#.#.#.#.#"};
    kit.Load(lines, 5);
    // Without a garage there are no equipped looks, so all cars keep the same default one.
    for (const auto& entry : kit.level->RuntimeElements()) EXPECT_EQ(entry->RuntimeVehicle(), VehicleType::WhiteSedan);

    auto garage = std::make_shared<ProfileGarage>();
    ProfileGarage::VehicleList equipped;
    for (VehicleType type : {VehicleType::RedSedan, VehicleType::BlueSedan, VehicleType::GreenSedan}) {
        GarageSettings::Vehicle row;
        row.type = type;
        equipped.push_back(ProfileGarageVehicle::New(row, true, true));
    }
    garage->AppendItems(equipped);
    // The user is set up again with the garage beside the level profile, so the next restart finds
    // the equipped vehicles.
    kit.user.Init(Quorvik::Engine::StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {kit.profile, garage});
    auto looks = [&] {
        std::vector<VehicleType> result;
        for (int32_t x : {1, 3, 5, 7}) result.push_back(kit.Car(x, 1)->RuntimeVehicle());
        return result;
    };
    // Seeded right before the restart, as any draw in between would shift the result.
    Quorvik::Engine::RandomUtils::InitState(7);
    kit.Restart(5, 0, true);
    const std::vector<VehicleType> first = looks();
    std::map<VehicleType, int> counts;
    for (VehicleType look : first) ++counts[look];
    // Four cars share three looks, so one look has to come twice (2 + 1 + 1 = 4). With this seed
    // it is the red one.
    EXPECT_EQ(counts, (std::map<VehicleType, int>{
                          {VehicleType::RedSedan, 2}, {VehicleType::BlueSedan, 1}, {VehicleType::GreenSedan, 1}}));
    // With false as the last argument the looks are kept; with true, as above and below, they are
    // drawn again.
    kit.Restart(5, 0, false);
    EXPECT_EQ(looks(), first);  // kept by uid
    // The same seed draws the same looks again.
    Quorvik::Engine::RandomUtils::InitState(7);
    kit.Restart(5, 0, true);
    EXPECT_EQ(looks(), first);
}

// The siren refused on a colliding car keeps the booster armed and the collision state ending.
TEST_F(LevelTest, SirenWaitsForADrivingCarToStand) {
    kit.Load({"#.#", "#U#", "#.#", "#U#", "#.#"}, 5);
    ElementVehicle* blocked = kit.Car(1, 3);
    ASSERT_TRUE(BoardKit::Tap(blocked));
    int32_t processed = 0;
    kit.level->RuntimeBonusSiren([&](Level::Apply apply) {
        ++processed;
        // The action is run at once, without a completion callback, so the siren starts within the
        // accepted touch.
        if (apply) apply(nullptr);
    });
    // A refused touch does not call back, which is why the counter is still 0 after both phases of
    // the collision.
    EXPECT_FALSE(kit.Touch(1, 3));  // colliding
    ASSERT_TRUE(BoardKit::Until([&] { return blocked->IsRollbackMove(); }));
    EXPECT_FALSE(kit.Touch(1, 3));  // rolling back
    EXPECT_EQ(processed, 0);
    EXPECT_TRUE(kit.level->IsBoosterArmed());
    ASSERT_TRUE(BoardKit::Until([&] { return !blocked->IsMoving(); }));
    // The collision state ends by itself once the car stands, even with the booster armed all the
    // while.
    EXPECT_FALSE(ElementVehicle::collisionCoroutine);
    EXPECT_TRUE(kit.Touch(1, 3));
    EXPECT_EQ(processed, 1);
    // The siren plays before the drive; then the drive goes out.
    ASSERT_TRUE(BoardKit::Until([&] { return !blocked->RuntimeLive() && !blocked->IsMoving(); }));
    EXPECT_FALSE(blocked->RuntimeLive());
    EXPECT_TRUE(BoardKit::Tap(kit.Car(1, 1)));  // taps are free again
}

// Overlapping footprints keep the first element's cells and tip the later one over; an element
// without a record is played without one.
TEST_F(LevelTest, OverlapsAndMissingRecordsAreLoggedAndPlayed) {
    Quorvik::Engine::DevCapture capture;
    // The footprints are (1, 1) with (1, 2) and (1, 2) with (1, 3), so both cars claim (1, 2).
    kit.Load({"#.#", "#U#", "#U#", "#.#"}, 5);
    ElementVehicle* front = kit.Car(1, 1);
    ElementVehicle* back = kit.Car(1, 2);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    const auto& tiles = kit.level->RuntimeTiles();
    EXPECT_EQ(tiles[Vector2Int(1, 1)].GameElement(), front);
    EXPECT_EQ(tiles[Vector2Int(1, 2)].GameElement(), back);  // marked first: later in the code
    EXPECT_EQ(tiles[Vector2Int(1, 3)].GameElement(), back);
    // The tipped car is recognised by its rotation, while the one that kept the shared cell stands
    // straight.
    EXPECT_NE(front->Transform()->localRotation(), Vantor::Quaternion::identity);
    EXPECT_EQ(back->Transform()->localRotation(), Vantor::Quaternion::identity);

    Probe* probe = AddProbe("stray");
    kit.level->DidLoad(kit.pool, nullptr);
    kit.level->Runtime(kit.profile.get());
    // Attached to the level all the same; just its own record is null.
    EXPECT_EQ(probe->RuntimeLevel(), kit.level);
    EXPECT_EQ(probe->RuntimeProfile(), nullptr);
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    auto logged = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Check position element new <(1, 1)>"));
    EXPECT_TRUE(logged("Check position element old <(1, 1)>"));
    EXPECT_TRUE(logged("Check load element <stray>"));
}
