/*
 * Checks the developer log from launch to shutdown: the line formats, the features each build type
 * gets, and the sinks an entry reaches. A test sets a platform and launches Dev, then logs through
 * Dev::Log or straight through Vantor::Debug. The results are read from a listener, a recording
 * native bridge, the socket, the popup queue, the history rings and the log file. Time comes from
 * a settable clock, so stamps are exact. Dev has to be shut down between launches, since a second
 * launch keeps the objects of the first.
 */
#include "Runtime/Engine/Dev/Facade/DevLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/DevSocket.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Async/MainThread.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace Quorvik::Engine {
namespace {

using Vantor::LogType;
using Clock = std::chrono::system_clock;
namespace fs = std::filesystem;

// At(7, 5, 9) lies 25509 seconds after midnight of day 20000 and is expected to print as 07:05:09.
Clock::time_point At(int h, int m, int s) {
    // Any day will do; only the time of day is printed.
    return Clock::time_point(std::chrono::hours(24 * 20000) + std::chrono::hours(h) + std::chrono::minutes(m) +
                             std::chrono::seconds(s));
}

// Accepts every message and records it in order of arrival. The lock is needed because platform
// entries reach the bridge on the thread that logged them, and Sent hands out a copy so that a
// test can compare it without holding the lock.
class RecordingNative : public INative {
public:
    bool CanToNativeSend() override { return true; }
    std::string SharpToNativeSend(const std::string& key, const std::string& value) override {
        std::lock_guard guard(lock);
        sent.emplace_back(key, value);
        return "";
    }
    std::vector<std::pair<std::string, std::string>> Sent() {
        std::lock_guard guard(lock);
        return sent;
    }

private:
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> sent;
};

struct Entry {
    std::string text;
    std::string stack;
    LogType type;
};

const App::AppPlatform Device{true, false, true, false};   // a debug build on a device
// Compared with Device, the second flag marks the editor, the third a debug build and the fourth
// batch mode; the first is set in all four.
const App::AppPlatform Editor{true, true, true, false};
const App::AppPlatform Release{true, false, false, false};
const App::AppPlatform Batch{true, false, false, true};

class DevLogTest : public ::testing::Test {
protected:
    // Everything a launch depends on is set here, before any test calls Launch: the path of the
    // log file, the clock and the native bridge. The listener is added here too, so it also sees
    // lines written during a launch.
    void SetUp() override {
        Vantor::MainThread::Bind();
        // Runs work left over from an earlier test now, before the listener exists, so that it
        // cannot appear among this test's entries.
        Vantor::MainThread::Drain();
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // The process id and the test name keep runs in parallel processes from sharing a folder.
        folder = fs::temp_directory_path() /
                 ("devlog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        App::SetPath(App::AppPath("user-1", folder.string()));
        App::SetOptions(App::AppOptions());
        now = At(7, 5, 9);
        // The clock can be read on a logging thread while the test changes it, hence the lock here
        // and in SetNow.
        DateGlobal::SetDeviceClock([this] {
            std::lock_guard guard(clockLock);
            return now;
        });
        native = std::make_shared<RecordingNative>();
        AppNative::Bind(native);
        capture = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string& stack, LogType type) {
            std::lock_guard guard(entryLock);
            entries.push_back({text, stack, type});
        });
    }
    // Many tests have already shut Dev down by now, so Shutdown has to bear a second call. The
    // drain comes before the bridge is unbound, and the folder is deleted only after the log has
    // been shut down.
    void TearDown() override {
        Vantor::Debug::RemoveThreaded(capture);
        Dev::Shutdown();
        Vantor::MainThread::Drain();
        AppNative::Bind(nullptr);
        DateGlobal::SetDeviceClock(nullptr);
        App::SetPlatform(App::AppPlatform());
        App::SetOptions(App::AppOptions());
        App::SetPath(App::AppPath());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::Debug::SetLogEnabled(true);
        Vantor::Debug::SetFilterLogType(LogType::Log);
        fs::remove_all(folder);
    }

