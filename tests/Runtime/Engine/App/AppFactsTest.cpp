/*
 * Checks the facts the application derives from the device, the platform and its paths:
 * identifiers, versions, countries, metadata, flags and file names. The tests fill in a device
 * profile, install it as the global one and build the object under test afterwards, since it reads
 * the profile when constructed or asked. Preferences, crash metadata and the device profile are
 * process-wide, so the fixture resets them around each test and the plain tests that install a
 * profile put the defaults back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Prefs/Prefs.h"

using Quorvik::Engine::App;
using Quorvik::Engine::CountryCode;

class AppFactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs apart, and anything left in the
        // folder by an earlier run with the same name is removed before the preferences open.
        dir = std::filesystem::temp_directory_path() /
              ("trevalo_facts_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Vantor::Prefs::Open((dir / "prefs.db").string());
        profile = Vantor::DeviceProfile::Defaults();
        profile.persistentDataPath = dir.string();
        // Crash metadata is static and would carry entries over from the test before, which would
        // upset the count of 8 checked below.
        App::AppInfo::ClearCrashMetadata();
    }
    void TearDown() override {
        // The preferences file lies inside the folder, so it is closed before the folder is
        // deleted.
        Vantor::Prefs::Close();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        std::filesystem::remove_all(dir);
    }
    // Installs the profile as it stands now, so a test has to finish its changes before calling
    // this.
    App::AppInfo Info() {
        Vantor::Device::SetProfile(profile);
        return App::AppInfo(App::AppPlatform(true, nullptr, nullptr));
    }
    std::filesystem::path dir;
    Vantor::DeviceProfile profile;
};

TEST_F(AppFactsTest, ADeviceWithoutIdentifierKeepsOneUserIdAcrossStarts) {
    for (const char* missing : {"", "n/a", "  "}) {
        // Each round starts without a stored id; otherwise the second placeholder would pass
        // simply by finding the id made for the first.
        Vantor::Prefs::DeleteAll();
        Vantor::Prefs::Save();
        profile.deviceUniqueIdentifier = missing;
        profile.deviceName = "n/a";
        const std::string first = Info().UID();
        ASSERT_FALSE(first.empty());
        int32_t number = 0;
        // The made-up id must begin with a number that fits 32 bits, as from_chars also reports a
        // value out of range.
        EXPECT_TRUE(std::from_chars(first.data(), first.data() + first.size(), number).ec == std::errc()) << first;
        // A second start, after the process ended.
        Vantor::Prefs::Close();
        Vantor::Prefs::Open((dir / "prefs.db").string());
        const auto second = Info();
        EXPECT_EQ(second.UID(), first);
        // The device name n/a counts as no name, so the guest name falls back on the id.
        EXPECT_EQ(second.Guest(), (std::pair<std::string, std::string>{first, "guest-" + first}));
        EXPECT_EQ(App::AppPath(second.UID()).AbsoluteLogQuor(), (dir / (first + ".txt")).string());
    }
}

TEST_F(AppFactsTest, FactsComeFromTheDevice) {
    profile.deviceUniqueIdentifier = "dev-42";
    profile.deviceName = "Kitchen";
    profile.deviceModel = "Pixel 7";
    profile.graphicsDeviceVendor = "ARM";
    profile.operatingSystem = "Android OS 14";
    profile.systemMemorySize = 8192;
    profile.graphicsDeviceName = "Mali";
    profile.graphicsMemorySize = 2048;
    profile.version = "1.8.0";
    profile.buildNumber = "412";
    profile.region = "DE";
    profile.timeZone = "Asia/Tokyo";
    profile.hasProLicense = true;
    profile.engineVersion = "1.4.2";
    const auto info = Info();
    EXPECT_EQ(info.UID(), "dev-42");
    EXPECT_EQ(info.VersionBuild(), "1.8.0(412)");
    EXPECT_EQ(info.VersionSystem(), Quorvik::Engine::Version(1, 8, 0));
    // The region setting and the time zone point to different countries, so mixing up the two
    // sources would show: DE comes from the region and JP from Asia/Tokyo.
    EXPECT_EQ(info.Region(), CountryCode::DE);
    EXPECT_EQ(info.Zone(), CountryCode::JP);
    EXPECT_EQ(info.EngineLicense(), "1.4.2(True)");
    EXPECT_EQ(info.OS(), "Android OS 14(8192)");
    EXPECT_EQ(info.Signature(), "Kitchen:Pixel 7:ARM:Android OS 14(8192):Mali(2048)");
    // With a usable device name the guest is called after it and not after the id.
    EXPECT_EQ(info.Guest().second, "guest-Kitchen");
    const auto& crash = App::AppInfo::CrashMetadata();
    EXPECT_EQ(crash.at("app_version"), "1.8.0(412)");
    // Crash keys are the group and the name in lower case joined by an underscore, and the values
    // are lowered too, so JP becomes jp.
    EXPECT_EQ(crash.at("app_zone"), "jp");
    EXPECT_EQ(crash.at("app_region"), "de");
    EXPECT_EQ(crash.size(), 8u);
    EXPECT_EQ(info.MetadataUser().at("App").size(), 8u);
}

TEST_F(AppFactsTest, FallbacksOfBuildVersionAndZone) {
    struct Case {
        std::string version, build, zone;
        Quorvik::Engine::Version system;
        std::string versionBuild;
        CountryCode zoneCode;
    };
    // A version that does not parse, such as 1.8.0-beta, gives 0.0 but keeps its text in the
    // combined form, where a blank build number becomes a dash. Two to four numeric parts are
    // accepted. A zone without a country, such as UTC or an unknown name, falls back to GB.
    const Case cases[] = {
        {"1.8", "", "Europe/Kyiv", {1, 8}, "1.8(-)", CountryCode::UA},
        {"1.8.0-beta", "  ", "UTC", {0, 0}, "1.8.0-beta(-)", CountryCode::GB},
        {"2.0.1.7", "9", "Nowhere/City", {2, 0, 1, 7}, "2.0.1.7(9)", CountryCode::GB},
        // Aliases the table lacks stand in by the first system zone with the same rules.
        {"1.8", "", "US/Eastern", {1, 8}, "1.8(-)", CountryCode::US},
        {"1.8", "", "Japan", {1, 8}, "1.8(-)", CountryCode::JP},
    };
    for (const auto& c : cases) {
        profile.deviceUniqueIdentifier = "x";
        profile.version = c.version;
        profile.buildNumber = c.build;
        profile.timeZone = c.zone;
        profile.region = "US";
        const auto info = Info();
        EXPECT_EQ(info.VersionSystem(), c.system) << c.version;
        EXPECT_EQ(info.VersionBuild(), c.versionBuild);
        EXPECT_EQ(info.Zone(), c.zoneCode) << c.zone;
        // The region stays US in every row, whatever country the zone gives.
        EXPECT_EQ(info.Region(), CountryCode::US);
    }
}

TEST_F(AppFactsTest, MetadataGroupsReplaceAndReachSubscribers) {
    profile.deviceUniqueIdentifier = "x";
    auto info = Info();
    std::vector<std::string> heard;
    // The subscriber joins after construction, so it hears the two User groups below and not the
    // App group that was set before.
    info.MetadataHandlers().Add([&](const std::string& group, const App::AppInfo::Metas& metas) {
        heard.push_back(group + ":" + std::to_string(metas.size()));
    });
    info.MetadataUser("User", {{"Level", "12"}});
    info.MetadataUser("User", {{"Level", "13"}, {"Mode", "Hard"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"User:1", "User:2"}));
    // The second call replaces the group as a whole and does not merge it. The group keeps its
    // letter case, while the crash copy checked below has it lowered.
    EXPECT_EQ(info.MetadataUser().at("User"), (App::AppInfo::Metas{{"Level", "13"}, {"Mode", "Hard"}}));
    EXPECT_EQ(App::AppInfo::CrashMetadata().at("user_mode"), "hard");
}

TEST(AppPlatformTest, FlagsFollowThePlatform) {
    struct Case {
        const char* platform;
        bool editor, async, deeplink;
    };
    // In these rows async is off only for a web player outside the editor, and deep links are on
    // only for the two mobile platforms.
    const Case cases[] = {{"Android", false, true, true},     {"IPhonePlayer", false, true, true},
                          {"WebGLPlayer", false, false, false}, {"WebGLPlayer", true, true, false},
                          {"LinuxPlayer", false, true, false}};
    for (const auto& c : cases) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.platform = c.platform;
        profile.isEditor = c.editor;
        // With the debug build switched off, the editor flag alone decides IsDebug, which is why
        // it is compared with that column.
        profile.isDebugBuild = false;
        Vantor::Device::SetProfile(profile);
        App::AppPlatform platform(true, nullptr, nullptr);
        EXPECT_EQ(platform.IsAsync(), c.async) << c.platform;
        EXPECT_EQ(platform.IsDeeplink(), c.deeplink) << c.platform;
        EXPECT_EQ(platform.IsDebug(), c.editor) << c.platform;
        EXPECT_TRUE(platform.ModePlay());
        EXPECT_FALSE(platform.ModeBusy());
    }
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

TEST(AppGraphicsTest, TopOriginFlipsTheMaterialOutsideTheEditor) {
    using V = Vantor::Vector2;
    // Read as scale and offset, the first pair turns a vertical coordinate upside down: 0.25
    // becomes 0.25 * -1 + 1 = 0.75. The other two pairs leave coordinates unchanged.
    EXPECT_EQ(App::AppGraphics(true, false).Material(), (std::pair<V, V>{V(1, -1), V(0, 1)}));
    EXPECT_EQ(App::AppGraphics(true, true).Material(), (std::pair<V, V>{V(1, 1), V(0, 0)}));
    EXPECT_EQ(App::AppGraphics(false, false).Material(), (std::pair<V, V>{V(1, 1), V(0, 0)}));
}

TEST(AppPathTest, FilesAreNamedAfterTheUserId) {
    App::AppPath path("abc.def", "/data/persist");
    // The part after the dot in the id is treated as an extension and replaced, so abc.def gives
    // abc.txt, abc.gpu and abc.zip.
    EXPECT_EQ(path.AbsoluteLogQuor(), "/data/persist/abc.txt");
    std::pair<std::string, std::string> gpu;
    EXPECT_TRUE(path.HasGpu(gpu));
    EXPECT_EQ(gpu, (std::pair<std::string, std::string>{"/data/persist/abc.gpu", "/data/persist/abc.zip"}));
    std::string log;
    EXPECT_FALSE(App::AppPath().HasLog(log));
}

TEST(AppPathTest, ProjectFoldersHangOffTheDataFolderWithoutAssets) {
    auto profile = Vantor::DeviceProfile::Defaults();
    profile.dataPath = "/work/game/Assets";
    Vantor::Device::SetProfile(profile);
    App::AppPath path("u");
    // Only the last folder is cut off and the slash stays, so names such as Packages can be
    // appended directly.
    EXPECT_EQ(path.AbsoluteProject(), "/work/game/");
    EXPECT_EQ(path.AbsoluteAssets(), "/work/game/Assets");
    EXPECT_EQ(path.AbsolutePackages(), "/work/game/Packages");
    EXPECT_EQ(path.AbsoluteProjectSettings(), "/work/game/ProjectSettings");
    EXPECT_EQ(path.AbsolutePlugins(), "/work/game/Assets/Plugins");
    EXPECT_EQ(path.AbsolutePluginsAndroid(), "/work/game/Assets/Plugins/Android");
    EXPECT_EQ(path.AbsolutePluginsIOS(), "/work/game/Assets/Plugins/iOS");
    EXPECT_STREQ(App::AppPath::RelativeAssetsStreamingAssets, "Assets/StreamingAssets");
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

TEST(AppPathTest, StreamingRequestRoot) {
    // An address that already has a scheme is used as it is, while a plain folder gets the file
    // scheme in front.
    for (auto [folder, request] : {std::pair{"jar:file:///data/app.apk!/assets", "jar:file:///data/app.apk!/assets"},
                                   std::pair{"/opt/trevalo/StreamingAssets", "file:///opt/trevalo/StreamingAssets"},
                                   std::pair{"https://cdn/x", "https://cdn/x"}}) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.streamingAssetsPath = folder;
        Vantor::Device::SetProfile(profile);
        App::AppPath path("u");
        EXPECT_EQ(path.AbsoluteStreamingRequest(), request);
        EXPECT_EQ(path.RequestPathForStream("Levels/a.json"), std::string(request) + "/Levels/a.json");
    }
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

TEST(AppPathTest, RemoteCacheFileHashesTheWholeAddress) {
    App::AppPath path("u", "/p");
    std::string a, b, c, d;
    // The first two addresses differ only in the host, the third adds a query to the first, and
    // the fourth has no extension. Hashing just the file name would give the first three the same
    // cache file.
    ASSERT_TRUE(path.DataPathForRemote("https://cdn.one/video/intro.mp4", a));
    ASSERT_TRUE(path.DataPathForRemote("https://cdn.two/video/intro.mp4", b));
    ASSERT_TRUE(path.DataPathForRemote("https://cdn.one/video/intro.mp4?v=2", c));
    ASSERT_TRUE(path.DataPathForRemote("https://cdn.one/video/intro", d));
    EXPECT_EQ(a, "/p/" + App::AppPath::StableHash("https://cdn.one/video/intro.mp4") + ".mp4");
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(c.substr(c.size() - 4), ".mp4");  // the query stays out of the extension
    // Without an extension in the address, the file name is the bare hash with no trailing dot.
    EXPECT_EQ(d, "/p/" + App::AppPath::StableHash("https://cdn.one/video/intro"));
    std::string same;
    path.DataPathForRemote("https://cdn.one/video/intro.mp4", same);
    EXPECT_EQ(same, a);
    // Filled beforehand to show that a refused address clears the output.
    std::string none = "x";
    EXPECT_FALSE(path.DataPathForRemote("  ", none));
    EXPECT_EQ(none, "");
    EXPECT_FALSE(path.DataPathForRemote("not an address", none));
}

TEST(AppPathTest, RelativeAssetFiles) {
    // The given extension replaces the old one and is not added after it, so Level.old becomes
    // Level.json.
    EXPECT_EQ(App::AppPath::InstanceRelativeFolderFile("Level.old", "Assets/Levels", "json"), "Assets/Levels/Level.json");
    EXPECT_EQ(App::AppPath::InstanceRelativeFolderAssetsResourcesFileAsset("Database"), "Assets/Resources/Database.asset");
}
