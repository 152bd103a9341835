#include "App/Trevalo/Program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/Scenes.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "Assets/Scripts/GUI/GUILogoBar.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Async/Async.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// A program run's outside requests (the clock sync) get an in-process answer of "no connection",
// so the tests never reach the network.
class OfflineWeb {
public:
    OfflineWeb() : fake(std::make_shared<Vantor::FakeWebTransport>()) { Vantor::WebTransport::Set(fake); }
    ~OfflineWeb() { Vantor::WebTransport::Set(nullptr); }
    std::shared_ptr<Vantor::FakeWebTransport> fake;
};

// A bounded headless run of 200 frames, offline and quiet in a data folder of its own, with
// `sample` called after each interface frame.
void RunSampled(const std::string& name, const std::function<void()>& sample) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    auto handle = Quorvik::Engine::GUILauncher::OnLateUpdate().Add([&sample](float, float) { sample(); });
    Options options;
    options.frames = 200;
    options.data = data.string();
    EXPECT_EQ(Program::Run(options), 0);
    Quorvik::Engine::GUILauncher::OnLateUpdate().Remove(handle);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);
}

TEST(ProgramTest, BoundedRunLogsStartAndStopThroughTheDeveloperLog) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> lines;
    Vantor::Debug::SetConsoleWriter([&](const std::string& line) { lines.push_back(line); });
    Vantor::Player::Reset();

    Options options;
    options.frames = 5;
    options.data = data.string();
    EXPECT_EQ(Program::Run(options), 0);
    EXPECT_EQ(Vantor::Time::frameCount(), 5);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();

    ASSERT_GE(lines.size(), 2u);
    // "[HH:mm:ss]:[Log]:[Trevalo]:..." with the time of formatting.
    EXPECT_EQ(lines.front().substr(10), ":[Log]:[Trevalo]:Start:<com.trevalo.game 1.0.0> device:<LinuxPlayer>");
    EXPECT_EQ(lines.back().substr(10), ":[Log]:[Trevalo]:Stop:<0>");
    EXPECT_TRUE(std::filesystem::exists(data / "persistent" / "prefs.sqlite"));
    std::filesystem::remove_all(data);
}

bool StopSignalsCaught() {
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    return current.sa_handler != SIG_DFL;
}

TEST(ProgramTest, ASecondStopSignalDuringShutdownLetsTheLogFinish) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-signal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> lines;
    std::atomic<bool> stopping{false};
    std::atomic<bool> raised{false};
    // A worker stands in for a person stopping the process again while it shuts down: from the
    // "Stop" line on it watches the stop signals, and once they would kill the process before
    // the developer log is closed it sends one. It gives up a little after the "Stop" line.
    bool queued = false;
    Vantor::Debug::SetConsoleWriter([&](const std::string& line) {
        lines.push_back(line);
        if (!queued && line.find("Start:<") != std::string::npos) {
            queued = true;
            Quorvik::Engine::Async::Background([&] {
                while (!stopping.load()) std::this_thread::yield();
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
                while (std::chrono::steady_clock::now() < until) {
                    if (!StopSignalsCaught()) {
                        raised = true;
                        std::raise(SIGTERM);
                        return;
                    }
                    std::this_thread::yield();
                }
            });
        }
        if (line.find("Stop:<") != std::string::npos) stopping = true;
    });
    Vantor::Player::Reset();
    Options options;
    options.frames = 3;
    options.data = data.string();
    EXPECT_EQ(Program::Run(options), 0);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);
    EXPECT_TRUE(queued);
    EXPECT_FALSE(raised.load());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().substr(10), ":[Log]:[Trevalo]:Stop:<0>");
}

// The texts of the lines without their "[time]:[type]:" head.
std::vector<std::string> Texts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        auto at = line.find("]:[", line.find("]:[") + 3);
        texts.push_back(at == std::string::npos ? line : line.substr(at + 2));
    }
    return texts;
}