    // The assertion applies to a repeated launch as well: Dev::Launch has to return true even when
    // Dev is already running.
    void Launch(const App::AppPlatform& platform, const App::AppOptions& options = App::AppOptions()) {
        App::SetPlatform(platform);
        App::SetOptions(options);
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
    }
    void SetNow(Clock::time_point time) {
        std::lock_guard guard(clockLock);
        now = time;
    }
    // Returns a copy taken under the lock, so the caller can go through it while other threads
    // log.
    std::vector<Entry> Entries() {
        std::lock_guard guard(entryLock);
        return entries;
    }
    std::string LogFile() const { return (folder / "user-1.txt").string(); }
    // A file that cannot be opened reads as an empty string, so an empty result alone does not
    // show that the file exists.
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::mutex clockLock;
    Clock::time_point now;
    std::shared_ptr<RecordingNative> native;
    std::mutex entryLock;
    std::vector<Entry> entries;
    uint64_t capture = 0;
};

TEST_F(DevLogTest, LinesMatchTheDeviceAndEditorFormats) {
    struct Case {
        App::AppPlatform platform;
        LogType type;
        std::string line;
        bool stack;  // the editor keeps the platform's stack handling
    };
    // The device line names the type after the time and the editor line leaves it out. Of these
    // six cases only the editor's error carries a stack.
    const Case cases[] = {
        {Device, LogType::Log, "[07:05:09]:[Log]:[DevSocket]:Start=4242", false},
        {Device, LogType::Warning, "[07:05:09]:[Warning]:[DevSocket]:Start=4242", false},
        {Device, LogType::Error, "[07:05:09]:[Error]:[DevSocket]:Start=4242", false},
        {Editor, LogType::Log, "[07:05:09]:[DevSocket]:Start=4242", false},
        {Editor, LogType::Warning, "[07:05:09]:[DevSocket]:Start=4242", false},
        {Editor, LogType::Error, "[07:05:09]:[DevSocket]:Start=4242", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Launch(c.platform);
        auto* log = Dev::Log();
        ASSERT_NE(log, nullptr);
        if (c.type == LogType::Log) log->Message("DevSocket", "Start=4242");
        if (c.type == LogType::Warning) log->Warning("DevSocket", "Start=4242");
        if (c.type == LogType::Error) log->Error("DevSocket", "Start=4242");
        auto got = Entries();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].text, c.line);
        EXPECT_EQ(got[0].type, c.type);
        EXPECT_EQ(!got[0].stack.empty(), c.stack);
        auto history = log->History();
        ASSERT_TRUE(history.has_value());
        // The history keeps the finished line, with its stamp and tag, not the raw message.
        ASSERT_EQ(history->first.Size(), 1);
        EXPECT_EQ(history->first[0], c.line);
        Dev::Shutdown();
        // The listener stays on for all cases, so its entries are cleared by hand to keep the
        // count of one valid.
        std::lock_guard guard(entryLock);
        entries.clear();
    }
}

TEST_F(DevLogTest, TimeStampIsTwentyFourHourWithLeadingZeros) {
    Launch(Device);
    SetNow(At(23, 0, 1));
    Dev::Log()->Message("App", "late");
    // The hour after midnight prints as 00.
    SetNow(At(0, 9, 59));
    Dev::Log()->Message("App", "early");
    auto got = Entries();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "[23:00:01]:[Log]:[App]:late");
    EXPECT_EQ(got[1].text, "[00:09:59]:[Log]:[App]:early");
}

