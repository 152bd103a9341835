/*
 * Runs the start-up through logo, game and interface scenes and checks order, timing and events up
 * to reload and exit. The fixture registers the three scenes and writes manager phases, game
 * events and scene loads to one call list, so their order relative to each other can be compared.
 * Tests open either the logo or the game scene first, step until the launch event has been
 * counted, and then drive pausing, lookups, notices or the shutdown.
 */
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Time.h"

namespace LaunchTests {
namespace {

// The game's three scenes: the logo opens them, the game holds two managers under its parent.
class ThreeScenes : public LaunchFixture {
protected:
    // Static because the scene function captures nothing. It is read when the logo scene is built,
    // so a test sets it before OpenLogo.
    static inline float logoDelay = 0.0f;

    void SetUp() override {
        LaunchFixture::SetUp();
        logoDelay = 0.0f;
        // The second argument is the build index; index 0 makes the logo the scene that Reload(0)
        // opens.
        Vantor::SceneManager::Register("Logo", 0, [](Vantor::Scene) {
            auto* logo = Vantor::SceneObject::Create("LogoLauncher")->AddComponent<LogoLauncher>();
            logo->sceneGame = Additive("Game");
            logo->sceneUI = Additive("GUI");
            logo->sceneLogo = Additive("Logo");
            logo->delay = logoDelay;
        });
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            launcher->sceneUI = Additive("GUI");
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Alpha", parent->transform())->AddComponent<AlphaManager>();
            Vantor::SceneObject::Create("Beta", parent->transform())->AddComponent<BetaManager>();
            // A root manager is not listed when the parent is set.
            Vantor::SceneObject::Create("Stray")->AddComponent<AlphaManager>();
        });
        Vantor::SceneManager::Register("GUI", 2, [](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>()->sceneGame = Additive("Game");
        });
        progress.clear();
        didLaunch = 0;
        // This must stay the first handle: TearDown removes handles[0] from the launch event and
        // pairs events[i] with handles[i + 1].
        handles.push_back(GameLauncher::OnGameDidLaunch().Add([this] { ++didLaunch; }));
        for (const char* phase : {"WillStop", "DidStop", "WillDestroy", "DidDestroy"}) {
            // Every branch names an existing event, so the reference binds to the event itself and
            // its address can be kept for TearDown.
            Vantor::Event<>& event = phase == std::string("WillStop")      ? GameLauncher::OnGameWillStop()
                                     : phase == std::string("DidStop")     ? GameLauncher::OnGameDidStop()
                                     : phase == std::string("WillDestroy") ? GameLauncher::OnGameWillDestroy()
                                                                           : GameLauncher::OnGameDidDestroy();
            events.push_back(&event);
            // Copying the pointer is enough, since phase points to a string literal that lives as
            // long as the program.
            handles.push_back(event.Add([phase] { calls.push_back(std::string("Game:") + phase); }));
        }
        // Scene loads go into the same list as the phases, which lets the reload check show that
        // the old managers are destroyed before the new scene loads.
        loaded = Vantor::SceneManager::sceneLoaded.Add(
            [](Vantor::Scene scene, Vantor::LoadSceneMode) { calls.push_back("Scene:" + scene.name()); });
    }
    void TearDown() override {
        GameLauncher::OnGameDidLaunch().Remove(handles[0]);
        for (std::size_t i = 0; i < events.size(); ++i) events[i]->Remove(handles[i + 1]);
        LaunchFixture::TearDown();
    }

    // Loading builds the scene at once, so the subscription is in place before the first frame and
    // no progress value is missed. A failed assertion leaves only this helper, not the calling
    // test.
    void OpenLogo() {
        Vantor::SceneManager::LoadScene("Logo");
        auto* logo = LogoLauncher::Launcher();
        ASSERT_NE(logo, nullptr);
        logo->OnLoading.Add([this](float value) { progress.push_back(value); });
    }