TEST(ProgramTest, TwoHundredFramesBootThroughTheHooksAndLaunchThreeScenesIntoPlay) {
    OfflineWeb offline;
    // The start-up pass runs once a process: this run stands for the process's first.
    Quorvik::Engine::StaticRuntime::Reset();
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-launch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> lines;
    Vantor::Debug::SetConsoleWriter([&](const std::string& line) { lines.push_back(line); });
    Vantor::Player::Reset();

    Options options;
    options.frames = 200;
    options.data = data.string();
    EXPECT_EQ(Program::Run(options), 0);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);

    // These lines in this order, others between them.
    const std::vector<std::string> expected = {
        "[Trevalo]:Start:<com.trevalo.game 1.0.0> device:<LinuxPlayer>",
        "[App]:Initialize:<SubsystemRegistration>",
        "[App]:Initialize:<AfterAssembliesLoaded>",
        "[App]:Initialize:<BeforeSplashScreen>",
        "[App]:Initialize:<BeforeSceneLoad>",
        "[SceneName]:Scene async <Game> just have loaded",
        // The game's managers launch over frames, while the interface scene loads.
        "[SceneName]:Scene async <GUI> just have loaded",
        "[GameLauncher]:Yield:<RequestGdpr>",
        "[GameLauncher]:Launch:<True>",
        "[GUILauncher]:Launch:<True>",
        "[LogoLauncherProject]:Launch:<True>",
        "[GameLauncher]:Game:<Start>",
        "[SceneName]:Scene async <Logo> just have unloaded",
        "[Trevalo]:Stop:<0>",
    };
    const auto texts = Texts(lines);
    auto at = texts.begin();
    for (const auto& line : expected) {
        at = std::find(at, texts.end(), line);
        EXPECT_NE(at, texts.end()) << "missing or out of order: " << line;
        if (at == texts.end()) return;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[GameLauncher]:Game:<Start>"), 1);
    // Every shipped global service launches; the lookups without an address each say so once
    // and ask nobody: the clock's sync is the one request.
    for (const char* service : {"AsyncGlobal", "DateGlobal", "SettingGlobal", "BundleGlobal", "LocaleGlobal",
                                "SheetGlobal", "LinkGlobal", "LocationGlobal", "PoolGlobal", "QualityGlobal"}) {
        const std::string line = "[" + std::string(service) + "]:Launch complete:" + service;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), line), 1) << line;
    }
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) {
                                return t.rfind("[SettingGlobal]:Use settings:", 0) == 0 &&
                                       t.find("\nLinkSetting\n") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[LinkGlobal]:Skip app info: no address"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[LocationGlobal]:Skip location: no address"), 1);
    const auto sent = offline.fake->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://www.google.com/");
    // The game's settings assets in the shipped index are known and read.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) {
                                return t.find("doesn't exist type") != std::string::npos ||
                                       t.find("Check logic for type") != std::string::npos;
                            }),
              0);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("[Trevalo]:Frame:<", 0) == 0; }), 3);
    // Every save record is prepared before the first scene, each followed by its record base,
    // so no table is built late.
    const auto pass = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("[StaticUtils]:BuiltinInitialize:<", 0) == 0 && t.find("\nDataBank\n") != std::string::npos;
    });
    ASSERT_NE(pass, texts.end());
    EXPECT_NE(pass->find("\nDataBank\nJsonClass`1\n"), std::string::npos);
    EXPECT_NE(pass->find("\nDataScoreBoard\nJsonClass`1\n"), std::string::npos);
    for (const auto& text : texts) EXPECT_EQ(text.find("Attributes - "), std::string::npos) << text;
    // The shipped sounds: a pool each at pre-launch, warmed at launch.
    const auto used = std::find_if(texts.begin(), texts.end(),
                                   [](const std::string& t) { return t.rfind("[AudioGlobal]:Use audio:18\n---\n", 0) == 0; });
    ASSERT_NE(used, texts.end());
    EXPECT_NE(used->find("\ncar_drive\n"), std::string::npos) << *used;
    EXPECT_NE(used->find("\nmain_music_lobby\n"), std::string::npos) << *used;
    const auto warmed = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("[AudioGlobal]:Prewarm audio:18\n---\n", 0) == 0;
    });
    ASSERT_NE(warmed, texts.end());
    EXPECT_GT(warmed, used);
    EXPECT_NE(warmed->find("\ngui_popup_victory_open\n"), std::string::npos) << *warmed;
}

