#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "Runtime/Engine/App/AppOptions.h"
#include "Runtime/Engine/App/AppPath.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/DevGlobal.h"
#include "Runtime/Engine/Dev/DevGlobalPopup.h"
#include "Runtime/Engine/Dev/DevGlobalProfiler.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevProfiler.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/ProfilerNative.h"
#include "Runtime/Engine/Native/ShareNative.h"
#include "Runtime/Engine/Quality/QualityGlobal.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Profiling/ProfilerRecorder.h"
#include "Vantor/Render/QualitySettings.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

using Texts = std::vector<std::string>;

// Answers one key of a native manager and records what was sent.
class ScriptedNative : public INative {
public:
    std::map<std::string, std::string> answers;
    bool CanToNativeSend() override { return true; }
    std::string SharpToNativeSend(const std::string& key, const std::string&) override {
        auto it = answers.find(key);
        return it == answers.end() ? "" : it->second;
    }
};

// The developer service with its built-in pages, read through a recording menu.
class DevPagesTest : public ::testing::Test {
protected:
    void SetUp() override { Start({{"menu", true}, {"socket", false}}); }
    void Start(std::map<std::string, bool> devs) {
        Vantor::Player::Reset();
        capture = std::make_unique<DevCapture>(std::move(devs));
        App::SetWindow(std::make_shared<App::AppWindow>(App::AppWindow::NativeScreen{}));
        DevGlobal::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/devmenu/Resources");
        Vantor::Resources::UnloadAll();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        Vantor::Player::Step(4);
        AppGlobal::TryInstance(dev);
        ASSERT_NE(dev, nullptr);
        ASSERT_TRUE(recorder.Collect());
    }
    void Stop() {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetWindow(nullptr);
        Vantor::Resources::UnloadAll();
        capture.reset();
    }
    void TearDown() override {
        Stop();
        AppNative::Bind(nullptr);
        ProfilerNative::Bind(nullptr);
        App::SetPath(App::AppPath());
        Vantor::Prefs::DeleteAll();
        Vantor::Clipboard::Reset();
        Vantor::Debug::SetLogEnabled(true);
        Vantor::Debug::SetFilterLogType(Vantor::LogType::Log);
        Vantor::QualitySettings::Reset();
        Vantor::ProfilerRecorder::Reset();
    }
    Texts Page(const std::string& page) {
        recorder.Collect();
        return recorder.PageTexts(page);
    }
    std::string Find(const std::string& page, const std::string& prefix) {
        for (const auto& text : Page(page))
            if (text.rfind(prefix, 0) == 0) return text;
        return "<missing " + prefix + ">";
    }
    bool Click(const std::string& page, const std::string& text) {
        recorder.Collect();
        return recorder.Click(page, text);
    }
    std::string LastLog() {
        auto texts = capture->Texts();
        return texts.empty() ? "" : texts.back();
    }

    std::unique_ptr<DevCapture> capture;
    DevRecorder recorder;
    DevGlobal* dev = nullptr;
};

TEST_F(DevPagesTest, ThePagesRegisterInOrderFromTheServiceSource) {
    EXPECT_EQ(recorder.Pages(), (Texts{"Debug", "Log", "Profiler", "Quality", "Window", "Graphics", "Taptic"}));
    std::set<int32_t> lines;
    for (const std::string page : {"Debug", "Log", "Profiler", "Quality", "Window", "Graphics", "Taptic"}) {
        recorder.Collect();
        for (const auto& element : recorder.Page(page)) {
            EXPECT_EQ(element.file, "Runtime/Engine/Dev/DevGlobal[]") << element.text;
            lines.insert(element.line);
        }
    }
    EXPECT_GT(lines.size(), 60u);
    EXPECT_EQ(Page("Taptic"), (Texts{"HeavyImpact", "LightImpact", "MediumImpact", "RigidImpact", "SoftImpact",
                                     "FailureGUI", "SelectionGUI", "SuccessGUI", "WarningGUI"}));
}

