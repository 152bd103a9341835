/*
 * Launches the device layer with various options and environment variables and checks the profile
 * and folders that result. A profile starts from built-in defaults, which a JSON file overrides
 * field by field; an unusable file makes the launch return false but leaves the defaults in force.
 * Each test works in its own temporary directory. A log callback sorts errors and warnings into
 * separate lists, so tests can check what was reported as well as what was set.
 */
#include "Vantor/Device/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "Vantor/Debug/Debug.h"
#include "tests/Vantor/ScopedEnv.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// TREVALO_FIXTURES has to come from the build. File names are appended directly, so the closing
// slash is needed.
const std::string kFixtures = std::string(TREVALO_FIXTURES) + "/vantor/";

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // same string holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "device-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Debug::SetConsoleWriter([](const std::string&) {});
        logId = Debug::AddThreaded([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        Debug::RemoveThreaded(logId);
        Debug::SetConsoleWriter(nullptr);
        // The overload taking an error code does not throw on a file system error, so a failed
        // cleanup cannot end the test run from TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The order is profile file, data folder, assets folder. An empty profile name means the
    // defaults alone.
    Device::Options Data(const std::string& profile = "") const {
        return {profile, (dir / "data").string(), (dir / "Assets").string()};
    }

    fs::path dir;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    uint64_t logId = 0;
};

TEST_F(DeviceTest, DesktopDefaults) {
    // Without a TZ value the zone is UTC, whatever the machine running the test is set to.
    ScopedEnv tz("TZ", nullptr);
    ASSERT_TRUE(Device::Launch(Data()));
    const auto& p = Device::Profile();
    EXPECT_EQ(p.platform, "LinuxPlayer");
    EXPECT_EQ(p.systemLanguage, "English");
    EXPECT_EQ(p.timeZone, "UTC");
    EXPECT_EQ(p.screenWidth, 1080);
    EXPECT_EQ(p.screenHeight, 1920);
    EXPECT_EQ(p.safeArea, (DeviceProfile::Rect{0, 0, 1080, 1920}));
    EXPECT_TRUE(p.cutouts.empty());
    EXPECT_FALSE(p.isEditor);
    // The name and memory size depend on the host, so they are checked only for being present.
    EXPECT_FALSE(p.deviceName.empty());
    EXPECT_GT(p.systemMemorySize, 0);
    EXPECT_EQ(Device::dataPath(), (dir / "Assets").string());
    EXPECT_EQ(Device::streamingAssetsPath(), (dir / "Assets" / "StreamingAssets").string());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeviceTest, TimeZoneComesFromTz) {
    struct Case {
        const char* tz;
        const char* zone;
    };
    // A leading colon is dropped, and so is the system zone folder:
    // ":/usr/share/zoneinfo/America/New_York" ends as "America/New_York". An empty value, a path
    // that climbs upwards and a name with a space or semicolon all fall back to UTC.
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":Asia/Tokyo", "Asia/Tokyo"},
        {":/usr/share/zoneinfo/America/New_York", "America/New_York"},
        {"UTC", "UTC"},
        {"", "UTC"},
        {"../../etc/passwd", "UTC"},
        {"Bad Zone;rm", "UTC"},
    };
    for (const auto& c : cases) {
        // Defaults has to read the variable on each call; a value cached from the first case would
        // fail the second.
        ScopedEnv tz("TZ", c.tz);
        EXPECT_EQ(DeviceProfile::Defaults().timeZone, c.zone) << c.tz;
    }
}

