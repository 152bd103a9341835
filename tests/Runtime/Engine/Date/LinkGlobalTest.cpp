/*
 * Runs LinkGlobal through whole app launches against a local HTTP server and checks which
 * addresses it asks, what it remembers and which links or mails it opens. Launch tears down the
 * previous run, sets the device profile and clock, writes the resource database and waits until
 * the service has launched and refreshed. The preferences stay open across launches within a test,
 * which is how a restart is imitated and how waits of one or six days can be checked by moving the
 * clock. Server answers have to be set before the launch that should receive them.
 */
#include "Runtime/Engine/Date/Global/LinkGlobal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/Global/LinkSetting.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Native/MailNative.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Native/NativeShell.h"
#include "tests/Runtime/Engine/Date/RemoteServiceFixture.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
constexpr const char* Bundle = "com.quorvik.trevalo";

class LinkGlobalTest : public RemoteServiceFixture {
protected:
    void SetUp() override {
        RemoteServiceFixture::SetUp();
        SettingGlobal::RegisterTypes();
        LinkGlobal::RegisterTypes();
        // Process id and test name make the directory unique, so tests running at the same time do
        // not share preferences or resources.
        dir = fs::temp_directory_path() / ("trevalo_links_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Settings");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything loads it. The blank `facebook` and the absent `reddit` are deliberate:
        // the Android test expects neither to open a page.
        std::ofstream(dir / "Resources/Settings/LinkSetting.json")
            << R"({"$type": "Quorvik.Engine.LinkSetting", "instagram": "https://photos.example/studio",
                  "facebook": " ", "email": "help@studio.example", "homepage": "https://studio.example"})";
        Vantor::Resources::SetRoot((dir / "Resources").string());
        Vantor::Resources::UnloadAll();
        // Opened once per test and not by Launch, so stored days, flags and versions outlive a
        // simulated restart but do not reach the next test.
        Vantor::Prefs::Open((dir / "prefs.db").string());
        Vantor::NativeShell::Reset();
        // The address is static, so TearDown has to put the public one back; otherwise a later
        // user would ask a server that is gone.
        LinkGlobal::AppStoreLookup = server.Base() + "/store";
        server.Set("/store/lookup", {200, R"({"resultCount": 1, "results": [{"trackId": 123456, "version": "2.1"}]})", 0});
        server.Set("/apps/" + std::string(Bundle), {200, R"({"update": true, "version": 3})", 0});
    }
    void TearDown() override {
        // The app is stopped before its preferences are closed and its directory removed, so no
        // running service is left to use them.
        Stop();
        DateGlobal::SetDeviceClock(nullptr);
        Vantor::Resources::UnloadAll();
        Vantor::Resources::SetRoot("");
        Vantor::Prefs::Close();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        Vantor::NativeShell::Reset();
        LinkGlobal::AppStoreLookup = "https://itunes.apple.com";
        RemoteServiceFixture::TearDown();
        // Comes after the preferences are closed, as their file lies in this directory.
        fs::remove_all(dir);
    }

    // Ends the running app but leaves the preferences, the server's hit counts and the log alone.
    // Counts in the tests are therefore totals over all launches so far.
    void Stop() {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetInfo(App::AppInfo());
    }
    // A run of the app on the platform at the version, some days from now, up to the end of the
    // service's refreshes.
    LinkGlobal* Launch(const std::string& platform, const std::string& version, int days = 0, bool links = true) {
        // The days are counted from the real present, not from the previous launch: calls with 0,
        // 5 and 6 lie five days and then one day apart.
        Stop();
        DateGlobal::SetDeviceClock([days] { return Clock::now() + std::chrono::hours(24 * days); });
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = version;
        profile.identifier = Bundle;
        profile.buildNumber = "77";
        profile.persistentDataPath = dir.string();
        Vantor::Device::SetProfile(profile);
        App::SetPlatform(App::AppPlatform(true, false, true, false, platform));
        App::SetInfo(App::AppInfo(App::Platform()));
        // Rewritten for each launch and needed before AppDatabase::Launch reads it. Without links
        // the LinkSetting type is still listed but has no asset, which is the state the last test
        // needs.
        std::ofstream(dir / "Resources/Database.json") << R"({
  "$type": "Quorvik.Engine.AppDatabase",
  "recordsResource": [
    {"type": "Quorvik.Engine.SettingGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/SettingGlobal.prefab"]},
    {"type": "Quorvik.Engine.LinkGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/LinkGlobal.prefab"]},
    {"type": "Quorvik.Engine.LinkSetting", "assembly": "", "refers": [)"
                                                       << (links ? R"("Assets/Resources/Settings/LinkSetting.asset")" : "")
                                                       << R"(]}
  ]
})";
        // The registered name matches the prefab path in the database without `Assets/Resources/`
        // and the extension. A name that differs would leave the service without its object.
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        // Only the base is given; the service adds the bundle, so the server sees
        // `/apps/com.quorvik.trevalo`. The text is captured by value because the template is run
        // after this line.
        const std::string apps = blankApps ? std::string() : server.Base() + "/apps";
        Vantor::Templates::Register("Globals/LinkGlobal", [apps] {
            auto* object = Vantor::SceneObject::Create("LinkGlobal");
            object->AddComponent<LinkGlobal>()->apps = apps;
            return object;
        });
        // The scene is built from the database, so the database has to be in place first.
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        LinkGlobal* service = nullptr;
        // EXPECT is used because the fatal ASSERT forms cannot stand in a function that returns a
        // value. A failure goes on with null, hence the null checks in the lambdas and the
        // ASSERT_NE in the callers.
        EXPECT_TRUE(AppGlobal::TryInstance(service));
        EXPECT_TRUE(StepUntil([service] { return service && service->IsLaunch(); }));
        // The refreshes run after the launch mark.
        EXPECT_TRUE(StepUntil([service] { return service && service->IsRefreshed(); }));
        Vantor::Player::Step(1);
        return service;
    }
    int Requests() { return server.Hits("/store/lookup") + server.Hits("/apps/" + std::string(Bundle)); }

    fs::path dir;
    // Read while Launch registers the templates, so a test has to set it before launching.
    bool blankApps = false;
};