    static int Count(const std::string& call) { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<float> progress;
    int didLaunch = 0;
    std::vector<Vantor::EventHandle> handles;
    std::vector<Vantor::Event<>*> events;
    uint64_t loaded = 0;
};

TEST_F(ThreeScenes, LogoToPlayPauseReloadAndRedirectedLookup) {
    // Made before any launcher is live, the walks read the loaded managers only when walked.
    const auto all = GameLauncher::Managers<GameLauncher::AbstractManager>();
    const auto named = GameLauncher::Managers<BetaManager>("BetaManager");
    // With no launcher the walk is empty; the same object yields two managers further down.
    EXPECT_EQ(all.begin(), all.end());
    OpenLogo();
    ASSERT_LT(StepUntil([&] { return didLaunch > 0; }), 60);
    // The condition never holds, so this steps exactly 10 frames, which leaves time for the logo
    // scene to go and for more than five updates.
    StepUntil([] { return false; }, 10);

    // The logo's six steps in order, and its scene gone.
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f}));
    EXPECT_EQ(LogoLauncher::Launcher(), nullptr);
    EXPECT_FALSE(Vantor::SceneManager::GetSceneByName("Logo").isLoaded());
    EXPECT_EQ(didLaunch, 1);
    GameLauncher* launcher = GameLauncher::Launcher();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->LoadedManagers().size(), 2u);
    EXPECT_EQ(all.ToList(), (std::vector<GameLauncher::AbstractManager*>{launcher->LoadedManagers()[0].get(),
                                                                          launcher->LoadedManagers()[1].get()}));
    ASSERT_EQ(named.ToList().size(), 1u);
    EXPECT_EQ(named.ToList()[0]->Name(), "BetaManager");
    // A walk over an unknown name is empty, unlike the single lookup below, which falls back to
    // the first manager of the type.
    EXPECT_TRUE(GameLauncher::Managers<BetaManager>("Nobody").ToList().empty());
    // The scene holds two AlphaManager components, but the stray one outside the parent is never
    // driven, so one awake is recorded.
    EXPECT_EQ(Count("AlphaManager:Awake"), 1);
    EXPECT_GT(Count("BetaManager:Update"), 5);
    EXPECT_TRUE(LoggedLine("[GameLauncher]:Game:<Start>"));
    EXPECT_TRUE(LoggedLine("[GameLauncher]:Yield:<RequestGdpr>"));
    // No minimum logo time left: no real-time wait.
    EXPECT_FALSE(LoggedLine("[LogoLauncher]:Yield:<WaitForSecondsRealtime>"));

    // Paused: neither the managers nor the game update; resumed: both again.
    int updates = 0;
    auto update = GameLauncher::OnGameUpdate().Add([&] { ++updates; });
    // Frames must go on during the pause; otherwise the missing updates would only show that
    // nothing was stepped.
    Vantor::Player::SetRunWhilePaused(true);
    Vantor::Player::Pause(true);
    const int beforePause = Count("AlphaManager:Update");
    Vantor::Player::Step(5);
    EXPECT_EQ(Count("AlphaManager:Update"), beforePause);
    EXPECT_EQ(updates, 0);
    Vantor::Player::Pause(false);
    Vantor::Player::Step(2);
    // Two frames give exactly two updates, so the five paused frames are not made up for.
    EXPECT_EQ(Count("AlphaManager:Update"), beforePause + 2);
    EXPECT_EQ(updates, 2);
    GameLauncher::OnGameUpdate().Remove(update);

    // A redirected name finds its manager and is kept; the second call reads no bundle.
    GameLauncher::AbstractManager* audio = GameLauncher::Manager<GameLauncher::AbstractManager>("AudioManager");
    // The fixture's table redirects "AudioManager", a name no loaded manager has, to the
    // BetaManager.
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Name(), "BetaManager");
    // An entry that is no name leaves the requested name as it is.
    EXPECT_EQ(GameLauncher::Manager<GameLauncher::AbstractManager>("Broken")->Name(), "AlphaManager");
    // With the service that holds the table gone, the same answer can only come from the
    // redirection kept by the first lookup.
    Vantor::Object::DestroyImmediate(BundleGlobal::Instance());
    ASSERT_EQ(BundleGlobal::Instance(), nullptr);
    EXPECT_EQ(GameLauncher::Manager<GameLauncher::AbstractManager>("AudioManager"), audio);
    // Without the table, an unknown name falls back to the first manager of the type.
    EXPECT_EQ(GameLauncher::Manager<GameLauncher::AbstractManager>("MusicManager")->Name(), "AlphaManager");

    // Reload: stop and destroy from the last manager to the first, before the new scene loads.
    calls.clear();
    // No frame is stepped before the calls are read, so stopping, destroying and loading all have
    // to happen inside this call.
    GameLauncher::Reload(0);
    // Taking at most nine entries, and fewer if fewer exist, keeps the end iterator inside the
    // list; a short list then fails in the comparison.
    const std::vector<std::string> stop(calls.begin(), calls.begin() + std::min<std::size_t>(calls.size(), 9));
    EXPECT_EQ(stop, (std::vector<std::string>{"Game:WillStop", "BetaManager:Stop", "AlphaManager:Stop", "Game:DidStop",
                                              "Game:WillDestroy", "BetaManager:Destroy", "AlphaManager:Destroy",
                                              "Game:DidDestroy", "Scene:Logo"}));
    progress.clear();
    // The reload made a new logo launcher, and the earlier subscription belonged to the one that
    // is gone.
    ASSERT_NE(LogoLauncher::Launcher(), nullptr);
    LogoLauncher::Launcher()->OnLoading.Add([this](float value) { progress.push_back(value); });
    // The counter runs on from the first launch, so the second is reached at 2.
    ASSERT_LT(StepUntil([&] { return didLaunch > 1; }), 60);
    EXPECT_EQ(didLaunch, 2);
    // The list was cleared before the reload, so this counts only the start in the second run.
    EXPECT_EQ(Count("AlphaManager:Start"), 1);
}