TEST_F(DevLogTest, BatchWritesMarkedLinesToStandardOutputOnly) {
    Launch(Batch);
    ASSERT_NE(Dev::Log(), nullptr);  // on by default in batch mode
    // A batch launch switches the platform log off, so it is turned on by hand to show that the
    // lines bypass it in any case.
    Vantor::Debug::SetLogEnabled(true);  // even an enabled platform log gets nothing
    SetNow(At(12, 0, 0));
    ::testing::internal::CaptureStdout();
    Dev::Log()->Message("App", "Build:<1.0>");
    Dev::Log()->Error("App", "bad");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "+#+[12:00:00]:[Log]:[App]:Build:<1.0>\n+#+[12:00:00]:[Error]:[App]:bad\n");
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(native->Sent().empty());
    Dev::Shutdown();
    // Checked after the shutdown, so anything still buffered would have been written by then.
    EXPECT_EQ(ReadFile(LogFile()), "");
}

TEST_F(DevLogTest, ColourMarksUseSixUpperCaseHexDigits) {
    struct Case {
        float r, g, b;
        std::string tag;
    };
    // Each channel is clamped to 0..1, scaled by 255 and rounded: 0.2 gives 51, which is 33 in
    // hex, and 11 / 255 gives 0B with its leading zero. The alpha of 0.25 passed below leaves no
    // trace in the tag.
    const Case cases[] = {
        {1, 0, 0, "<color=#FF0000>Event</color>"},
        {0.5f, 0.5f, 0.5f, "<color=#808080>Event</color>"},  // 127.5 rounds to 128
        {2, -1, 0.0f, "<color=#FF0000>Event</color>"},       // clamped
        {0, 1, 0.2f, "<color=#00FF33>Event</color>"},
        {0.0f, 0.0f, 11.0f / 255.0f, "<color=#00000B>Event</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dev::LogSender("Event", Vantor::Color(c.r, c.g, c.b, 0.25f)), c.tag);
}

// The virtual destructor makes Connection polymorphic; without it, a base pointer would yield the
// static type. The nesting shows that the outer name is left out of the tag.
struct Outer {
    struct Connection {
        virtual ~Connection() = default;
    };
    struct Derived : Connection {};
};

TEST_F(DevLogTest, GenericSenderTagsAreTheRunTimeTypeName) {
    Outer::Connection connection;
    Outer::Derived derived;
    const Outer::Connection* base = &derived;
    EXPECT_EQ(Dev::LogSender(connection), "Connection");
    EXPECT_EQ(Dev::LogSender(*base), "Derived");
    // A pointer is followed to its object, so it gives the same tag as the reference above.
    EXPECT_EQ(Dev::LogSender(base), "Derived");
    EXPECT_EQ(Dev::LogSender(42), "int");

    Launch(Device);
    Dev::Log()->Warning(base, "x");
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].text, "[07:05:09]:[Warning]:[Derived]:x");
}

TEST_F(DevLogTest, LogStackIsTrueForErrorLikeTypesOnly) {
    // The types are cast from plain numbers, so the test also fixes which values count as errors:
    // 0, 1 and 4. The values 5 and -1 count as no error.
    const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {5, false}, {-1, false}};
    for (auto [value, stack] : cases) EXPECT_EQ(Dev::LogStack(static_cast<LogType>(value)), stack) << value;
}