TEST_F(DevPagesTest, FivePressesOfTheFilterReturnToLog) {
    Vantor::Debug::SetFilterLogType(Vantor::LogType::Log);
    Texts seen;
    for (int i = 0; i < 5; ++i) {
        const std::string filter = Find("Log", "Filter<");
        seen.push_back(filter);
        ASSERT_TRUE(Click("Log", filter));
    }
    seen.push_back(Find("Log", "Filter<"));
    EXPECT_EQ(seen, (Texts{"Filter<Log>", "Filter<Warning>", "Filter<Assert>", "Filter<Error>", "Filter<Exception>",
                           "Filter<Log>"}));
    ASSERT_TRUE(Click("Log", "Logger<True>"));
    EXPECT_FALSE(Vantor::Debug::LogEnabled());
    EXPECT_EQ(Find("Log", "Logger<"), "Logger<False>");
}

TEST_F(DevPagesTest, ReduceDpiStepsByFiveAndWrapsAfterNinety) {
    ASSERT_NE(App::Window(), nullptr);
    ASSERT_GT(QualityGlobal::ScreenDPI(), 0.0f);
    QualityGlobal::Reduce(0.0f);
    Texts seen;
    for (int i = 0; i < 20; ++i) {
        const std::string reduce = Find("Quality", "Reduce dpi = ");
        seen.push_back(reduce.substr(13));
        ASSERT_TRUE(Click("Quality", reduce));
    }
    Texts expected;
    for (int percent = 0; percent <= 90; percent += 5) expected.push_back(std::to_string(percent));
    expected.push_back("0");
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Find("Quality", "Build dpi = "), "Build dpi = " + std::to_string(static_cast<int>(
                                                                     std::round(QualityGlobal::TargetDPI()))));
    ASSERT_TRUE(Click("Quality", "targetFrameRate 45"));
    EXPECT_EQ(Find("Quality", "targetFrameRate = "), "targetFrameRate = 45");
    ASSERT_TRUE(Click("Quality", "shadows Hard"));
    EXPECT_EQ(Find("Quality", "shadows = "), "shadows = HardOnly");
    ASSERT_TRUE(Click("Quality", "antiAliasing 2"));
    EXPECT_EQ(Find("Quality", "antiAliasing = "), "antiAliasing = 2");
    Vantor::QualitySettings::SetResolutionScalingFixedDPIFactor(0.5f);
    EXPECT_EQ(Find("Quality", "Scale factor = "), "Scale factor = 0.500");
    ASSERT_TRUE(Click("Quality", "Scale factor = 0.500"));
    EXPECT_FLOAT_EQ(Vantor::QualitySettings::resolutionScalingFixedDPIFactor(), 1.0f);
}