TEST_F(ThreeScenes, LogoStaysItsDelayInRealTimeWhateverTheTimeScale) {
    logoDelay = 1.0f;
    // At scale 0 game time stands still, so a delay measured in scaled time would never end.
    Vantor::Time::SetTimeScale(0.0f);
    OpenLogo();
    // A launcher that has gone also ends the loop, which keeps the second half of the condition
    // from using a null pointer.
    const int frames = StepUntil([] { return LogoLauncher::Launcher() == nullptr || LogoLauncher::Launcher()->LaunchLogo(); }, 120);
    // One second of frames at 1/60 s, counted from the moment the globals were ready.
    EXPECT_GE(frames, 60);
    // The 15 frames above the 60 of the delay leave room for the globals to become ready.
    EXPECT_LE(frames, 75);
    EXPECT_TRUE(LoggedLine("[LogoLauncher]:Yield:<WaitForSecondsRealtime>"));
    ASSERT_NE(LogoLauncher::Launcher(), nullptr);
    EXPECT_GT(LogoLauncher::TimeGui(), 0.0f);
    EXPECT_GE(LogoLauncher::TimeGui(), LogoLauncher::TimeGame());
    Vantor::Time::SetTimeScale(1.0f);
}

TEST_F(ThreeScenes, GameSceneOpenedFirstLoadsTheInterfaceAndWaitsForNoLogo) {
    // No logo scene is opened in this test, so the game launcher has to bring in the interface by
    // itself.
    Vantor::SceneManager::LoadScene("Game");
    ASSERT_LT(StepUntil([&] { return didLaunch > 0; }), 60);
    EXPECT_TRUE(Vantor::SceneManager::GetSceneByName("GUI").isLoaded());
    EXPECT_TRUE(LoggedLine("[GameLauncher]:Yield:<GUI>"));
    EXPECT_EQ(LogoLauncher::TimeGame(), 0.0f);
    // The interface was not the first scene: it loads no second game scene.
    EXPECT_EQ(Vantor::SceneManager::sceneCount(), 2);
}