TEST_F(DevLogTest, ErrorAndWarningFanOutToEverySink) {
    Launch(Device);
    ASSERT_NE(Dev::Socket(), nullptr);
    ASSERT_NE(Dev::Menu(), nullptr);
    // A platform entry with a captured trace, as a library's error would arrive.
    Vantor::Debug::Log(LogType::Error, "boom");
    auto got = Entries();
    ASSERT_EQ(got.size(), 1u);
    // The trace seen by the listener is the expected value for the other sinks.
    std::string trace = got[0].stack;
    ASSERT_FALSE(trace.empty());

    // An error goes out as two messages, first its text and then its trace. The socket gets the
    // same pair, while the popup joins them with a line break.
    auto sent = native->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(std::string("debug_log"), std::string("boom")));
    EXPECT_EQ(sent[1].second, trace);
    EXPECT_EQ(Dev::Socket()->Sent(), (std::vector<std::string>{"boom", trace}));
    EXPECT_EQ(Dev::Menu()->PopupMessages(), (std::vector<std::string>{"boom\n" + trace}));

    // A warning adds its text alone, which takes both lists from 2 to 3, and it raises no popup.
    Vantor::Debug::Log(LogType::Warning, "careful");
    EXPECT_EQ(native->Sent().size(), 3u);
    EXPECT_EQ(Dev::Socket()->Sent().size(), 3u);
    EXPECT_EQ(Dev::Menu()->PopupCount(), 1u);
    // The first ring holds both entries and the second only the error.
    auto history = Dev::Log()->History();
    EXPECT_EQ(history->first.Size(), 2);
    EXPECT_EQ(history->second.Size(), 1);

    // The file is read after the shutdown, when it is complete.
    Dev::Shutdown();
    EXPECT_EQ(ReadFile(LogFile()), "boom\n" + trace + "\ncareful\n");
}

TEST_F(DevLogTest, RingsDropTheOldestPastTheirCapacity) {
    Launch(Device);
    // 1001 entries go into a ring of 1000, so m0 is pushed out and m1 becomes the oldest.
    for (int i = 0; i < 1001; ++i) Vantor::Debug::Log(LogType::Log, "m" + std::to_string(i));
    auto history = Dev::Log()->History();
    ASSERT_EQ(history->first.Size(), 1000);
    EXPECT_EQ(history->first[0], "m1");
    EXPECT_EQ(history->first[999], "m1000");

    // Asserts enter both rings. The second keeps 10 of the 11, and the first loses 11 more of its
    // oldest, m1 to m11, which leaves m12 in front.
    for (int i = 0; i < 11; ++i) Vantor::Debug::Log(LogType::Assert, "a", nullptr, false);
    history = Dev::Log()->History();
    EXPECT_EQ(history->second.Size(), 10);
    EXPECT_EQ(history->first.Size(), 1000);
    EXPECT_EQ(history->first[0], "m12");
}

TEST_F(DevLogTest, BackgroundMessageIsLoggedOnceWhenTheMainThreadDrains) {
    AsyncLaunched async;
    Launch(Device);
    // Off the main thread Message only posts the entry, so nothing reaches the listener until the
    // drain below.
    std::thread worker([] { Dev::Log()->Message("Worker", "done"); });
    worker.join();
    ASSERT_TRUE(AsyncLaunched::Relayed());
    EXPECT_TRUE(Entries().empty());
    SetNow(At(8, 0, 0));  // the stamp is the time of formatting
    // The single posted item is run here and stamped 08:00:00, although it was sent while the
    // clock still read 07:05:09. The later drain must find nothing to log again.
    EXPECT_EQ(Vantor::MainThread::Drain(), 1u);
    auto got = Entries();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "[08:00:00]:[Log]:[Worker]:done");
    Vantor::MainThread::Drain();
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(DevLogTest, FeaturesFollowBuildTypeAndUnlockedOptions) {
    using Options = std::map<std::string, bool>;
    struct Case {
        const char* name;
        App::AppPlatform platform;
        std::optional<Options> devs;  // none: locked
        bool log, menu, profiler, socket, web;
    };
    // Without options the build decides: a release gets nothing, a debug device everything, the
    // editor all but the socket, and batch mode only the log. Given options override the features
    // they name, and the others follow the build, so the debug device with log and socket off
    // keeps menu, profiler and web.
    const Case cases[] = {
        {"release locked", Release, std::nullopt, false, false, false, false, false},
        {"debug device", Device, std::nullopt, true, true, true, true, true},
        {"editor", Editor, std::nullopt, true, true, true, false, true},
        {"batch", Batch, std::nullopt, true, false, false, false, false},
        {"release unlocked log", Release, Options{{"log", true}}, true, false, false, false, false},
        {"release unlocked all", Release, Options{{"log", true}, {"menu", true}, {"profiler", true}, {"socket", true},
                                                  {"web", true}},
         true, true, true, true, true},
        {"debug switched off", Device, Options{{"log", false}, {"socket", false}}, false, true, true, false, true},
        {"unlocked without keys", Release, Options{}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.platform, c.devs ? App::AppOptions(*c.devs) : App::AppOptions());
        const auto& info = Dev::Info();
        EXPECT_EQ(info.FeatureLog(), c.log);
        EXPECT_EQ(info.FeatureMenu(), c.menu);
        EXPECT_EQ(info.FeatureProfiler(), c.profiler);
        EXPECT_EQ(info.FeatureSocket(), c.socket);
        EXPECT_EQ(info.FeatureWeb(), c.web);
        // Each feature object exists exactly when its flag is on.
        EXPECT_EQ(Dev::Log() != nullptr, c.log);
        EXPECT_EQ(Dev::Menu() != nullptr, c.menu);
        EXPECT_EQ(Dev::Profiler() != nullptr, c.profiler);
        EXPECT_EQ(Dev::Socket() != nullptr, c.socket);
        EXPECT_EQ(Dev::Web() != nullptr, c.web);
        if (Dev::Log() != nullptr) {
            // The history is kept only for the menu; with the log alone it has no value.
            EXPECT_EQ(Dev::Log()->History().has_value(), c.menu);
        }
        // Without this, the next case would keep the objects of this one.
        Dev::Shutdown();
    }
}