TEST_F(DeviceTest, PhoneProfilesGiveTheirFacts) {
    ASSERT_TRUE(Device::Launch(Data(kFixtures + "device-android.json")));
    const auto& a = Device::Profile();
    EXPECT_EQ(a.platform, "Android");
    EXPECT_EQ(a.deviceModel, "Google Pixel 7");
    EXPECT_EQ(a.systemLanguage, "German");
    EXPECT_EQ(a.timeZone, "Europe/Berlin");
    EXPECT_EQ(a.screenHeight, 2400);
    EXPECT_EQ(a.dpi, 420.0f);
    // The safe area ends exactly where the cutout begins: it is 2312 high, the cutout starts at
    // 2312 and is 88 high, and together they fill the 2400 of the screen.
    EXPECT_EQ(a.safeArea, (DeviceProfile::Rect{0, 0, 1080, 2312}));
    ASSERT_EQ(a.cutouts.size(), 1u);
    EXPECT_EQ(a.cutouts[0], (DeviceProfile::Rect{500, 2312, 80, 88}));
    EXPECT_TRUE(a.graphicsUVStartsAtTop);
    EXPECT_FALSE(a.isDebugBuild);
    EXPECT_EQ(a.installerName, "com.android.vending");
    // This profile's streaming assets path is a jar address, while the second profile below uses a
    // plain folder under Assets.
    EXPECT_EQ(Device::streamingAssetsPath().rfind("jar:", 0), 0u);

    // A second launch replaces the current profile, so the checks on the first one are finished
    // before it.
    ASSERT_TRUE(Device::Launch(Data(kFixtures + "device-iphone.json")));
    const auto& i = Device::Profile();
    EXPECT_EQ(i.platform, "IPhonePlayer");
    EXPECT_EQ(i.deviceName, "Anna's iPhone");
    EXPECT_EQ(i.safeArea.y, 102.0f);
    EXPECT_EQ(i.streamingAssetsPath, (dir / "Assets" / "StreamingAssets").string());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DeviceTest, BadProfileFileIsLoggedAndDefaultsAreUsed) {
    fs::create_directory(dir / "folder.json");
    // Three kinds of failure: broken JSON, a file that does not exist, and a directory where a
    // file is expected.
    const std::string cases[] = {
        kFixtures + "device-truncated.json",
        kFixtures + "no-such-profile.json",
        (dir / "folder.json").string(),
    };
    for (const auto& file : cases) {
        errors.clear();
        // The launch reports failure yet leaves a usable device: default platform and screen, a
        // persistent folder, and exactly one error that names the file.
        EXPECT_FALSE(Device::Launch(Data(file))) << file;
        ASSERT_EQ(errors.size(), 1u) << file;
        EXPECT_NE(errors[0].find(file), std::string::npos);
        EXPECT_EQ(Device::Profile().platform, "LinuxPlayer");
        EXPECT_EQ(Device::Profile().screenWidth, 1080);
        EXPECT_FALSE(Device::persistentDataPath().empty());
    }
    std::string error;
    std::vector<std::string> notes;
    DeviceProfile p;
    // Valid JSON is not enough: an array at the top level is refused just like empty text.
    EXPECT_FALSE(DeviceProfile::TryApply("[1, 2]", p, error, notes));
    EXPECT_FALSE(DeviceProfile::TryApply("", p, error, notes));
}

TEST_F(DeviceTest, WrongTypedAndUnknownFieldsKeepDefaultsAndWarn) {
    ASSERT_TRUE(Device::Launch(Data(kFixtures + "device-no-identifier.json")));
    const auto& p = Device::Profile();
    EXPECT_EQ(p.deviceUniqueIdentifier, "");  // allowed: the app layer falls back
    EXPECT_EQ(p.deviceName, "n/a");
    EXPECT_EQ(p.platform, "Android");
    EXPECT_EQ(p.dpi, 401.0f);      // "high" is not a number
    EXPECT_FALSE(p.isEditor);      // 1 is not a boolean
    EXPECT_EQ(p.safeArea, (DeviceProfile::Rect{0, 0, 720, 1280}));  // follows the screen
    // Fields that cannot be used cost a warning, not an error, which is why the launch above still
    // returned true.
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(errors.empty());

    struct Case {
        const char* json;
        int32_t width;
    };
    // Zero and negative widths are ignored. So is 1e9, although it fits in 32 bits, which means
    // the upper limit lies below it. The long number is the largest unsigned 64-bit value, so a
    // signed conversion would turn it negative. Only 640 is taken over.
    const Case cases[] = {{R"({"screenWidth": 0})", 1080}, {R"({"screenWidth": -5})", 1080},
                          {R"({"screenWidth": 1e9})", 1080}, {R"({"screenWidth": 18446744073709551615})", 1080},
                          {R"({"screenWidth": 640})", 640}};
    for (const auto& c : cases) {
        // A new profile each round brings back the default width of 1080, so a rejected value
        // shows up as 1080 and not as the previous case's result.
        DeviceProfile q;
        std::string error;
        std::vector<std::string> notes;
        // An out-of-range value does not make the call fail; the field is simply left alone.
        ASSERT_TRUE(DeviceProfile::TryApply(c.json, q, error, notes));
        EXPECT_EQ(q.screenWidth, c.width) << c.json;
    }
}

TEST_F(DeviceTest, DataFolderChoosesPersistentAndCacheFolders) {
    ASSERT_TRUE(Device::Launch(Data()));
    // Both folders are placed side by side under the given data folder, and the launch creates
    // them.
    EXPECT_EQ(Device::persistentDataPath(), (dir / "data" / "persistent").string());
    EXPECT_EQ(Device::temporaryCachePath(), (dir / "data" / "cache").string());
    EXPECT_TRUE(fs::is_directory(Device::persistentDataPath()));
    EXPECT_TRUE(fs::is_directory(Device::temporaryCachePath()));

    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        // With no data folder given, the user's data folder is used. Its parent "xdg" does not
        // exist yet, so the launch has to create the whole chain.
        ASSERT_TRUE(Device::Launch({"", "", ""}));
        EXPECT_EQ(Device::persistentDataPath(), (dir / "xdg" / "trevalo" / "persistent").string());
        EXPECT_TRUE(fs::is_directory(Device::persistentDataPath()));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (dir / "home").c_str());
        // When XDG_DATA_HOME is absent, the path is built from HOME. This asks for the name alone
        // and launches nothing.
        EXPECT_EQ(Device::UserDataFolder(), (dir / "home" / ".local" / "share" / "trevalo").string());
    }
}

}  // namespace
}  // namespace Vantor
