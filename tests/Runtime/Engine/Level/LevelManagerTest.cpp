/*
 * Runs a LevelManager inside a game scene built in code and checks loading, starting, stopping and
 * unloading a level. The scene holds a launcher that brings up the manager, and a builder object
 * that carries the level component. Three records tell what happened: the static log of the level,
 * the list of raised events and the manager's own answers. Time comes from a device clock that
 * moves only when a test moves it, so level time can be checked without waiting.
 */
#include "Runtime/Engine/Level/LevelManager.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

class TestLevelManager : public LevelManager {};

// A level that records what the manager asks of it.
class TestLevel : public Vantor::Behaviour, public LevelManager::ILevel {
public:
    // Shared by all instances, because the scene creates the level and a test may not hold it;
    // SetUp clears it. The two counters belong to the instance.
    static inline std::vector<std::string> log;
    // A null profile is logged apart, since unloading a level calls Runtime with none.
    void Runtime(ProfileSegment* profile) override { log.push_back(profile ? "Runtime" : "Runtime:none"); }
    void StartLevel() override { log.push_back("Start"); }
    void FixedLevel(float) override { ++fixed; }
    void UpdateLevel(float) override { ++updates; }
    void StopLevel() override { log.push_back("Stop"); }
    int fixed = 0;
    int updates = 0;
};

class TestSegment : public ProfileSegment {};

struct TestUser {
    TestSegment* segment = nullptr;
    template <typename T>
    T* Segment() const {
        // A segment of another type gives null, and so does a null segment.
        return dynamic_cast<T*>(segment);
    }
};

// The game scene with the level manager and a builder carrying a level, on a device clock the
// test moves.
class LevelManagerTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        TestLevel::log.clear();
        device = DateGlobal::Clock::now();
        // The clock is installed before the scene loads, so the manager sees the test's time from
        // its first frame.
        DateGlobal::SetDeviceClock([this] { return device; });
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            // The level manager is created below this parent, which is where the launcher is told
            // to look for its managers.
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Level", parent->transform())->AddComponent<TestLevelManager>();
            auto* builder = Vantor::SceneObject::Create("Builder");
            builder->AddComponent<BuilderEditor>();
            builder->AddComponent<TestLevel>();
        });
        for (auto* event : {&LevelManager::OnWillDestroyLevel(), &LevelManager::OnDestroyLevel(),
                            &LevelManager::OnWillCreateLevel(), &LevelManager::OnCreateLevel()}) {
            // The name is found by comparing addresses and then captured by value, so each handler
            // records its own event.
            const char* name = event == &LevelManager::OnWillDestroyLevel() ? "WillDestroy"
                               : event == &LevelManager::OnDestroyLevel()   ? "Destroy"
                               : event == &LevelManager::OnWillCreateLevel() ? "WillCreate"
                                                                             : "Create";
            // The events are static and outlive the fixture while the handler holds `this`, so
            // event and handle are kept for removal in TearDown.
            handles.emplace_back(event, event->Add([this, name](LevelManager*) { events.push_back(name); }));
        }
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([] { return GameLauncher::Manager<TestLevelManager>() != nullptr; });
        // The manager can be found before the launch has settled, so a few more frames are played.
        Vantor::Player::Step(3);
        manager = GameLauncher::Manager<TestLevelManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The handlers go before the player is reset, so events raised while the scene is torn
        // down no longer reach them.
        for (auto& [event, handle] : handles) event->Remove(handle);
        Vantor::Player::Reset();
        DateGlobal::SetDeviceClock(nullptr);
        LaunchFixture::TearDown();
    }
    // Frames of a second each on the device clock.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so that frame already sees the new second.
            device += std::chrono::seconds(1);
            Vantor::Player::Step();
        }
    }
    // Tells whether input gets through: true for a started level, false for one that is paused,
    // stopped or missing.
    bool Touch() { return manager->ProcessTouchBegin({}); }

    DateGlobal::Clock::time_point device;
    TestLevelManager* manager = nullptr;
    TestSegment segment;
    std::vector<std::string> events;
    std::vector<std::pair<Vantor::Event<LevelManager*>*, Vantor::EventHandle>> handles;
};