TEST_F(DevLogTest, ReleaseBuildWithLockedOptionsHasNothingAndNoFile) {
    Launch(Release);
    EXPECT_EQ(Dev::Log(), nullptr);
    EXPECT_EQ(Dev::Menu(), nullptr);
    EXPECT_EQ(Dev::Web(), nullptr);
    EXPECT_EQ(Dev::Socket(), nullptr);
    EXPECT_EQ(Dev::Profiler(), nullptr);
    // The file is not even created, rather than left empty.
    EXPECT_FALSE(fs::exists(LogFile()));
    EXPECT_FALSE(Vantor::Debug::LogEnabled());
    EXPECT_EQ(Vantor::Debug::FilterLogType(), LogType::Assert);
    EXPECT_FALSE(Vantor::Debug::Console());
}

TEST_F(DevLogTest, PlatformLoggerSetUpByBuildType) {
    struct Case {
        App::AppPlatform platform;
        bool enabled;
        LogType filter;
    };
    // The last case is an editor without the debug flag: its log stays enabled, but the filter
    // lets through no more than a release's does.
    const Case cases[] = {{Device, true, LogType::Log}, {Editor, true, LogType::Log}, {Batch, false, LogType::Log},
                          {Release, false, LogType::Assert}, {App::AppPlatform{true, true, false, false}, true, LogType::Assert}};
    for (const auto& c : cases) {
        // Switched on before each launch, so that the false below can only come from the launch.
        Vantor::Debug::SetConsole(true);
        Launch(c.platform);
        EXPECT_EQ(Vantor::Debug::LogEnabled(), c.enabled);
        EXPECT_EQ(Vantor::Debug::FilterLogType(), c.filter);
        EXPECT_FALSE(Vantor::Debug::Console());
        Dev::Shutdown();
    }
}

TEST_F(DevLogTest, ASecondLaunchInOneProcessKeepsTheFeatureObjects) {
    Launch(Device);
    auto* log = Dev::Log();
    // The second launch asks for a release, which alone would have no menu, yet the objects and
    // features of the first stay. The attempt leaves one error line.
    Launch(Release);
    EXPECT_EQ(Dev::Log(), log);
    EXPECT_TRUE(Dev::Info().FeatureMenu());
    auto got = Entries();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "[07:05:09]:[Error]:[Dev]:Check logic, Dev launched twice");
}