// A person at the terminal: the developer menu opened by a right click, a page and its button
// clicked by label, climbing back out with "<-"; bad lines are named and change nothing.
TEST(ProgramTest, CommandsDriveTheDeveloperMenuByLabel) {
    OfflineWeb offline;
    const std::string tag = std::to_string(::getpid());
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-menu-" + tag);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const auto script = data / "commands.txt";
    std::ofstream(script) << "frames 200\n"
                             "screen\n"
                             "menu\n"
                             "screen\n"
                             "click Nowhere\n"
                             "jump\n"
                             "frames x\n"
                             "# a note\n"
                             "\n"
                             "click Time\n"
                             "click Scale-1.00 |>\n"
                             "screen\n"
                             "click <-\n"
                             "click <-\n"
                             "screen\n";
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    Options options;
    options.data = data.string();
    options.commands = script.string();
    std::ostringstream out;
    // The bad lines fail the run once its input has ended.
    EXPECT_EQ(Program::Run(options, out), 1);
    const float scale = Vantor::Time::timeScale();
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);

    std::vector<std::string> lines;
    std::istringstream read(out.str());
    // An error logged while the menu is used would come as a developer popup, shown as a line
    // and taken down, so it never covers the menu.
    for (std::string line; std::getline(read, line);)
        if (line.rfind("# developer popup: ", 0) != 0) lines.push_back(line);
    auto index = [&lines](const std::string& line, size_t from = 0) {
        auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(), line);
        return static_cast<size_t>(at - lines.begin());
    };
    // Closed, then the page list.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "# (nothing drawn)");
    const size_t list = index("[Time]");
    ASSERT_LT(list, lines.size()) << out.str();
    EXPECT_LT(index("[<-]"), list);
    EXPECT_LT(index("[Managers]"), lines.size());
    EXPECT_LT(index("[Audio]"), lines.size()) << out.str();
    EXPECT_LT(index("trevalo: no button on screen: Nowhere"), lines.size());
    EXPECT_LT(index("trevalo: unknown command: jump"), lines.size());
    EXPECT_LT(index("trevalo: frames needs a whole number from 1 to 1000000, not: x"), lines.size());
    // The page's button ran once; the page shows under its title.
    const size_t page = index("# Time");
    ASSERT_LT(page, lines.size()) << out.str();
    EXPECT_EQ(index("[Scale-2.00 |>>]", page), page + 1);
    EXPECT_EQ(scale, 2.0f);
    // Two levels up closes the menu.
    EXPECT_EQ(lines.back(), "# (nothing drawn)");
}

// The interface scene boots with its splash layer, whose bar follows the launch, never goes
// back and is full once the game has launched.
TEST(ProgramTest, TwoHundredFramesEndWithTheSplashBarFull) {
    std::vector<float> bar;
    RunSampled("splash", [&bar] {
        auto* splash = Quorvik::Engine::GUILayer::Layer<Quorvik::Engine::GUILayerSplash>();
        if (splash != nullptr && splash->loadingTime.get() != nullptr) bar.push_back(splash->loadingTime->Value());
    });

    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_FLOAT_EQ(bar.back(), 1.0f);
}

// The logo scene's bar fills from the launcher's reports and never drops while the scene lives.
// The launch runs on the virtual clock and the bar is read at the start of every frame, so each
// frame from the one the bar appears to the one it is gone is seen, however busy the machine.
TEST(ProgramTest, TheLogoBarNeverDropsBeforeItsSceneEnds) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-logo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    std::vector<int64_t> frames;
    std::vector<float> bar;
    bool gone = false, back = false;
    Options options;
    options.data = data.string();
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0), [&] {
        auto* object = Vantor::SceneObject::Find("LoadingBar");
        auto* logo = object ? object->GetComponent<::GUILogoBar>() : nullptr;
        back = back || (gone && logo != nullptr);
        gone = gone || (logo == nullptr && !bar.empty());
        if (logo == nullptr || gone) return;
        frames.push_back(Vantor::Time::frameCount());
        bar.push_back(logo->Value());
    });
    const bool launched = Program::LaunchGame(600);
    Vantor::Player::Step(10);
    Program::Shutdown(0);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);

    EXPECT_TRUE(launched);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(back);
    // The logo stays its delay at least: half a second of sixtieths, each of them sampled.
    ASSERT_GE(bar.size(), static_cast<size_t>(Scenes::LogoDelay * 60.0f));
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1) << i;
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_GT(bar.back(), 0.2f);
    EXPECT_LE(bar.back(), 1.0f);
}