TEST_F(LinkGlobalTest, TheStoreLookupRunsOncePerDayAndGivesTheIdentity) {
    ASSERT_NE(Launch("IPhonePlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/store/lookup"), 1);
    EXPECT_EQ(LinkGlobal::ApplicationIdentity(), "123456");
    EXPECT_TRUE(Logged("Found for package:<com.quorvik.trevalo> id:<123456>"));
    // On Apple the flag chooses between the store app's own scheme and the web page; both
    // addresses carry the number taken from `trackId`.
    LinkGlobal::RateUs(true);
    LinkGlobal::RateUs(false);
    LinkGlobal::Test();
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs(),
              (std::vector<std::string>{"itms-apps://apps.apple.com/app/id123456", "https://apps.apple.com/app/id123456",
                                        "https://testflight.apple.com/v1/app/123456"}));

    ASSERT_NE(Launch("IPhonePlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/store/lookup"), 1);  // the same UTC day
    // Moving the clock by 24 hours always reaches another UTC day, so the stored day no longer
    // matches and a second request goes out.
    ASSERT_NE(Launch("IPhonePlayer", "2.0", 1), nullptr);
    EXPECT_EQ(server.Hits("/store/lookup"), 2);
}

TEST_F(LinkGlobalTest, BeforeAnyLookupTheAppleLinksEndInTheBarePath) {
    // With a 503 there is no identity, and the link is still opened but ends after `id` with no
    // number.
    server.Set("/store/lookup", {503, "", 0});
    ASSERT_NE(Launch("IPhonePlayer", "2.0"), nullptr);
    EXPECT_EQ(LinkGlobal::ApplicationIdentity(), std::nullopt);
    LinkGlobal::RateUs(true);
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs(), (std::vector<std::string>{"itms-apps://apps.apple.com/app/id"}));
    // A failed lookup stores no day: the next launch asks again.
    ASSERT_NE(Launch("IPhonePlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/store/lookup"), 2);
}

TEST_F(LinkGlobalTest, AnUpdateAnswerSetsTheFlagUntilTheAppVersionChanges) {
    ASSERT_NE(Launch("LinuxPlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/apps/com.quorvik.trevalo"), 1);
    EXPECT_TRUE(LinkGlobal::ApplicationUpdate());
    // The server sends the version as the number 3, yet it is kept and returned as text.
    EXPECT_EQ(LinkGlobal::ApplicationVersion(), "3");
    EXPECT_TRUE(Logged("Found for package:<com.quorvik.trevalo> update:<True>"));
    // Across restarts of the same version.
    ASSERT_NE(Launch("LinuxPlayer", "2.0", 1), nullptr);
    EXPECT_TRUE(LinkGlobal::ApplicationUpdate());
    // The updated app no longer asks for an update.
    ASSERT_NE(Launch("LinuxPlayer", "2.1", 2), nullptr);
    EXPECT_FALSE(LinkGlobal::ApplicationUpdate());
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("global.link.update", false));
    // The launch on day 2 is still inside the six-day wait, so the count stays at one. The flag
    // was thus cleared by the change from 2.0 to 2.1 alone, not by a new answer.
    EXPECT_EQ(server.Hits("/apps/com.quorvik.trevalo"), 1);
}

TEST_F(LinkGlobalTest, TheAppInfoFetchWaitsSixDays) {
    ASSERT_NE(Launch("LinuxPlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/store/lookup"), 0);  // no store refresh off Apple and Android
    // Day 5 is still too early and must not restart the wait, or the launch on day 6 would send
    // nothing either.
    ASSERT_NE(Launch("LinuxPlayer", "2.0", 5), nullptr);
    EXPECT_EQ(server.Hits("/apps/com.quorvik.trevalo"), 1);
    ASSERT_NE(Launch("LinuxPlayer", "2.0", 6), nullptr);
    EXPECT_EQ(server.Hits("/apps/com.quorvik.trevalo"), 2);
}