TEST_F(LevelManagerTest, ALoadedLevelStaysPausedUntilStarted) {
    EXPECT_TRUE(manager->ProcessConsistent());
    // Stopping without a level must leave no pause behind.
    manager->StopLevel();
    EXPECT_FALSE(manager->IsPause());
    bool loaded = false;
    manager->LoadLevel(&segment, [&] { loaded = true; });
    // Loading ends within the call, with no frame played. The level is then playing and paused at
    // once, and touches are refused until StartLevel.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(events, (std::vector<std::string>{"WillCreate", "Create"}));
    EXPECT_TRUE(manager->IsPlaying());
    EXPECT_TRUE(manager->IsPause());
    EXPECT_TRUE(manager->IsLevel<TestLevel>());
    TestSegment* shown = nullptr;
    EXPECT_TRUE(manager->TryProfile(shown));
    EXPECT_EQ(shown, &segment);
    EXPECT_FALSE(Touch());
    manager->StartLevel();
    EXPECT_TRUE(Touch());
    TestLevel* level = nullptr;
    ASSERT_TRUE(manager->TryLevel(level));
    Seconds(2);
    EXPECT_EQ(level->updates, 2);
    // Two frames give exactly two updates, but the number of fixed steps depends on the fixed
    // interval, so the check asks just for some.
    EXPECT_GT(level->fixed, 0);
    manager->StopLevel();
    EXPECT_FALSE(Touch());
    Seconds(2);
    EXPECT_EQ(level->updates, 2);
    EXPECT_EQ(TestLevel::log, (std::vector<std::string>{"Runtime", "Start", "Stop"}));
}

TEST_F(LevelManagerTest, TheGameSequenceReloadsAndHandsBackTheStart) {
    manager->LoadLevel(&segment);
    manager->StartLevel();
    events.clear();
    TestSegment next;
    TestUser user{&next};
    std::function<void()> start;
    // The manager pauses, then hands out `proceed`. Calling it with a user unloads the old level,
    // loads the user's segment and passes back the action that starts it, so the new level waits
    // until the test runs that action.
    manager->GameSequence<TestUser, TestSegment>(
        [&](std::function<void(TestUser*, std::function<void(LevelManager::Action)>)> proceed) {
            EXPECT_TRUE(manager->IsPause());
            proceed(&user, [&](LevelManager::Action action) { start = action; });
        });
    EXPECT_EQ(events, (std::vector<std::string>{"WillDestroy", "Destroy", "WillCreate", "Create"}));
    ASSERT_TRUE(start);
    TestSegment* shown = nullptr;
    ASSERT_TRUE(manager->TryProfile(shown));
    EXPECT_EQ(shown, &next);
    EXPECT_FALSE(Touch());
    start();
    EXPECT_TRUE(Touch());
}

TEST_F(LevelManagerTest, LoadingOverALevelUnloadsItFirst) {
    manager->LoadLevel(&segment);
    TestSegment next;
    manager->LoadLevel(&next);
    EXPECT_EQ(events, (std::vector<std::string>{"WillCreate", "Create", "WillDestroy", "Destroy", "WillCreate", "Create"}));
    // The middle entry comes from the unload in between, which passes no profile.
    EXPECT_EQ(TestLevel::log, (std::vector<std::string>{"Runtime", "Runtime:none", "Runtime"}));
    auto lines = Logged();
    // One line for two loads: the first found no level and had nothing to report.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Check logic loading a level") != std::string::npos; }),
              1);
    TestSegment* shown = nullptr;
    ASSERT_TRUE(manager->TryProfile(shown));
    EXPECT_EQ(shown, &next);
}

TEST_F(LevelManagerTest, TimeAwayIsNotCounted) {
    manager->LoadLevel(&segment);
    manager->StartLevel();
    Seconds(10);
    Vantor::Player::Focus(false);
    // The clock jumps a minute while the player is out of focus. Counted, it would give about 70
    // seconds; the result has to stay near the 10 that were played.
    device += std::chrono::seconds(60);
    Vantor::Player::Focus(true);
    Vantor::Player::Step();
    const double seconds = std::chrono::duration<double>(manager->TimeLevel()).count();
    EXPECT_NEAR(seconds, 10.0, 1.5);
    manager->UnloadLevel();
    EXPECT_EQ(manager->TimeLevel(), TimeSpan());
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(manager->IsPause());
}

TEST_F(LevelManagerTest, WithoutALevelComponentLoadingEndsEmpty) {
    BuilderEditor* builder = nullptr;
    ASSERT_TRUE(BuilderEditor::RuntimeBuilder(builder));
    // The level is removed while the manager runs. Loading still raises both events and calls
    // back, so a caller waiting for the end is not stuck, but nothing is playing.
    Vantor::Object::DestroyImmediate(builder->sceneObject()->GetComponent<TestLevel>());
    bool loaded = false;
    manager->LoadLevel(&segment, [&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(events, (std::vector<std::string>{"WillCreate", "Create"}));
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(Touch());
}

TEST_F(LevelManagerTest, DestroyingTheManagerWithALevelRaisesEachDestroyEventOnce) {
    manager->LoadLevel(&segment);
    events.clear();
    // Nothing calls UnloadLevel here: the manager goes down with its launcher and has to raise the
    // events itself, without a second pair.
    GameLauncher::Launcher()->sceneObject()->SetActive(false);
    Vantor::Player::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"WillDestroy", "Destroy"}));
}

}  // namespace
}  // namespace LaunchTests