// The interface scene holds the victory layer, hidden, and the board popup with the buttons a
// headless run presses.
TEST(ProgramTest, TheInterfaceHoldsTheVictoryLayerAndTheBoardPopup) {
    bool layer = false, open = false, buttons = false;
    RunSampled("victory", [&] {
        auto* victory = Quorvik::Engine::GUILayer::Layer<::GUIVictoryLayer>();
        layer = victory != nullptr;
        open = open || (victory != nullptr && victory->IsOpen());
        for (auto* popup : Quorvik::Engine::GUIPopup::All())
            if (auto* board = dynamic_cast<::GUIPopupVictoryBoardNew*>(popup))
                buttons = board->buttonNext.get() && board->buttonAds.get() && board->buttonSkip.get() &&
                          board->buttonNext->sceneObject()->name() == "ButtonNext";
    });
    EXPECT_TRUE(layer);
    EXPECT_FALSE(open);
    EXPECT_TRUE(buttons);
}

// The plain run leaves the Firebase check unanswered as available: its page shows the switches
// and no remote configuration running.
TEST(ProgramTest, TheFirebasePageShowsThePlainRunsUnstartedPlatform) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-firebase-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const auto script = data / "commands.txt";
    std::ofstream(script) << "frames 200\nmenu\nclick Firebase\nscreen\n";
    // Play runs earlier in this process scripted the fake; a plain run meets it unscripted.
    Vantor::FirebaseFake::Instance().Reset();
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    Options options;
    options.data = data.string();
    options.commands = script.string();
    std::ostringstream out;
    EXPECT_EQ(Program::Run(options, out), 0);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);
    const std::string text = out.str();
    const size_t page = text.find("# Firebase\n");
    ASSERT_NE(page, std::string::npos) << text;
    for (const char* entry : {"Setup<True>", "Debug<False>", "Native<>", "Fetch Awake=<True>", "Fetch Launch=<False>"})
        EXPECT_NE(text.find(entry, page), std::string::npos) << entry << "\n" << text;
    // No remote configuration running: no priority, no installation buttons.
    EXPECT_EQ(text.find("Remote Priority=", page), std::string::npos) << text;
    EXPECT_EQ(text.find("App - id", page), std::string::npos) << text;
}

struct Commanded {
    int status;
    std::string out;
    std::string err;
};

// A program run driven by `script` (written to a file) in a fresh data folder of its own;
// `path` stands in for the script's file when given.
Commanded RunCommands(const std::string& name, const std::string& script, const std::string& path = {}) {
    OfflineWeb offline;
    auto data = std::filesystem::temp_directory_path() / ("trevalo-program-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const auto file = data / "commands.txt";
    std::ofstream(file) << script;
    // Play runs earlier in this process scripted the fake; a plain run meets it unscripted.
    Vantor::FirebaseFake::Instance().Reset();
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    Options options;
    options.data = (data / "data").string();
    options.commands = path.empty() ? file.string() : path;
    std::ostringstream out;
    ::testing::internal::CaptureStderr();
    const int status = Program::Run(options, out);
    std::string err = ::testing::internal::GetCapturedStderr();
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    std::filesystem::remove_all(data);
    return {status, out.str(), std::move(err)};
}

// The guide's example of the Firebase page, typed as it stands on a fresh folder (which starts in
// the tutorial level), shows what the guide says it shows: the commands wait for the game's launch.
TEST(ProgramTest, TheGuidesFirebaseExampleShowsThePage) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/docs/play.md");
    std::ostringstream guide;
    guide << file.rdbuf();
    // The guide's words, each run of blanks and line breaks as one space.
    std::string text;
    for (const char c : guide.str()) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : c;
    }
    ASSERT_NE(text.find("Its Firebase page (`trevalo --commands FILE` with `menu`, `click Firebase`, `screen`) shows the "
                        "setup, the native side's answer and the remote configuration's fetch"),
              std::string::npos);
    const Commanded run = RunCommands("guide", "menu\nclick Firebase\nscreen\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("trevalo:"), std::string::npos) << run.out;
    const size_t page = run.out.find("# Firebase\n");
    ASSERT_NE(page, std::string::npos) << run.out;
    for (const char* entry : {"[Setup<True>]", "[Native<>]", "[Fetch Awake=<True>]", "[Fetch Launch=<False>]"})
        EXPECT_NE(run.out.find(entry, page), std::string::npos) << entry << "\n" << run.out;
}