TEST_F(DevLogTest, SecondLaunchWithTheSameUserStartsAnEmptyFile) {
    Launch(Device);
    Dev::Log()->Message("App", "first run");
    Dev::Shutdown();
    EXPECT_EQ(ReadFile(LogFile()), "[07:05:09]:[Log]:[App]:first run\n");

    // A launch alone empties the file of the earlier run, even if nothing is logged afterwards.
    Launch(Device);
    Dev::Shutdown();
    EXPECT_TRUE(fs::exists(LogFile()));
    EXPECT_EQ(fs::file_size(LogFile()), 0u);
}

TEST_F(DevLogTest, UnwritableFolderLeavesTheOtherSinksWorking) {
    // Neither of these nested folders is created, so the log file cannot be opened.
    App::SetPath(App::AppPath("user-1", (folder / "missing" / "deeper").string()));
    Launch(Device);
    ASSERT_NE(Dev::Log(), nullptr);
    Dev::Log()->Error("App", "still here");
    // The two messages are the error's text and its trace.
    EXPECT_EQ(native->Sent().size(), 2u);
    EXPECT_EQ(Dev::Log()->History()->first.Size(), 1);
}

TEST_F(DevLogTest, LogFileIsNamedAfterTheUserIdWithItsDotSuffixReplaced) {
    // Slashes become underscores first, then the part from the last dot on gives way to .txt. So
    // up/../x turns into up_.._x, loses ._x and ends as up_..txt.
    const std::pair<const char*, const char*> cases[] = {{"abc", "abc.txt"},
                                                         {"device.id", "device.txt"},
                                                         {"up/../x", "up_..txt"},  // the last dot starts the replaced suffix
                                                         {"/abs", "_abs.txt"}};
    for (auto [uid, name] : cases) {
        App::AppPath path(uid, "/data");
        std::string log;
        EXPECT_TRUE(path.HasLog(log));
        EXPECT_EQ(log, std::string("/data/") + name);
    }
    // The starting value shows that a failed call clears the string instead of leaving it alone.
    std::string log = "x";
    EXPECT_FALSE(App::AppPath().HasLog(log));
    EXPECT_EQ(log, "");
    EXPECT_FALSE(App::AppPath("..", "/data").HasLog(log));
}

TEST_F(DevLogTest, ValueTypesLogThroughTheSinkWhileItExists) {
    Launch(Device);
    ValueLog::Warning("CircularCollection", "Check logic");
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].text, "[07:05:09]:[Warning]:[CircularCollection]:Check logic");
    // The shutdown must also detach the log from ValueLog, so value types are left without a sink.
    Dev::Shutdown();
    EXPECT_FALSE(ValueLog::HasSink());
}

TEST_F(DevLogTest, PopupsDropBlankAndNoisyTexts) {
    // The noisy fragments count wherever they stand in the text, as the x and y around the first
    // one show.
    const std::pair<const char*, bool> cases[] = {{"", false},
                                                  {" \n\t", false},
                                                  {"x GL_INVALID_VALUE y", false},
                                                  {"AppLovin MAX failed", false},
                                                  {"in AppLovinMax.Internal", false},
                                                  {"real error", true}};
    for (auto [text, queued] : cases) {
        // A fresh menu for each text keeps the count at 0 or 1, and it works without a launch.
        Dev::DevMenu menu;
        menu.Popup(text);
        EXPECT_EQ(menu.PopupCount(), queued ? 1u : 0u) << text;
    }
}

