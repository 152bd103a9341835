#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Values/AuthUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using Quorvik::Engine::App;
using Quorvik::Engine::AppUtils;
using Quorvik::Engine::DateTime;
using Quorvik::Engine::JsonObject;

namespace {

// Links made by the Python tool in tests/fixtures/startup/make_links.py.
const nlohmann::json& Links() {
    static const nlohmann::json links = [] {
        std::ifstream in(std::string(TREVALO_FIXTURES) + "/startup/links.json");
        return nlohmann::json::parse(in);
    }();
    return links;
}

std::string Link(const char* name) { return Links()[name].get<std::string>(); }
const std::string Signature() { return Links()["signature"].get<std::string>(); }
const std::string Bundle() { return Links()["bundle"].get<std::string>(); }
DateTime LinkTime(int64_t shift = 0) {
    return DateTime(std::chrono::seconds(Links()["time"].get<int64_t>() + shift));
}

App::AppOptions Decoded(const std::string& link, const std::string& signature, DateTime now, bool debug = false) {
    App::AppOptions options(debug, true);
    options.Decode(link, Bundle(), signature, now);
    return options;
}

}  // namespace

TEST(DeeplinkTest, PackageSchemeDropsEveryDot) {
    EXPECT_EQ(AppUtils::Deeplink::PackageScheme("com.trevalo.game"), "comtrevalogame");
    EXPECT_EQ(AppUtils::Deeplink::PackageScheme("trevalo"), "trevalo");
}

TEST(DeeplinkTest, DecodesOnlyLinksAddressedToTheApplication) {
    struct Case {
        std::string link;
        bool ok;
        bool map;
    };
    const Case cases[] = {
        {Link("valid"), true, true},
        {Link("upper"), true, true},  // schemes compare without case
        {Link("array"), true, false},
        {Link("host"), false, false},
        {Link("dotted"), false, false},
        {"comtrevalogame://app", false, false},
        {"comtrevalogame://app?***", false, false},
        {"comtrevalogame://app?bm90IGRlZmxhdGU", false, false},
        {"   ", false, false},
        {"app?abc", false, false},
    };
    for (const auto& c : cases) {
        std::shared_ptr<JsonObject> options = JsonObject::New();
        EXPECT_EQ(AppUtils::Deeplink::DecodeLink(c.link, Bundle(), options), c.ok) << c.link.substr(0, 40);
        EXPECT_EQ(options != nullptr, c.map) << c.link.substr(0, 40);
    }
}

TEST(DeeplinkTest, RefusesOversizedAndDeepLinksWithALogLine) {
    Quorvik::Engine::DevCapture capture;
    for (const char* name : {"bomb", "deep", "long"}) {
        std::shared_ptr<JsonObject> options;
        EXPECT_FALSE(AppUtils::Deeplink::DecodeLink(Link(name), Bundle(), options)) << name;
        EXPECT_EQ(options, nullptr);
    }
    int refused = 0;
    for (const auto& text : capture.Texts()) refused += text.find("Refused link:<") != std::string::npos;
    EXPECT_EQ(refused, 3);
}