// A command that fails fails the run (after the rest of the input has run); a commands file that
// is not a readable regular file is one line and status 2, before anything boots.
TEST(ProgramTest, ABadCommandOrAnUnreadableFileFailsTheRun) {
    const auto folder = std::filesystem::temp_directory_path() / ("trevalo-program-folder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::string script;
        std::string path;
        int status;
        std::string line;  // in the output, or on stderr for status 2
    } cases[] = {
        {"unknown", "jump\nmenu\nscreen\n", {}, 1, "trevalo: unknown command: jump\n"},
        {"click", "menu\nclick Nowhere\nscreen\n", {}, 1, "trevalo: no button on screen: Nowhere\n"},
        {"count", "frames 0\nmenu\nscreen\n", {}, 1, "trevalo: frames needs a whole number from 1 to 1000000, not: 0\n"},
        {"good", "menu\nscreen\nquit\njump\n", {}, 0, "[Firebase]\n"},
        {"folder", "", folder.string(), 2, "trevalo: cannot read the commands file: " + folder.string() + "\n"},
        {"missing", "", (folder / "none.txt").string(), 2,
         "trevalo: cannot read the commands file: " + (folder / "none.txt").string() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Commanded run = RunCommands(c.name, c.script, c.path);
        EXPECT_EQ(run.status, c.status);
        if (c.status == 2) {
            EXPECT_EQ(run.err, c.line);
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
            // The menu still opened after the bad line.
            EXPECT_NE(run.out.find("[Profiler]\n"), std::string::npos) << run.out;
        }
    }
    std::filesystem::remove_all(folder);
}

// The commands run on play's frame clock: however long the workers take, the same script on the
// same folder prints the same screens, and nothing is left out when the input ends.
TEST(ProgramTest, ASlowWorkerChangesNothingTheCommandsPrint) {
    std::mutex lock;
    std::vector<std::string> stray;
    Quorvik::Engine::Async::SetOutput([&](const std::string& line) {
        std::lock_guard guard(lock);
        stray.push_back(line);
    });
    const std::string script = "frames 120\nmenu\nscreen\nclick Firebase\nframes 30\nscreen\nquit\n";
    const Commanded quick = RunCommands("quick", script);
    Quorvik::Engine::Async::SetWorkerHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); });
    const Commanded slow = RunCommands("slow", script);
    Quorvik::Engine::Async::SetWorkerHook(nullptr);
    Quorvik::Engine::Async::SetOutput(nullptr);
    EXPECT_EQ(quick.status, 0);
    EXPECT_EQ(slow.status, 0);
    // The profile's pages are listed, and the page pressed shows.
    EXPECT_NE(quick.out.find("[Bank]\n"), std::string::npos) << quick.out;
    EXPECT_NE(quick.out.find("# Firebase\n"), std::string::npos) << quick.out;
    EXPECT_EQ(slow.out, quick.out);
    EXPECT_EQ(stray, std::vector<std::string>());
}

class ProgramDeviceTest : public OfflineRun {};

// A device file that does not read is told on stderr, once, and play goes on with the desktop
// profile.
TEST_F(ProgramDeviceTest, ADeviceFileNotReadIsOneLineAndPlayGoesOn) {
    const auto folder = data.string() + "-files";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/bad.json") << "{\"screenWidth\": ";
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {folder + "/missing.json", "no such file"},
        {folder + "/bad.json", "not valid JSON"},
        {folder, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.device = c.file;
        ::testing::internal::CaptureStderr();
        const PlayRun run = RunPlay(arguments, "quit\n");
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(stderrText, "Device file " + c.file + " not read (" + c.reason + "): the desktop profile is used\n");
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("level 1  moves"), std::string::npos) << run.out;
        EXPECT_EQ(Vantor::Device::Profile().platform, "LinuxPlayer");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Trevalo