// Six threads log platform entries and posted messages at once while the main thread drains and
// reads. The totals at the end show that no entry was lost or doubled in any sink.
TEST_F(DevLogTest, SinkIsSafeUnderConcurrentWriters) {
    Launch(Device);
    constexpr int Threads = 6;
    constexpr int PerThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) {
                // Platform entries reach the sink on this thread; program entries are posted.
                Vantor::Debug::Log(i % 5 == 0 ? LogType::Error : LogType::Log, "t" + std::to_string(t));
                Dev::Log()->Message("W", "p");
            }
        });
    // The main thread drains and reads the history meanwhile.
    for (int i = 0; i < 50; ++i) {
        Vantor::MainThread::Drain();
        (void)Dev::Log()->History();
    }
    // All posting has ended once the workers are joined, so the drain that follows catches
    // whatever is left.
    for (auto& w : workers) w.join();
    Vantor::MainThread::Drain();
    // This makes 6 * 200 * 2 = 2400 entries. Every fifth platform entry is an error, so 1200 / 5 =
    // 240 of them.
    const int total = Threads * PerThread * 2;
    const int errors = Threads * PerThread / 5;
    EXPECT_EQ(static_cast<int>(Entries().size()), total);
    // Each entry sends its text and each error its trace as well, which makes 2400 + 240 = 2640
    // messages. Only the errors raise popups.
    EXPECT_EQ(static_cast<int>(native->Sent().size()), total + errors);
    EXPECT_EQ(static_cast<int>(Dev::Socket()->Sent().size()), total + errors);
    EXPECT_EQ(static_cast<int>(Dev::Menu()->PopupCount()), errors);
    Dev::Shutdown();
    // Every entry reached the file whole: its text line, then its trace lines for errors.
    std::istringstream file(ReadFile(LogFile()));
    int texts = 0;
    for (std::string line; std::getline(file, line);) {
        // Trace lines start with this indent and are skipped, so the count covers entry texts
        // only.
        if (line.rfind("  at ", 0) == 0) continue;
        // A line torn or mixed by two writers would match neither form. The clock is never moved
        // here, so the posted lines all carry the same stamp.
        EXPECT_TRUE(line == "[07:05:09]:[Log]:[W]:p" || line[0] == 't') << line;
        ++texts;
    }
    EXPECT_EQ(texts, total);
}

}  // namespace
}  // namespace Quorvik::Engine

#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Quorvik::Engine {
namespace {

// Never registered under another name, so its tag is the plain class name; Registered below is the
// counterpart.
class LevelTile : public Vantor::Cloneable<LevelTile, Vantor::Behaviour> {};
class Registered : public Vantor::Cloneable<Registered, Vantor::Behaviour> {};

TEST(DevLogContextTest, EngineObjectsAreTheContextInDebugBuildsOnly) {
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("Context"));
    auto* object = Vantor::SceneObject::Create("Tile");
    auto* tile = object->AddComponent<LevelTile>();
    App::SetPlatform(App::AppPlatform(true, false, true, false));
    // With the debug flag set, a component or scene object is returned as its own context, by
    // pointer or by reference, while a plain value such as 42 gives null.
    EXPECT_EQ(Dev::DevLog::ContextMessage(tile), tile);
    EXPECT_EQ(Dev::DevLog::ContextMessage(*object), object);
    EXPECT_EQ(Dev::DevLog::ContextMessage(42), nullptr);
    EXPECT_EQ(Dev::LogSender(tile), "LevelTile");
    App::SetPlatform(App::AppPlatform(true, false, false, false));
    // The same tile gives null once the debug flag is off.
    EXPECT_EQ(Dev::DevLog::ContextMessage(tile), nullptr);
    App::SetPlatform(App::AppPlatform());

    // The static makes the registration happen once per process, even if the test is repeated. The
    // registered name then replaces the class name in the tag.
    static const Vantor::Type& type = Vantor::Type::Register<Registered>("RegisteredName", "Quorvik.Engine.Registered");
    (void)type;
    EXPECT_EQ(Dev::LogSender(object->AddComponent<Registered>()), "RegisteredName");
    Vantor::Player::Reset();
}

}  // namespace
}  // namespace Quorvik::Engine
