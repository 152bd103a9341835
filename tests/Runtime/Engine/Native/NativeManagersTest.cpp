/*
 * Tests the native facades for app info, icons, vibration, popups, mail, sharing and GPU capture,
 * checking both the text they send and how they read the replies. A test first picks its side:
 * after LaunchDevice a fake manager registered under its full name answers by key, while after
 * LaunchEditor the facades take their fallback, such as a mailto link or the developer menu. What
 * was sent is read back from the fake's recorded calls, through Keys for the keys alone or Calls
 * for method and value. The share and capture tests also change process-wide state and put it back
 * before they end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Native/IconNative.h"
#include "Runtime/Engine/Native/MailNative.h"
#include "Runtime/Engine/Native/PopupNative.h"
#include "Runtime/Engine/Native/ProfilerNative.h"
#include "Runtime/Engine/Native/ShareNative.h"
#include "Vantor/Frame/Time.h"
#include "Runtime/Engine/Native/VibrateNative.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "tests/Runtime/Engine/Native/NativeFixture.h"

namespace Quorvik::Engine {
namespace {

using NativeManagersTest = NativeFixture;
using Replies = std::map<std::string, std::optional<std::string>>;

TEST_F(NativeManagersTest, AppRepliesParseWithTheirDefaults) {
    LaunchDevice();
    Replies replies;
    // The map is captured by reference, so changing an entry changes the manager's next answer
    // without registering it again. A key with no entry answers null.
    fake->AddManager(Full("QKAppManager"), [&replies](const std::string& key, const std::optional<std::string>&) {
        auto found = replies.find(key);
        return found == replies.end() ? std::nullopt : found->second;
    });
    using Args = std::vector<std::string>;
    // Splitting keeps empty pieces: "a,,b" gives three arguments, and an empty reply gives one
    // empty argument rather than none.
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, Args>>{
             {"a,,b", {"a", "", "b"}}, {"", {""}}, {"--frames,10", {"--frames", "10"}}}) {
        replies["process_arguments_get"] = reply;
        EXPECT_EQ(AppNative::ProcessArguments(), expected) << reply;
    }
    // Text that is not wholly a number gives 1.0. "1,5" must not be read as 1 or as 1.5, so a
    // decimal comma falls back just like "abc".
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, float>>{
             {"2.5", 2.5f}, {"abc", 1.0f}, {"", 1.0f}, {"1,5", 1.0f}}) {
        replies["info_density_screen"] = reply;
        EXPECT_EQ(AppNative::Info::DensityScreen(), expected) << reply;
    }
    // Both halves are needed: "1080|" loses its good width too and gives 0 by 0, not a half-filled
    // size.
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, std::tuple<float, float>>>{
             {"1080|2400", {1080.0f, 2400.0f}}, {"1080|", {0.0f, 0.0f}}, {"1080", {0.0f, 0.0f}}}) {
        replies["info_resolution_screen"] = reply;
        EXPECT_EQ(AppNative::Info::ResolutionScreen(), expected) << reply;
    }
    replies["info_layout_screen"] = "0|48|1080|2352";
    EXPECT_EQ(AppNative::Info::LayoutScreen(), std::make_tuple(0.0f, 48.0f, 1080.0f, 2352.0f));
    using Space = ViewValue::SpaceType;
    // The reply may be a member's name or its number, so "3" reads as RightTop. "top" matches no
    // member and a null reply holds nothing, so both give the default passed by the caller.
    for (const auto& [reply, expected] : std::vector<std::pair<std::optional<std::string>, Space>>{
             {std::string("LeftTop"), Space::LeftTop}, {std::string("3"), Space::RightTop},
             {std::string("top"), Space::RightBottom}, {std::nullopt, Space::RightBottom}}) {
        replies["info_space_screen"] = reply;
        EXPECT_EQ(AppNative::Info::SpaceScreen(Space::RightBottom), expected) << reply.value_or("(null)");
    }
    // Letter case is ignored and a number other than 0 counts as true, but "yes" is neither form
    // and reads as false.
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, bool>>{
             {"TRUE", true}, {"2", true}, {"0", false}, {"yes", false}}) {
        replies["info_tablet_device"] = reply;
        EXPECT_EQ(AppNative::Info::TabletDevice(), expected) << reply;
    }
}

TEST_F(NativeManagersTest, IconsSplitAtEverySpace) {
    LaunchDevice();
    // The two spaces between "blue" and "gold" are deliberate: they put an empty name between
    // those two in the list.
    fake->AddManager(Full("QKIconManager"), Replies{{"icons", std::string("red blue  gold")}, {"support", "True"}});
    EXPECT_EQ(IconNative::AlternateIcons(), (std::vector<std::string>{"red", "blue", "", "gold"}));
    EXPECT_TRUE(IconNative::AlternateIcon());
    IconNative::AlternateIconName("gold");
    auto calls = fake->Calls();
    std::vector<std::optional<std::string>> values;
    for (const auto& call : calls)
        if (call.method == "SharpToJavaSend") values.push_back(call.value);
    // One value for each of the three calls above, in call order: the list request carries a name,
    // the support query carries null, and the setter carries the chosen icon.
    EXPECT_EQ(values, (std::vector<std::optional<std::string>>{std::string("QKAlternateAppiconNames"), std::nullopt,
                                                               std::string("gold")}));
}

TEST_F(NativeManagersTest, VibrationSendsTheMemberNameOrTheNumber) {
    LaunchDevice();
    fake->AddManager(Full("QKVibrateManager"), Replies{});
    VibrateNative::Vibrate(VibrateNative::Type::HeavyImpact);
    // 42 has no member name, so the number itself is sent as the key.
    VibrateNative::Vibrate(static_cast<VibrateNative::Type>(42));
    EXPECT_EQ(fake->Keys(Full("QKVibrateManager")), (std::vector<std::string>{"HeavyImpact", "42"}));
    for (const auto& call : fake->Calls())
        if (call.method == "SharpToJavaSend") {
            // The pattern travels in the key, so the value stays null.
            EXPECT_EQ(call.value, std::nullopt);
        }
}

TEST_F(NativeManagersTest, PopupLabelsAndTheirDefaults) {
    LaunchDevice();
    fake->AddManager(Full("QKPopupManager"), Replies{});
    struct Case {
        std::optional<std::string> title, message, cancel, defaults;
        const char* json;
    };
    // A blank title and a missing message become their placeholder labels. The other two labels
    // are less even: an empty cancel is sent as it is and a missing one as null, while a missing
    // default becomes KEY_DEFAULT beside the empty cancel but stays null beside "Later".
    for (const Case& c : {
             Case{std::string(" "), std::nullopt, std::string(""), std::nullopt,
                  R"({"title":"KEY_TITLE","message":"KEY_MESSAGE","cancel":"","default":"KEY_DEFAULT"})"},
             Case{std::string("Oops"), std::string("No network"), std::string("Later"), std::nullopt,
                  R"({"title":"Oops","message":"No network","cancel":"Later","default":null})"},
             Case{std::string("T"), std::string("M"), std::nullopt, std::string("Retry"),
                  R"({"title":"T","message":"M","cancel":null,"default":"Retry"})"},
         }) {
        // Drops the previous case's send, so that the list compared below holds one JSON text.
        fake->ClearCalls();
        PopupNative::ShowPopUp(c.title, c.message, c.cancel, nullptr, c.defaults, nullptr);
        EXPECT_EQ(fake->Keys(Full("QKPopupManager")), std::vector<std::string>{c.json});
    }
}

TEST_F(NativeManagersTest, PopupButtonFromANativeThreadRunsOnTheMainThread) {
    Async::Launch(App::AppPlatform(true, false, true, false, "Android"), {});
    LaunchDevice();
    fake->AddManager(Full("QKPopupManager"), Replies{});
    std::vector<std::pair<std::string, std::thread::id>> ran;
    PopupNative::ShowPopUp(std::string("Storage"), std::string("Full"), std::string("Quit"),
                           [&] { ran.emplace_back("cancel", std::this_thread::get_id()); }, std::string("Retry"),
                           [&] { ran.emplace_back("default", std::this_thread::get_id()); });
    EXPECT_EQ(fake->SendFromThread("QKPopupManager", "", std::string("default")), std::nullopt);
    // Nothing ran on the native thread; the main thread runs it once it drains its queue.
    EXPECT_TRUE(ran.empty());
    // The deadline turns a lost answer into a failed assertion after ten seconds instead of a test
    // that hangs.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ran.empty() && std::chrono::steady_clock::now() < until) {
        Vantor::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An ASSERT, because the next lines index into the vector and must not run if it is empty.
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, "default");
    EXPECT_EQ(ran[0].second, std::this_thread::get_id());
    // The actions stay stored after use; a tap on the main thread runs at once.
    fake->Send("QKPopupManager", "", std::string("cancel"));
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, "cancel");
}

// Without a native popup both actions run inside ShowPopUp, cancel first, so the order can be
// checked without draining a queue.
TEST_F(NativeManagersTest, PopupFallbackAnswersCancelThenDefault) {
    LaunchEditor();
    std::vector<std::string> ran;
    PopupNative::ShowPopUp(std::nullopt, std::nullopt, std::string("No"), [&] { ran.push_back("cancel"); },
                           std::string("Yes"), [&] { ran.push_back("default"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "default"}));
}

TEST_F(NativeManagersTest, MailFallbackOpensAMailtoLink) {
    LaunchEditor();
    MailNative::SendEmail("help@trevalo.test", std::nullopt, std::nullopt);
    MailNative::SendEmail("help@trevalo.test", std::string("Hi there"), std::nullopt);
    MailNative::SendEmail("help@trevalo.test", std::nullopt, std::string("a&b"));
    MailNative::SendEmail("help@trevalo.test", std::string("Hi there"), std::string("a&b"));
    // The first part present follows "?" and a second one follows "&", so a body without a subject
    // still starts with "?".
    std::string subject = StringExtension::ExtEncodeUrl("Hi there");
    std::string body = StringExtension::ExtEncodeUrl("a&b");
    // Proves that the encoder changes the ampersand; left raw, it would end the body and start
    // another parameter.
    EXPECT_NE(body, "a&b");
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs(),
              (std::vector<std::string>{"mailto:help@trevalo.test", "mailto:help@trevalo.test?subject=" + subject,
                                        "mailto:help@trevalo.test?body=" + body,
                                        "mailto:help@trevalo.test?subject=" + subject + "&body=" + body}));
}

// Absent parts are sent as empty strings, unlike the popup's cancel label, which may be sent as
// null.
TEST_F(NativeManagersTest, MailSendsItsMessageAsJsonWithEmptyAbsentParts) {
    LaunchDevice();
    fake->AddManager(Full("QKMailManager"), Replies{});
    MailNative::SendEmail("help@trevalo.test", std::nullopt, std::nullopt);
    EXPECT_EQ(fake->Keys(Full("QKMailManager")),
              std::vector<std::string>{R"({"recipient":"help@trevalo.test","subject":"","body":""})"});
}

}  // namespace
}  // namespace Quorvik::Engine

namespace Quorvik::Engine {
namespace {

TEST_F(NativeManagersTest, ShareFallbackShowsTheTextAndFileInTheDeveloperMenu) {
    LaunchEditor();
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    // Platform and options are set before Dev::Launch, which is given both; the menu option is on
    // and the socket option off.
    App::SetPlatform(App::AppPlatform(true, false, true, false));
    App::SetOptions(App::AppOptions(std::map<std::string, bool>{{"menu", true}, {"socket", false}}));
    Dev::Launch(App::Platform(), App::Options());
    ShareNative::SharePopUp("my score", "/shots/1.png");
    ASSERT_NE(Dev::Menu(), nullptr);
    EXPECT_EQ(Dev::Menu()->PopupMessages(), std::vector<std::string>{"Text\n<my score>\nFile\n/shots/1.png"});
    // The menu is shut down while the platform and options it was launched with are still in
    // place; they are reset afterwards.
    Dev::Shutdown();
    ValueLog::SetDebug(false);  // the launch switched it on
    App::SetPlatform(App::AppPlatform());
    App::SetOptions(App::AppOptions());
    Vantor::Debug::SetConsoleWriter(nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine

namespace Quorvik::Engine {
namespace {

// Records each key with the frame in which it was sent.
class FrameRecorder : public INative {
public:
    bool CanToNativeSend() override { return true; }
    std::string SharpToNativeSend(const std::string& key, const std::string&) override {
        sent.emplace_back(key, Vantor::Time::frameCount());
        return "";
    }
    std::vector<std::pair<std::string, int32_t>> sent;
};

TEST_F(NativeManagersTest, GpuCaptureSendsStartAndStopAtTheEndsOfTwoFrames) {
    LaunchEditor();
    auto recorder = std::make_shared<FrameRecorder>();
    ProfilerNative::Bind(recorder);
    // Frames runs the routine to its end and returns how many frames that took. The start goes out
    // in frame 0 and the stop in frame 1, which makes two frames.
    int frames = Frames(ProfilerNative::CoroutineGpu());
    // The test holds its own shared pointer, so the recorded sends can still be read after the
    // unbinding.
    ProfilerNative::Bind(nullptr);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(recorder->sent, (std::vector<std::pair<std::string, int32_t>>{{"start", 0}, {"stop", 1}}));
}

}  // namespace
}  // namespace Quorvik::Engine