TEST(DeeplinkTest, DepthSkipsBracketsInsideStrings) {
    EXPECT_EQ(AppUtils::Deeplink::Depth(R"({"a":[{"b":"[[[[\"{"}]})"), 3);
    EXPECT_EQ(AppUtils::Deeplink::Depth("1"), 0);
}

TEST(DeeplinkTest, EditorPathsAreEmptyOnADevice) {
    std::string link = "x";
    EXPECT_FALSE(AppUtils::Deeplink::EditorLink(link));
    EXPECT_EQ(link, "");
    using Editor = AppUtils::Editor;
    EXPECT_TRUE(Editor::AllScriptable<JsonObject>(Editor::Location::RootAssets).empty());
    EXPECT_NE(Editor::AssetDatabase::CreateAsset<JsonObject>("Assets", "Resources", "Database"), nullptr);
    EXPECT_EQ(Editor::AssetDatabase::LoadAssetAtPath<JsonObject>("Assets/Resources/Database.asset"), nullptr);
}

TEST(LaunchOptionsTest, AValidCodeFromAnotherToolUnlocksTheOptions) {
    const auto options = Decoded(Link("valid"), Signature(), LinkTime(61));
    ASSERT_TRUE(options.Unlocked());
    bool log = false;
    EXPECT_TRUE(options.DevLog(log));
    EXPECT_TRUE(log);
    bool menu = true;
    EXPECT_FALSE(options.DevMenu(menu));  // the text "true" is no switch
    EXPECT_FALSE(menu);
    bool web = true;
    EXPECT_TRUE(options.DevWeb(web));
    EXPECT_FALSE(web);
    EXPECT_EQ(options.Promos(), (std::vector<std::string>{"spring", "summer"}));
    const auto& values = options.Values();
    EXPECT_EQ(std::get<float>(values.at("scale")), 3.0f);
    EXPECT_EQ(std::get<bool>(values.at("flag")), true);
    EXPECT_EQ(values.count("nothing") + values.count("list"), 0u);
    std::string channel;
    EXPECT_TRUE(options.ValueString("dev.web.slack.channel.string", "", channel));
    EXPECT_EQ(channel, "C042");
}

TEST(LaunchOptionsTest, MembersOfTheWrongKindWarnThroughTheRecordAccessors) {
    std::vector<std::string> lines;
    Quorvik::Engine::ValueLog::SetSink([&](Vantor::LogType, const std::string& sender, const std::string& text) {
        lines.push_back(sender + ": " + text);
    });
    const auto options = Decoded(Link("kinds"), Signature(), LinkTime());
    Quorvik::Engine::ValueLog::SetSink(nullptr);
    EXPECT_TRUE(options.Values().empty());
    EXPECT_TRUE(options.Promos().empty());
    // The kind is named, never the value: a link may carry secrets.
    EXPECT_EQ(lines, (std::vector<std::string>{"JsonClass: Cannot convert String to Dictionary<string, object>",
                                               "JsonClass: Cannot convert  to List<object>"}));
}

TEST(LaunchOptionsTest, AnotherDeviceOrAnExpiredCodeUnlocksNothing) {
    const std::string other = "Other:Pixel 7:ARM:Android OS 14(8192):Mali-G710(2048)";
    for (const auto& options : {Decoded(Link("valid"), other, LinkTime()),
                                Decoded(Link("valid"), Signature(), LinkTime(11 * 60))}) {
        EXPECT_FALSE(options.Unlocked());
        bool log = true;
        EXPECT_FALSE(options.DevLog(log));
        EXPECT_FALSE(log);
        std::string channel = "x";
        EXPECT_FALSE(options.ValueString("dev.web.slack.channel.string", "none", channel));
        EXPECT_EQ(channel, "none");
    }
}

TEST(LaunchOptionsTest, KeyIsTheBuildSettingFollowedByTheSignature) {
    EXPECT_EQ(App::AppOptions::Key("sig"), std::string(TREVALO_LINK_KEY_PREFIX) + "sig");
    EXPECT_EQ(std::string(TREVALO_LINK_KEY_PREFIX), "Qk7R");
}

class LaunchPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("trevalo_link_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Vantor::Prefs::Open((dir / "prefs.db").string());
    }
    void TearDown() override {
        Vantor::Prefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// A phone whose facts give the fixture's signature, opened with `link` at the link's time.
void PhoneOpenedWith(const std::string& link, bool debug) {
    auto profile = Vantor::DeviceProfile::Defaults();
    profile.platform = "Android";
    profile.isDebugBuild = debug;
    profile.identifier = Bundle();
    profile.deviceUniqueIdentifier = "phone-1";
    profile.deviceName = "Pixel Test";
    profile.deviceModel = "Pixel 7";
    profile.graphicsDeviceVendor = "ARM";
    profile.operatingSystem = "Android OS 14";
    profile.systemMemorySize = 8192;
    profile.graphicsDeviceName = "Mali-G710";
    profile.graphicsMemorySize = 2048;
    profile.absoluteURL = link;
    Vantor::Device::SetProfile(profile);
    const auto at = LinkTime(30);
    Quorvik::Engine::DateGlobal::SetDeviceClock([at] { return std::chrono::system_clock::time_point(at.time_since_epoch()); });
}

TEST_F(LaunchPrefsTest, ADevelopmentBuildKeepsValuesInThePrefsButNeverTheSecrets) {
    PhoneOpenedWith(Link("valid"), true);
    App::AppPlatform platform(true, nullptr, nullptr);
    App::AppInfo info(platform);
    ASSERT_EQ(info.Signature(), Signature());
    App::AppOptions options(platform, info);
    ASSERT_TRUE(options.Unlocked());
    EXPECT_EQ(Vantor::Prefs::GetFloat("scale"), 3.0f);
    EXPECT_EQ(Vantor::Prefs::GetString("dev.web.slack.channel.string"), "C042");
    EXPECT_FALSE(Vantor::Prefs::HasKey("dev.web.slack.token.string"));
    // The secret still reads from memory, and a write stays there.
    std::string token;
    EXPECT_TRUE(options.ValueString("dev.web.slack.token.string", "", token));
    EXPECT_EQ(token, "xoxb-secret");
    options.ValueString("dev.web.slack.token.string", "xoxb-next");
    EXPECT_FALSE(Vantor::Prefs::HasKey("dev.web.slack.token.string"));
    EXPECT_TRUE(options.ValueString("dev.web.slack.token.string", "", token));
    EXPECT_EQ(token, "xoxb-next");
    // An ordinary value goes to the store and is saved at once.
    options.ValueString("dev.web.slack.channel.string", "C777");
    EXPECT_EQ(Vantor::Prefs::GetString("dev.web.slack.channel.string"), "C777");
    Quorvik::Engine::DateGlobal::SetDeviceClock(nullptr);
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

TEST_F(LaunchPrefsTest, AReleaseBuildChangesOnlyValuesTheLinkCarried) {
    PhoneOpenedWith(Link("valid"), false);
    App::AppPlatform platform(true, nullptr, nullptr);
    App::AppOptions options(platform, App::AppInfo(platform));
    ASSERT_TRUE(options.Unlocked());
    EXPECT_FALSE(Vantor::Prefs::HasKey("scale"));
    options.ValueString("dev.web.slack.channel.string", "C777");
    options.ValueString("not.carried.string", "x");
    std::string value;
    EXPECT_TRUE(options.ValueString("dev.web.slack.channel.string", "", value));
    EXPECT_EQ(value, "C777");
    EXPECT_FALSE(options.ValueString("not.carried.string", "d", value));
    EXPECT_EQ(value, "d");
    Quorvik::Engine::DateGlobal::SetDeviceClock(nullptr);
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

TEST_F(LaunchPrefsTest, ADesktopDoesNotReadTheLink) {
    PhoneOpenedWith(Link("valid"), true);
    auto profile = Vantor::Device::Profile();
    profile.platform = "LinuxPlayer";
    Vantor::Device::SetProfile(profile);
    App::AppPlatform platform(true, nullptr, nullptr);
    EXPECT_FALSE(App::AppOptions(platform, App::AppInfo(platform)).Unlocked());
    Quorvik::Engine::DateGlobal::SetDeviceClock(nullptr);
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}