TEST_F(LinkGlobalTest, AnUpdateThatIsNoFlagStoresNothingOfTheDocument) {
    // The flag as text, an array instead of an object, and malformed JSON. The first body also
    // holds a usable version, which must be dropped along with the bad flag.
    for (const char* body : {R"({"update": "yes", "version": "9"})", R"([true])", "{"}) {
        SCOPED_TRACE(body);
        // Both keys are cleared for each body, so that a stored fetch cannot suppress the next
        // request and a version found below can only come from this body.
        PlayerPrefsUtils::DeleteKey("global.link.fetch.platform");
        PlayerPrefsUtils::DeleteKey("global.link.version");
        server.Set("/apps/com.quorvik.trevalo", {200, body, 0});
        ASSERT_NE(Launch("LinuxPlayer", "2.0"), nullptr);
        EXPECT_FALSE(LinkGlobal::ApplicationUpdate());
        EXPECT_EQ(LinkGlobal::ApplicationVersion(), std::nullopt);
    }
}

TEST_F(LinkGlobalTest, AndroidTakesTheAppsOwnFactsAndOpensTheWebPage) {
    ASSERT_NE(Launch("Android", "2.0"), nullptr);
    EXPECT_EQ(LinkGlobal::ApplicationIdentity(), Bundle);
    EXPECT_EQ(LinkGlobal::ApplicationVersion(), "3");  // the app-info answer came after
    LinkGlobal::RateUs(true);
    LinkGlobal::Test();
    LinkGlobal::InstagramUs();
    LinkGlobal::FacebookUs();  // blank
    LinkGlobal::RedditUs();    // absent
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvik.trevalo&hl=en",
                                        "https://play.google.com/apps/test/com.quorvik.trevalo/77",
                                        "https://photos.example/studio"}));
    // The next day's refresh puts the app's own version back.
    ASSERT_NE(Launch("Android", "2.0", 1), nullptr);
    // The app-info answer is not fetched again after one day, so nothing replaces the profile's
    // 2.0 with the server's 3 this time.
    EXPECT_EQ(LinkGlobal::ApplicationVersion(), "2.0");
}

TEST_F(LinkGlobalTest, TheSupportMailMasksWhatIsUnknown) {
    ASSERT_NE(Launch("LinuxPlayer", "2.0"), nullptr);
    LinkGlobal::EmailUs(std::nullopt);
    const JsonObject mail = MailNative::Message();
    std::string recipient;
    std::string subject;
    std::string body;
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(&mail, "recipient", recipient));
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(&mail, "subject", subject));
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(&mail, "body", body));
    EXPECT_EQ(recipient, "help@studio.example");
    EXPECT_EQ(subject, Bundle);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check. It stops at the bracket, leaving the text after the version open.
    EXPECT_EQ(body.rfind("____________________\nUser: #####\nBundle: com.quorvik.trevalo\nVersion: 2.0(", 0), 0u);
    EXPECT_NE(body.find("\nIDFA: #####\n"), std::string::npos);
    // 23 characters are a newline, twenty underscores and two newlines, so the user's own text
    // begins below the closing rule.
    EXPECT_EQ(body.substr(body.size() - 23), "\n____________________\n\n");
    LinkGlobal::EmailUs(std::string("user-7"));
    std::string second;
    const JsonObject again = MailNative::Message();
    JsonExtension::JsonTryGetValue(&again, "body", second);
    EXPECT_NE(second.find("User: user-7\n"), std::string::npos);
}

TEST_F(LinkGlobalTest, ABlankAppInfoAddressSkipsTheFetchWithOneLine) {
    blankApps = true;
    ASSERT_NE(Launch("LinuxPlayer", "2.0"), nullptr);
    EXPECT_EQ(server.Hits("/apps/" + std::string(Bundle)), 0);
    // Exactly one line is wanted: the skip must be reported, but not repeated by every frame.
    EXPECT_EQ(Count("Skip app info: no address"), 1);
    EXPECT_FALSE(Logged("Download error:<"));
}

TEST_F(LinkGlobalTest, WithoutTheLinkSettingNothingOpensOnAnyPlatform) {
    for (const char* platform : {"LinuxPlayer", "Android", "IPhonePlayer"}) {
        SCOPED_TRACE(platform);
        ASSERT_NE(Launch(platform, "2.0", 0, false), nullptr);
        // Clears whatever the launch itself may have opened, so the list below belongs to these
        // calls alone.
        Vantor::NativeShell::Reset();
        // An earlier test may have left a mail behind, so the message is compared with its state
        // before the calls instead of with an empty one.
        const JsonObject before = MailNative::Message();
        LinkGlobal::RateUs(true);
        LinkGlobal::RateUs(false);
        LinkGlobal::FollowUs();
        LinkGlobal::Test();
        LinkGlobal::InstagramUs();
        LinkGlobal::FacebookUs();
        LinkGlobal::RedditUs();
        LinkGlobal::EmailUs(std::string("user-7"));
        EXPECT_TRUE(Vantor::NativeShell::OpenedURLs().empty());
        EXPECT_EQ(JsonUtils::ObjectEncode(MailNative::Message()), JsonUtils::ObjectEncode(before));
    }
}

}  // namespace
}  // namespace Quorvik::Engine
