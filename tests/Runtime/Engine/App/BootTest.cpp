/*
 * Drives the boot with three small services in place of the program's own and checks hook order,
 * lookups, ticks, window refresh and the asset index. The services note what happens to them in a
 * list that the fixture owns and lends out through a pointer, while a log listener collects the
 * boot's messages. A typical test calls App::Boot, steps the player a known number of frames and
 * compares the notes with exact values. Types and templates have to be registered after the player
 * is reset and before the boot, and TearDown undoes the global state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"

using Quorvik::Engine::App;
using Quorvik::Engine::AppDatabase;
using Quorvik::Engine::AppGlobal;
using Quorvik::Engine::Dev;

namespace BootTest {

// Points at the running fixture's list and is null outside a test, which is why the services check
// it before they write.
std::vector<std::string>* calls = nullptr;

class AlphaGlobal : public AppGlobal {
public:
    void AwakeGlobal() override {
        AppGlobal::AwakeGlobal();
        // Neither itself nor a later service is registered yet.
        foundSelf = AppGlobal::Instance<AlphaGlobal>() != nullptr;
    }
    void PostLaunchGlobal() override {
        // Written without a frame number, unlike the notes of the other two services.
        if (calls) calls->push_back("post:Alpha");
    }
    // Starts as true, so the false expected later can come just from AwakeGlobal having run.
    bool foundSelf = true;
};

// Launches over three frames and ends with the base routine.
class SlowGlobal : public AppGlobal {
public:
    Vantor::Routine LaunchGlobal() override {
        for (int i = 0; i < 3; ++i) co_await Vantor::NextFrame{};
        // The note is made before the base routine is awaited, so it marks the end of the three
        // waits and not of the whole launch. The tests expect it on frame 4.
        if (calls) calls->push_back("launched:Slow@" + std::to_string(Vantor::Time::frameCount()));
        co_await AppGlobal::LaunchGlobal();
    }
    void PostLaunchGlobal() override {
        if (calls) calls->push_back("post:Slow@" + std::to_string(Vantor::Time::frameCount()));
    }
};

// Has no launch of its own, so the frame of its post-launch shows how long the others held it up:
// 6 with SlowGlobal running, 4 when that one is destroyed early.
class BetaGlobal : public AppGlobal {
public:
    void PostLaunchGlobal() override {
        if (calls) calls->push_back("post:Beta@" + std::to_string(Vantor::Time::frameCount()));
    }
};

// Makes a service known in the two ways the boot needs: as a type derived from AppGlobal, and as a
// template under the path that the index refers to. Two calls for one type with different paths
// give two templates of the same service.
template <typename T>
void RegisterService(const std::string& name, const std::string& path) {
    Vantor::Type::Register<T>(name, "BootTest." + name, Vantor::Type::Of<AppGlobal>());
    // The name is captured by value, as the factory runs after this call has returned.
    Vantor::Templates::Register(path, [name] {
        auto* object = Vantor::SceneObject::Create(name);
        object->AddComponent<T>();
        return object;
    });
}

}  // namespace BootTest

class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A player reset drops the registered templates, so it has to come before the
        // RegisterService calls below.
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        dir = std::filesystem::temp_directory_path() /
              ("trevalo_boot_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.persistentDataPath = dir.string();
        profile.deviceUniqueIdentifier = "n/a";
        profile.isDebugBuild = true;
        // Version and build number come back in the log as "Build:<1.8.0(412)>".
        profile.version = "1.8.0";
        profile.buildNumber = "412";
        Vantor::Device::SetProfile(profile);
        Vantor::Prefs::Open((dir / "prefs.db").string());
        // A small index made for these tests takes the place of the program's; it refers to the
        // template paths registered below.
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/startup/Resources");
        App::AppScene::RegisterTypes();
        BootTest::RegisterService<BootTest::AlphaGlobal>("AlphaGlobal", "Globals/AlphaGlobal");
        // A second path for the same type, so that the boot meets a duplicate.
        BootTest::RegisterService<BootTest::AlphaGlobal>("AlphaGlobal", "Globals/AlphaCopy");
        BootTest::RegisterService<BootTest::SlowGlobal>("SlowGlobal", "Globals/SlowGlobal");
        BootTest::RegisterService<BootTest::BetaGlobal>("BetaGlobal", "Globals/BetaGlobal");
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        listener = Vantor::Debug::AddThreaded(
            [this](const std::string& text, const std::string&, Vantor::LogType) { lines.push_back(text); });
        BootTest::calls = &calls;
    }
    void TearDown() override {
        // The list dies with the fixture, so the services lose their pointer to it before the
        // shutdown starts.
        BootTest::calls = nullptr;
        Vantor::Debug::RemoveThreaded(listener);
        Quorvik::Engine::Async::Reset();
        Vantor::Player::Reset();
        Quorvik::Engine::DateGlobal::SetOffset(Quorvik::Engine::DateGlobal::Clock::duration::zero());
        Quorvik::Engine::StaticRuntime::Reset();
        Dev::Shutdown();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetWindow(nullptr);
        App::SetPlatform(App::AppPlatform());
        App::SetOptions(App::AppOptions());
        App::SetPath(App::AppPath());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::Prefs::Close();
        Vantor::Resources::SetRoot("");
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        std::filesystem::remove_all(dir);
    }
    // Logged texts after their "[time]:[type]:[sender]" head.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            size_t at = 0;
            // Looks for the third closing bracket and stops early when there are fewer. In
            // "[1]:[Log]:[App] Text" they are at 2, 8 and 14, and the text starts at 16 once
            // colons and spaces are skipped. A line without such a head is kept whole.
            for (int i = 0; i < 3 && at != std::string::npos; ++i) at = line.find("]", at + 1);
            texts.push_back(at == std::string::npos ? line : line.substr(line.find_first_not_of(": ", at + 1)));
        }
        return texts;
    }
    // The whole text has to match, so "Launch prepare:" can't be mistaken for "PostLaunch
    // prepare:" here. Texts gives one entry for a line, so comparing positions compares the order
    // of logging.
    size_t IndexOf(const std::string& text) const {
        const auto texts = Texts();
        auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? std::string::npos : static_cast<size_t>(found - texts.begin());
    }
    std::filesystem::path dir;
    uint64_t listener = 0;
    std::vector<std::string> lines;
    std::vector<std::string> calls;
};

TEST_F(BootFixture, TheFourHooksRunInStageOrderAndEveryPostLaunchFollowsEveryLaunch) {
    App::Boot();
    ASSERT_NE(App::Scene(), nullptr);
    // The index reads its records from the last, so the services come in reverse record order.
    EXPECT_EQ(App::Scene()->DevGlobal(), "\nruntime:<BetaGlobal>\nruntime:<SlowGlobal>\nruntime:<AlphaGlobal>\n");
    // Ten frames cover the slow launch, noted on frame 4, and the post-launches on frame 6.
    Vantor::Player::Step(10);

    const size_t systems = IndexOf("Initialize:<SubsystemRegistration>");
    const size_t assemblies = IndexOf("Initialize:<AfterAssembliesLoaded>");
    const size_t splash = IndexOf("Initialize:<BeforeSplashScreen>");
    const size_t scene = IndexOf("Initialize:<BeforeSceneLoad>");
    const size_t build = IndexOf("Build:<1.8.0(412)>");
    ASSERT_NE(systems, std::string::npos);
    // A middle stage that is missing gives npos, the largest size_t, and fails the comparison in
    // which it should be the smaller one.
    EXPECT_LT(systems, build);
    EXPECT_LT(build, assemblies);
    EXPECT_LT(assemblies, splash);
    EXPECT_LT(splash, scene);
    EXPECT_LT(scene, IndexOf("Globals:<\nruntime:<BetaGlobal>\nruntime:<SlowGlobal>\nruntime:<AlphaGlobal>\n>"));

    // Each service's lines in their order, and no post-launch before the last launch ended.
    size_t lastLaunch = 0, firstPost = std::string::npos;
    for (const char* name : {"AlphaGlobal", "SlowGlobal", "BetaGlobal"}) {
        const std::string n = name;
        std::vector<size_t> at;
        for (const char* step : {"Awake prepare:", "Awake complete:", "PreLaunchGlobal prepare:",
                                 "PreLaunchGlobal complete:", "Launch prepare:", "Launch complete:",
                                 "PostLaunch prepare:", "PostLaunch complete:"}) {
            at.push_back(IndexOf(step + n));
            ASSERT_NE(at.back(), std::string::npos) << step << n;
        }
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << n;
        // 5 and 6 are "Launch complete:" and "PostLaunch prepare:" in the step list above.
        lastLaunch = std::max(lastLaunch, at[5]);
        firstPost = std::min(firstPost, at[6]);
    }
    EXPECT_LT(lastLaunch, firstPost);
    // Every post-launch comes a frame after the slow launch ended.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "launched:Slow@4");
    // The order among the post-launches isn't part of the check, so they are sorted. The first
    // entry stays where it is, because the slow launch has to come before them.
    std::sort(calls.begin() + 1, calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"launched:Slow@4", "post:Alpha", "post:Beta@6", "post:Slow@6"}));
    // The user id in use is also the one stored in the preferences.
    EXPECT_EQ(App::Info().UID(), Vantor::Prefs::GetString(App::AppInfo::PrefsUserId));
}

TEST_F(BootFixture, TheFirstTemplateOfATypeWinsAndLookupsFindRegisteredServicesOnly) {
    App::Boot();
    const auto& globals = App::Scene()->Globals();
    // Four templates are registered, but two share a type, which leaves three services.
    ASSERT_EQ(globals.size(), 3u);
    auto* alpha = AppGlobal::Instance<BootTest::AlphaGlobal>();
    ASSERT_NE(alpha, nullptr);
    EXPECT_FALSE(alpha->foundSelf);
    // The suffix shows that the service sits on a clone of the template object.
    EXPECT_EQ(alpha->sceneObject()->name(), "AlphaGlobal(Clone)");
    EXPECT_TRUE(alpha->IsCreate());
    // The duplicate is reported in the log and passed over; the boot goes on.
    EXPECT_NE(IndexOf("Check logic for global:<AlphaGlobal>"), std::string::npos);
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Awake prepare:AlphaGlobal"), 1);  // the copy is never made
    // A service type that is registered nowhere. Asking for it is allowed and gives null, or false
    // from TryInstance.
    struct Other : AppGlobal {};
    EXPECT_EQ(AppGlobal::Instance<Other>(), nullptr);
    Other* none = nullptr;
    EXPECT_FALSE(AppGlobal::TryInstance(none));
    // Survives a single scene load.
    Vantor::SceneManager::Register("Next", [](Vantor::Scene) {});
    Vantor::SceneManager::LoadScene("Next");
    EXPECT_NE(AppGlobal::Instance<BootTest::BetaGlobal>(), nullptr);
}

TEST_F(BootFixture, AServiceDestroyedBeforeItLaunchedDoesNotBlockTheOthers) {
    App::Boot();
    auto* slow = AppGlobal::Instance<BootTest::SlowGlobal>();
    ASSERT_NE(slow, nullptr);
    // Stops inside the three waits of the slow launch, which would otherwise end on frame 4.
    Vantor::Player::Step(2);
    Vantor::Object::Destroy(slow->sceneObject());
    // Runs up to frame 6. Beta now gets its post-launch on frame 4 instead of 6, and SlowGlobal
    // leaves no note at all.
    Vantor::Player::Step(4);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"post:Alpha", "post:Beta@4"}));
    EXPECT_NE(IndexOf("Destroy complete:SlowGlobal"), std::string::npos);
    // The entry stays: the lookup answers true, with no service.
    App::AppScene::Global* found = slow;
    EXPECT_TRUE(App::Scene()->TryGlobal(std::type_index(typeid(BootTest::SlowGlobal)), found));
    EXPECT_EQ(found, nullptr);
    BootTest::SlowGlobal* typed = nullptr;
    // TryInstance asks for a living service and not just for an entry, so it answers false where
    // TryGlobal answered true.
    EXPECT_FALSE(AppGlobal::TryInstance(typed));
}

TEST_F(BootFixture, TicksFollowRealTimeAndFrameEventsComeEveryFrame) {
    App::Boot();
    int one = 0, half = 0, third = 0, quarter = 0, update = 0, before = 0, after = 0;
    // The callbacks write to locals of this test, so the handles are removed at the end, by their
    // position in this list. OnTimeOneSecond is the half-second tick: its count is checked against
    // 0.5 below.
    std::vector<Vantor::EventHandle> handles{
        App::AppScene::OnTimeOne().Add([&] { ++one; }),
        App::AppScene::OnTimeOneSecond().Add([&] { ++half; }),
        App::AppScene::OnTimeOneThird().Add([&] { ++third; }),
        App::AppScene::OnTimeOneFourth().Add([&] { ++quarter; }),
        App::AppScene::OnUpdate().Add([&] { ++update; }),
        App::AppScene::OnBeforeRender().Add([&] { ++before; }),
        App::AppScene::OnAfterRender().Add([&] { ++after; }),
    };
    Vantor::Time::SetTimeScale(0.0f);  // game time stopped; real time runs on
    Vantor::Player::Step(121);         // a little over 2 s of 1/60 s frames
    // Each interval is counted from the frame its wait completed, so it drifts by up to a frame.
    const double seconds = 121.0 / 60.0, frame = 1.0 / 60.0;
    // The lower bound takes each wait as one frame too long, the upper one as exact. For 0.25 that
    // is 2.0167 / 0.2667 = 7.56, so at least 7, and 2.0167 / 0.25 = 8.07, so at most 8. The
    // one-second tick may come once or twice.
    for (auto [count, interval] : {std::pair{one, 1.0}, std::pair{half, 0.5}, std::pair{third, 1.0 / 3.0},
                                   std::pair{quarter, 0.25}}) {
        EXPECT_GE(count, static_cast<int>(seconds / (interval + frame))) << interval;
        EXPECT_LE(count, static_cast<int>(seconds / interval)) << interval;
    }
    // The frame events follow the steps alone, so the stopped game time doesn't hold them back.
    EXPECT_EQ(update, 121);
    EXPECT_EQ(before, 121);
    EXPECT_EQ(after, 121);
    App::AppScene::OnTimeOne().Remove(handles[0]);
    App::AppScene::OnTimeOneSecond().Remove(handles[1]);
    App::AppScene::OnTimeOneThird().Remove(handles[2]);
    App::AppScene::OnTimeOneFourth().Remove(handles[3]);
    App::AppScene::OnUpdate().Remove(handles[4]);
    App::AppScene::OnBeforeRender().Remove(handles[5]);
    App::AppScene::OnAfterRender().Remove(handles[6]);
}

TEST_F(BootFixture, TheWindowRefreshesOnTheQuarterSecondTick) {
    App::Boot();
    ASSERT_NE(App::Window(), nullptr);
    int size = 0, safe = 0;
    auto h1 = App::AppWindow::OnUpdateSize.Add([&] { ++size; });
    auto h2 = App::AppWindow::OnUpdateSafe.Add([&] { ++safe; });
    auto profile = Vantor::Device::Profile();
    // Turns the device on its side: the default screen becomes 1920 wide and 1080 high.
    std::swap(profile.screenWidth, profile.screenHeight);
    Vantor::Device::SetProfile(profile);
    // Ten frames are about 0.17 s. The six after them make it 0.27 s, just past the first
    // quarter-second tick.
    Vantor::Player::Step(10);
    EXPECT_EQ(size, 0);  // not yet a quarter second
    Vantor::Player::Step(6);
    EXPECT_EQ(size, 1);
    // The profile's safe area wasn't touched, so its event stays silent.
    EXPECT_EQ(safe, 0);
    EXPECT_EQ(App::Window()->Size(), Vantor::Vector2Int(1920, 1080));
    profile.safeArea = {0, 0, 1920, 1000};
    Vantor::Device::SetProfile(profile);
    // Fifteen more frames bring the next tick. The size is the same as at the last one, so just
    // the safe area is reported.
    Vantor::Player::Step(15);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(safe, 1);
    App::AppWindow::OnUpdateSize.Remove(h1);
    App::AppWindow::OnUpdateSafe.Remove(h2);
}

TEST_F(BootFixture, TheIndexFindsTypesAndTheirDerivedTypes) {
    App::AppScene::RegisterTypes();
    // The index is used on its own here, without App::Boot.
    auto database = AppDatabase::Launch(App::AppPlatform(true, false, true, false));
    EXPECT_EQ(database->CountResources(), 3u);  // the unknown type is skipped
    EXPECT_EQ(database->CountStreams(), 1u);
    // Asking for AppGlobal also gives the paths of the types derived from it. Both Alpha paths are
    // in the list: leaving out a duplicate is the boot's work and not the index's.
    std::vector<std::string> paths;
    for (const auto& refer : database->ResourceAssets<AppGlobal>()) paths.push_back(refer.Path());
    // Types in index order (records read from the last), references from the last to the first.
    EXPECT_EQ(paths, (std::vector<std::string>{"Globals/BetaGlobal", "Globals/Missing", "Globals/SlowGlobal",
                                               "Globals/AlphaCopy", "Globals/AlphaGlobal"}));
    std::vector<Quorvik::Engine::ResourceRefer> alpha;
    // The name has to match in full: "AlphaGlobal" picks one of the two Alpha paths, while "Alpha"
    // below finds none although both end in a name that starts with it.
    database->ResourceAssets<BootTest::AlphaGlobal>("AlphaGlobal", alpha);
    ASSERT_EQ(alpha.size(), 1u);
    std::vector<Quorvik::Engine::ResourceRefer> prefix;
    database->ResourceAssets<AppGlobal>("Alpha", prefix);
    EXPECT_TRUE(prefix.empty());
    std::vector<Quorvik::Engine::StreamRefer> streams;
    database->StreamAssets<AppGlobal>(streams);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].Path(), "Levels/one.json");

    // The lazy walks: the list goes back to its pool at the end, and each streaming read is
    // started for its step and disposed when the walk goes on.
    EXPECT_GE(Quorvik::Engine::PoolStackList<Quorvik::Engine::ResourceRefer>::Pool().IdleCount(), 1u);
    // Holding the pointers keeps the reads alive past the loop, so their disposal can be seen
    // afterwards: Request is set during the walk and null after it.
    std::vector<std::shared_ptr<Quorvik::Engine::WaitForStream>> reads;
    for (const auto& read : database->StreamAssets<AppGlobal>()) {
        ASSERT_NE(read, nullptr);
        EXPECT_NE(read->Request(), nullptr);
        reads.push_back(read);
    }
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_NE(reads[0]->Uri().find("Levels/one.json"), std::string::npos);
    EXPECT_EQ(reads[0]->Request(), nullptr);
}

TEST_F(BootFixture, WithoutTheDeveloperLogTheHooksRunAndLogNothing) {
    // Takes back the debug build that SetUp asked for, before the boot gets to see it.
    auto profile = Vantor::Device::Profile();
    profile.isDebugBuild = false;
    Vantor::Device::SetProfile(profile);
    App::Boot();
    Vantor::Player::Step(10);
    EXPECT_EQ(Dev::Log(), nullptr);
    EXPECT_TRUE(lines.empty());
    std::sort(calls.begin() + 1, calls.end());
    // The same notes on the same frames as with the log, so the order and timing of the launch
    // don't depend on it.
    EXPECT_EQ(calls, (std::vector<std::string>{"launched:Slow@4", "post:Alpha", "post:Beta@6", "post:Slow@6"}));
}