TEST_F(DevPagesTest, TokensNeverReachTheLogOrTheClipboard) {
    const std::string token = "xoxb-1234-secret";
    Vantor::Prefs::SetString("dev.web.slack.token.string", token);
    Vantor::Prefs::SetString("other.token.string", "second-secret");
    // A secret of the launch link lives only in the options.
    App::SetOptions(App::AppOptions(std::map<std::string, bool>{{"menu", true}, {"socket", false}},
                                    std::map<std::string, App::AppOptions::Value>{
                                        {"link.token.string", std::string("link-secret")}}));
    auto native = std::make_shared<ScriptedNative>();
    native->answers["package_prefs"] =
        "<key>dev.web.slack.token.string</key><string>" + token + "</string><key>other</key><string>plain</string>"
        "<key>other.token.string</key><string>second-secret</string><key>copy</key><string>link-secret</string>";
    native->answers["process_arguments_get"] = "-batch,dev.web.slack.token.string=abc-from-link,-x";
    AppNative::Bind(native);

    ASSERT_TRUE(Click("Debug", "Prefs"));
    const std::string prefs = LastLog();
    EXPECT_EQ(prefs.find(token), std::string::npos) << prefs;
    EXPECT_EQ(prefs.find("second-secret"), std::string::npos);
    EXPECT_EQ(prefs.find("link-secret"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("<key>dev.web.slack.token.string</key><string>***</string>"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("<string>plain</string>"), std::string::npos);
    EXPECT_EQ(Vantor::Clipboard::Text().find(token), std::string::npos);

    ASSERT_TRUE(Click("Debug", "Args"));
    EXPECT_EQ(LastLog(), "[DevGlobal]:-batch,dev.web.slack.token.string=***,-x");
    EXPECT_EQ(Vantor::Clipboard::Text(), "-batch,dev.web.slack.token.string=***,-x");
}

TEST_F(DevPagesTest, DebugPageCopiesAndShowsTheFacts) {
    const Texts debug = Page("Debug");
    ASSERT_GE(debug.size(), 19u);
    EXPECT_EQ(Texts(debug.begin(), debug.begin() + 4), (Texts{"UID", "IDFA/GAID", "IDFV/AID(AAID)", "IDFV/ASID(AppSetID)"}));
    EXPECT_EQ(debug[4], "V-" + App::Info().VersionBuild());
    EXPECT_EQ(debug[5], "U-" + App::Info().EngineLicense());
    EXPECT_EQ(debug[7].rfind("Region-", 0), 0u);
    EXPECT_EQ(debug[8].rfind("Zone-\n", 0), 0u);
    EXPECT_EQ(debug[9].rfind("Geo\n", 0), 0u);
    EXPECT_EQ(debug[12], "Icon\n---");
    EXPECT_EQ(Texts(debug.end() - 6, debug.end()), (Texts{"Prefs", "Args", "Quit", "Restart", "Crash", "EngineBreak"}));
    ASSERT_TRUE(Click("Debug", "UID"));
    EXPECT_EQ(Vantor::Clipboard::Text(), App::Info().UID());
    EXPECT_EQ(LastLog(), "[DevGlobal]:" + App::Info().UID());
    const int32_t breaks = Vantor::Debug::BreakCount();
    ASSERT_TRUE(Click("Debug", "EngineBreak"));
    EXPECT_EQ(Vantor::Debug::BreakCount(), breaks + 1);
}

TEST_F(DevPagesTest, CrashLogsAnExceptionWithItsTraceAndAPopupAndRunsOn) {
    std::vector<std::pair<Vantor::LogType, std::string>> entries;
    const uint64_t id = Vantor::Debug::AddThreaded(
        [&](const std::string& text, const std::string& stack, Vantor::LogType type) {
            if (text.find("Debug exception") != std::string::npos) entries.emplace_back(type, stack);
        });
    ASSERT_TRUE(Click("Debug", "Crash"));
    Vantor::Debug::RemoveThreaded(id);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, Vantor::LogType::Exception);
    EXPECT_FALSE(entries[0].second.empty());
    ASSERT_EQ(Dev::Menu()->PopupCount(), 1u);
    EXPECT_NE(Dev::Menu()->PopupMessages()[0].find("Debug exception"), std::string::npos);
    Vantor::Player::Step(2);
    EXPECT_TRUE(dev->debugPopup->enabled());
}

TEST_F(DevPagesTest, LogPageWindowsMailShareAndBot) {
    const auto folder = std::filesystem::temp_directory_path() / ("devpages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Dev::Log()->Message("Probe", "kept one");
    Vantor::Player::Step(1);
    // Without a log file path: no Bot, and Share does nothing.
    App::SetPath(App::AppPath());
    EXPECT_EQ(Page("Log").back(), "Share");
    ShareNative::SharePopUp("before", "");
    const auto shareBefore = ShareNative::Message();
    ASSERT_TRUE(Click("Log", "Share"));
    EXPECT_TRUE(ShareNative::Message() == shareBefore);

    App::SetPath(App::AppPath("user-9", folder.string()));
    const Texts log = Page("Log");
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[2].rfind("History\nMessages=<", 0), 0u);
    EXPECT_EQ(log[3].rfind("History\nErrors=<", 0), 0u);
    EXPECT_EQ(Texts(log.end() - 3, log.end()), (Texts{"Mail", "Share", "Bot"}));
    const Texts messages = recorder.WindowTexts("Log", log[2]);
    EXPECT_EQ(std::to_string(messages.size()), log[2].substr(18, log[2].size() - 19));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("kept one") != std::string::npos; }));
    ASSERT_TRUE(Click("Log", "Share"));
    const auto shared = ShareNative::Message();
    const JsonValue* text = shared.Find("text");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->AsString(), nullptr);
    EXPECT_EQ(*text->AsString(), "user-9.txt");
    std::filesystem::remove_all(folder);
}

TEST_F(DevPagesTest, WithoutTheLogFeatureTheLogPageKeepsItsSwitchesAndShare) {
    Stop();
    Start({{"menu", true}, {"socket", false}, {"log", false}, {"web", false}});
    EXPECT_EQ(Page("Log"), (Texts{"Logger<True>", "Filter<Log>", "Share"}));
}