TEST_F(ThreeScenes, LifecycleNoticesRaiseTheirEventsAndSaveThePrefs) {
    Vantor::SceneManager::LoadScene("Game");
    ASSERT_LT(StepUntil([&] { return didLaunch > 0; }), 60);
    std::vector<std::string> raised;
    std::vector<std::pair<Vantor::Event<>*, Vantor::EventHandle>> subscribed;
    // Terminate is subscribed although no case sends it, so raising it by mistake would show up in
    // the exact comparison below.
    const std::pair<Vantor::Event<>*, const char*> relays[] = {
        {&GameLauncher::OnGameBackground(), "Background"}, {&GameLauncher::OnGameForeground(), "Foreground"},
        {&GameLauncher::OnGameMemoryWarning(), "MemoryWarning"}, {&GameLauncher::OnGameTerminate(), "Terminate"}};
    for (const auto& [event, name] : relays)
        subscribed.emplace_back(event, event->Add([&raised, name = std::string(name)] { raised.push_back(name); }));
    auto focus = GameLauncher::OnGameFocus().Add([&](bool has) { raised.push_back(has ? "Focus" : "Unfocus"); });

    // One row sends a notice and names the single event it must raise and whether an unsaved
    // preference must survive.
    struct Case {
        const char* notice;
        std::function<void()> send;
        const char* raised;
        bool saved;
    };
    const Case cases[] = {
        {"pause", [] { Vantor::Player::Pause(true); }, "Background", true},
        {"resume", [] { Vantor::Player::Pause(false); }, "Foreground", false},
        {"focus lost", [] { Vantor::Player::Focus(false); }, "Unfocus", true},
        {"focus gained", [] { Vantor::Player::Focus(true); }, "Focus", false},
        {"low memory", [] { Vantor::Player::LowMemory(); }, "MemoryWarning", true},
    };
    const std::string file = Vantor::Prefs::File();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        raised.clear();
        // Set but not saved here, so the key is still there after closing and reopening only if
        // the notice itself saved it.
        Vantor::Prefs::SetInt("relay", 1);
        c.send();
        EXPECT_EQ(raised, std::vector<std::string>{c.raised});
        Vantor::Prefs::Close();  // drops what was not saved
        Vantor::Prefs::Open(file);
        EXPECT_EQ(Vantor::Prefs::HasKey("relay"), c.saved);
        // Removes the key from the file as well; otherwise the one saved by "pause" would make
        // "resume" look as if it had saved.
        Vantor::Prefs::DeleteAll();
        Vantor::Prefs::Save();
    }
    // The pause was followed by a resume, so the game no longer counts as in the background.
    EXPECT_FALSE(GameLauncher::Launcher()->BackgroundGame());

    // Exit stops the managers and quits with the code.
    raised.clear();
    calls.clear();
    GameLauncher::Exit(3);
    // With the list just cleared, the first entry shows that the exit begins with the stop event.
    EXPECT_EQ(calls.front(), "Game:WillStop");
    EXPECT_FALSE(GameLauncher::Launcher()->LaunchGame());
    EXPECT_EQ(Vantor::Application::exitCode(), 3);
    GameLauncher::Exit(4);  // no active launcher any more: nothing
    EXPECT_EQ(Vantor::Application::exitCode(), 3);
    // These handlers refer to the local list raised, so they are removed before it goes out of
    // scope.
    for (const auto& [event, handle] : subscribed) event->Remove(handle);
    GameLauncher::OnGameFocus().Remove(focus);
}

}  // namespace
}  // namespace LaunchTests