TEST_F(DevPagesTest, TheProfilerPageShowsTheCountersOnlyWhileRecording) {
    Dev::DevProfiler* profiler = Dev::Profiler();
    ASSERT_NE(profiler, nullptr);
    EXPECT_EQ(Page("Profiler"), (Texts{"FPS<False>\n0", "Recorder<False>"}));
    ASSERT_TRUE(Click("Profiler", "Recorder<False>"));
    Vantor::ProfilerRecorder::SetCounter(Vantor::ProfilerCategory::Memory, "GC Reserved Memory", 5 * 1048576);
    Vantor::ProfilerRecorder::SetCounter(Vantor::ProfilerCategory::Render, "SetPass Calls Count", 1234);
    Vantor::Player::Step(3);
    EXPECT_TRUE(dev->debugProfiler->enabled());
    EXPECT_EQ(profiler->recorderGraphicPass, 1234);
    const Texts shown = Page("Profiler");
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[1], "Recorder<True>");
    EXPECT_EQ(shown[2].rfind("Recorder\nMain Thread 16.", 0), 0u) << shown[2];
    EXPECT_EQ(shown[3], "Recorder\nGC Memory 5 MB");
    EXPECT_EQ(shown[6], "Recorder\nRender Pass 1234");

    ASSERT_TRUE(Click("Profiler", "Recorder<True>"));
    Vantor::ProfilerRecorder::SetCounter(Vantor::ProfilerCategory::Render, "SetPass Calls Count", 99);
    Vantor::Player::Step(3);
    EXPECT_FALSE(dev->debugProfiler->enabled());
    EXPECT_EQ(profiler->recorderGraphicPass, 1234) << "the last copied values stay";
    EXPECT_EQ(Vantor::ProfilerRecorder::ActiveCount(), 0);
    EXPECT_EQ(Page("Profiler").size(), 2u);

    ASSERT_TRUE(Click("Profiler", "FPS<False>\n0"));
    Vantor::Player::Step(60);
    EXPECT_EQ(Find("Profiler", "FPS<"), "FPS<True>\n60");
}

TEST_F(DevPagesTest, GpuButtonsNeedTheNativeCapture) {
    App::SetPath(App::AppPath("user-9", std::filesystem::temp_directory_path().string()));
    EXPECT_EQ(Page("Profiler").size(), 2u);
    auto native = std::make_shared<ScriptedNative>();
    std::pair<std::string, std::string> gpu;
    ASSERT_TRUE(App::Path().HasGpu(gpu));
    native->answers[gpu.first] = "Available";
    ProfilerNative::Bind(native);
    EXPECT_EQ(Page("Profiler"), (Texts{"FPS<False>\n0", "Recorder<False>", "GPU", "GPU->Bot"}));
}

TEST_F(DevPagesTest, WindowTestPrintsTheWorkedExample) {
    ASSERT_TRUE(Click("Window", "Test"));
    auto texts = capture->Texts();
    ASSERT_GE(texts.size(), 6u);
    Texts last(texts.end() - 6, texts.end());
    EXPECT_EQ(last[0], "[DevGlobal]:banner layout <(x:0.00, y:851.00, width:412.00, height:64.00)>");
    EXPECT_EQ(last[1], "[DevGlobal]:display pixels <(1080.00, 2400.00)>");
    EXPECT_EQ(last[2], "[DevGlobal]:display space <LeftTop>");
    EXPECT_EQ(last[3], "[DevGlobal]:view display <(1080.00, 2268.00):(0.00, 132.00)>");
    EXPECT_EQ(last[4], "[DevGlobal]:banner display pixels <(x:0.00, y:2233.88, width:1081.50, height:168.00)>");
    EXPECT_EQ(last[5].rfind("[DevGlobal]:banner view pixels <(x:", 0), 0u);
    const auto before = capture->Count();
    ASSERT_TRUE(Click("Window", "Print"));
    EXPECT_GT(capture->Count(), before + 25);
}

TEST_F(DevPagesTest, GraphicsListsEveryFormat) {
    const Texts page = Page("Graphics");
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].rfind("Invert=", 0), 0u);
    const Texts render = recorder.WindowTexts("Graphics", "RENDER FORMATS");
    const Texts texture = recorder.WindowTexts("Graphics", "TEXTURE FORMATS");
    EXPECT_EQ(render.size(), 13u);
    EXPECT_EQ(texture.size(), 26u);
    EXPECT_EQ(texture[0].rfind("ARGB32=", 0), 0u);
}

}  // namespace
}  // namespace Quorvik::Engine
