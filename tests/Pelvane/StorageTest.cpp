/*
 * Exercises what the SDK persists: JSON files, plain, encrypted or kept in storage folders, and
 * typed preference values, along with size formatting and the check for installed apps. The
 * fixture supplies the environment and the captured log, so a test can compare the value returned
 * with the bytes and messages left behind. Good input is set against absent or damaged input, to
 * show when the caller's default comes back and when something is logged as well.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Pelvane/Core/CrossPromoHelper.h"
#include "Pelvane/Core/FileSystem.h"
#include "Pelvane/Core/JSON.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/Storage.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Vantor/Services/Native/AndroidJavaClass.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

namespace fs = std::filesystem;
using Json = JSON::Json;

class StorageTest : public PelvaneFixture {
protected:
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Days count from an arbitrary day 20000, so tests only name a relative day. Local(1, 0, 0, 0)
    // falls one second after Local(0, 23, 59, 59).
    static Quorvik::Engine::DateTime Local(int day, int hour, int minute, int second) {
        using namespace std::chrono;
        return Quorvik::Engine::DateTime(duration_cast<Quorvik::Engine::TimeSpan>(
            hours(24 * (20000 + day) + hour) + minutes(minute) + seconds(second)));
    }
};

TEST_F(StorageTest, LifetimeStorageWrapsValuesInTheirFolderAndKeepsKeysInside) {
    auto& lifetime = Storage::Lifetime();
    EXPECT_TRUE(lifetime.Save("PVSAnalytics/remote_config", Json{{"a", 1}}));
    const fs::path file = fs::path(Vantor::Device::persistentDataPath()) / "SimpleStorage/PVSAnalytics/remote_config.json";
    ASSERT_TRUE(fs::exists(file));
    const Json stored = Json::parse(Read(file));
    // A lifetime file is an envelope: the data lies under "value" beside the time of saving, and
    // Load takes it out again.
    EXPECT_EQ(stored["value"], (Json{{"a", 1}}));
    EXPECT_TRUE(stored["savedAt"].get<std::string>().ends_with("Z"));
    // The ".temp" twin stays beside the file, with the same bytes.
    EXPECT_EQ(Read(file.string() + ".temp"), Read(file));
    EXPECT_EQ(lifetime.Load<Json>("PVSAnalytics/remote_config", Json())["a"], 1);
    EXPECT_EQ(lifetime.Load<int>("absent", 7), 7);
    // Asking for an absent key is normal and logs nothing.
    EXPECT_EQ(Lines().size(), 0u);

    // Parent steps, an absolute path, a backslash, an empty key and an empty path part: Save
    // refuses each one and Load answers the default.
    for (const char* key : {"../outside", "/etc/x", "a/../../b", "a\\b", "", "a//b"}) {
        EXPECT_FALSE(lifetime.Save(key, 1)) << key;
        EXPECT_EQ(lifetime.Load<int>(key, 3), 3) << key;
    }
    EXPECT_FALSE(fs::exists(fs::path(Vantor::Device::persistentDataPath()) / "outside.json"));
    lifetime.Delete("PVSAnalytics/remote_config");
    EXPECT_FALSE(fs::exists(file));
    Storage::Session().Save("s", 5);
    // Session files hold the bare JSON, without the envelope lifetime files have.
    EXPECT_EQ(Read(fs::path(Vantor::Device::persistentDataPath()) / "SessionStorage/s.json"), "5");
    Storage::Session().DeleteAll();
    EXPECT_FALSE(fs::exists(fs::path(Vantor::Device::persistentDataPath()) / "SessionStorage"));
}

TEST_F(StorageTest, MovingFilesIntoPlaceLeavesNoTwin) {
    // With this override the temporary file is moved into place, where the default keeps a copy of
    // it beside the target.
    SDK::RemoteConfig().SetLocalOverrides(R"({"json_move_serialized_files": true})");
    const std::string path = (fs::path(Vantor::Device::persistentDataPath()) / "moved.json").string();
    std::string error;
    ASSERT_TRUE(JSON::SerializeToFile(path, Json{{"v", 1}}, error));
    // The second write meets an existing target, so the move must also be able to replace a file.
    ASSERT_TRUE(JSON::SerializeToFile(path, Json{{"v", 2}}, error));
    EXPECT_EQ(Read(path), R"({"v":2})");
    EXPECT_FALSE(fs::exists(path + ".temp"));
}

TEST_F(StorageTest, ReadsGiveTheDefaultAndLogOnlyDamage) {
    const std::string path = (fs::path(Vantor::Device::persistentDataPath()) / "f.json").string();
    EXPECT_EQ(JSON::DeserializeFromFile<int>(path, 4), 4);
    EXPECT_EQ(Lines().size(), 0u);
    // The temporary stream closes at the end of this statement, so the broken text is in the file
    // before it is read.
    std::ofstream(path) << "{broken";
    EXPECT_EQ(JSON::DeserializeFromFile<int>(path, 4), 4);
    // Damage leaves two entries: an error naming the path and the exception itself.
    EXPECT_EQ(Count("[PVSSDK] Failed to deserialize json file \"" + path + "\"", Vantor::LogType::Error), 1);
    EXPECT_EQ(Count("JsonException", Vantor::LogType::Exception), 1);
    EXPECT_EQ(JSON::DeserializeFromResources<int>("Nowhere", 2, false), 2);
    // A missing resource is logged, whereas a missing file above was not.
    EXPECT_EQ(Count("[PVSSDK] Failed to deserialize json resource \"Nowhere\". Resource does not exist"), 1);
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<int>("", 9), 9);
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<int>("x1", 9), 9);
    EXPECT_EQ(Count("[PVSSDK] Failed to deserialize json string x1"), 1);
}

TEST_F(StorageTest, EncryptedFilesRoundTripUnderTheirKeyOnly) {
    const std::string path = (fs::path(Vantor::Device::persistentDataPath()) / "secret.bin").string();
    std::string error;
    // The key depends on the bundle id, so changing the id makes the same file unreadable, and
    // changing it back makes it readable again.
    JSON::SetUnitTestBundleId("com.one");
    ASSERT_TRUE(JSON::SerializeToEncryptedFile(path, Json{{"name", "value"}}, error));
    const std::string bytes = Read(path);
    EXPECT_EQ(bytes[0], 1);
    // After the first byte, which is 1, the rest is a whole number of 16-byte blocks.
    EXPECT_EQ((bytes.size() - 1) % 16, 0u);
    EXPECT_EQ(bytes.find("value"), std::string::npos);
    EXPECT_EQ(JSON::ReadEncryptedFile(path), R"({"name":"value"})");
    JSON::SetUnitTestBundleId("com.two");
    // Only the original text is ruled out here, because a wrong key may yield either nothing or
    // other bytes.
    EXPECT_NE(JSON::ReadEncryptedFile(path), std::optional<std::string>(R"({"name":"value"})"));
    EXPECT_EQ(JSON::DeserializeFromEncryptedFile<Json>(path, Json("d")), Json("d"));
    JSON::SetUnitTestBundleId("com.one");
    EXPECT_EQ(JSON::DeserializeFromEncryptedFile<Json>(path, Json())["name"], "value");
    // The length still fits, 1 + 16, but the first byte is 0 and not 1.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(17, '\0');
    EXPECT_EQ(JSON::ReadEncryptedFile(path), std::nullopt);
    // Opening with trunc and writing nothing leaves an empty file, which lacks even the first
    // byte.
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    EXPECT_EQ(JSON::ReadEncryptedFile(path), std::nullopt);
    // The id is shared state, so the device's own one is put back for later tests.
    JSON::SetUnitTestBundleId(Vantor::Device::Profile().identifier);
}

TEST_F(StorageTest, TheDailyFolderEmptiesWhenTheLocalDateChanges) {
    Storage::ClearIfNeeded(Local(0, 23, 59, 58));
    Storage::Daily().Save("d", 1);
    // One second later on the same date the file stays. The next second crosses midnight, and the
    // folder is emptied.
    Storage::ClearIfNeeded(Local(0, 23, 59, 59));
    EXPECT_EQ(Storage::Daily().Load<int>("d", 0), 1);
    Storage::ClearIfNeeded(Local(1, 0, 0, 0));
    EXPECT_EQ(Storage::Daily().Load<int>("d", 0), 0);
    EXPECT_TRUE(Vantor::Prefs::HasKey(Storage::LastTimeCheckedPrefsKey));

    // Started by the SDK: a check at once and then every second of real time.
    SDKCore::InitSceneObject();
    // Saved before Init so that its immediate check has something to remove.
    Storage::Daily().Save("d", 1);
    Storage::Init();
    EXPECT_EQ(Storage::Daily().Load<int>("d", 0), 0);  // the last check was on another date
    // This value is saved on the date of the last check, so the repeated checks must leave it
    // alone.
    Storage::Daily().Save("d", 2);
    StepFor(3);
    EXPECT_EQ(Storage::Daily().Load<int>("d", 0), 2);
}

TEST_F(StorageTest, PreferenceHelpersReadTheirStoredForms) {
    const auto now = Quorvik::Engine::DateGlobal::DeviceUtc();
    PlayerPrefsEx::SetDateTime("t", now);
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("t", {}), now);
    // The round-trip form has a fixed length: 19 characters up to the seconds, a point with seven
    // digits, and Z make 28.
    EXPECT_EQ(Vantor::Prefs::GetString("t").size(), 28u);
    struct Case {
        const char* text;
        bool reads;
    };
    // The last three are refused for lacking the T, the fraction and the zone, for naming February
    // 30, and for lacking the seven-digit fraction. MinValue as fallback makes a refusal
    // recognisable.
    for (const auto& c : {Case{"2024-05-01T09:30:00.0000000Z", true}, Case{"2024-05-01T11:30:00.0000000+02:00", true},
                          Case{"2024-05-01 09:30:00", false}, Case{"2024-02-30T09:30:00.0000000Z", false},
                          Case{"2024-05-01T09:30:00Z", false}}) {
        Vantor::Prefs::SetString("t", c.text);
        const auto fallback = PlayerPrefsEx::MinValue();
        EXPECT_EQ(PlayerPrefsEx::GetDateTime("t", fallback) != fallback, c.reads) << c.text;
    }
    Vantor::Prefs::SetString("t", "2024-05-01T11:30:00.0000000+02:00");
    // The offset is applied on reading: 11:30 at +02:00 is 09:30 UTC.
    EXPECT_EQ(PlayerPrefsEx::ToRoundTrip(PlayerPrefsEx::GetDateTime("t", {})), "2024-05-01T09:30:00.0000000Z");
    Vantor::Prefs::SetInt("b", 2);
    // A stored 2 reads as false although the fallback is true, so the fallback serves absent keys
    // and not odd values.
    EXPECT_FALSE(PlayerPrefsEx::GetBool("b", true));
    EXPECT_TRUE(PlayerPrefsEx::GetBool("absent", true));
    Vantor::Prefs::SetString("old", "o");
    Vantor::Prefs::SetString("new", "n");
    // When the new key already exists its value wins, and the old key is removed all the same.
    PlayerPrefsEx::RenameStringKey("old", "new");
    EXPECT_EQ(Vantor::Prefs::GetString("new"), "n");
    EXPECT_FALSE(Vantor::Prefs::HasKey("old"));
    PlayerPrefsEx::SetDecimal("dec", 0.07);
    EXPECT_DOUBLE_EQ(PlayerPrefsEx::GetDecimal("dec", "0.0"), 0.07);
    EXPECT_DOUBLE_EQ(PlayerPrefsEx::GetDecimal("absent", "0.5"), 0.5);
    Vantor::Prefs::SetString("obj", "[1,");
    EXPECT_EQ(PlayerPrefsEx::GetObject<std::vector<int>>("obj", {3}), std::vector<int>{3});
    EXPECT_EQ(Count("[PVSSDK] Failed to deserialize json from PlayerPrefs for key \"obj\"", Vantor::LogType::Error), 1);
}

TEST_F(StorageTest, UtilitiesPrettySizesAndCrossPromotion) {
    struct Case {
        int64_t size;
        const char* text;
    };
    // Units change at 1024, not 1000. The cast to int64_t is needed because 3 << 30 does not fit a
    // 32-bit int.
    for (const auto& c : {Case{0, "0.00 b"}, Case{1023, "1023.00 b"}, Case{1024, "1.00 Kb"},
                          Case{1024 * 1024, "1.00 Mb"}, Case{int64_t{3} << 30, "3.00 Gb"}})
        EXPECT_EQ(FileSystem::Pretty(c.size), c.text);
    EXPECT_TRUE(CrossPromoHelper::InstalledApps().empty());
    WriteResource("CrossPromoApps", R"([{"BundleId": "com.a", "UrlScheme": "a"}, {"BundleId": "com.b", "UrlScheme": "b"}])");
    // Takes the place of the Java class and reports only com.b as installed, so one of the two
    // listed apps remains.
    Vantor::AndroidJavaClass::Register("com.pelvane.CrossPromoAppCheck", [](const std::string&, const std::vector<Vantor::JavaArg>& args) {
        return Vantor::JavaResult::Flag(std::get<std::optional<std::string>>(args.at(0)) == "com.b");
    });
    Logger::SetLogLevel(LogLevel::Info);
    EXPECT_EQ(CrossPromoHelper::InstalledApps(), std::vector<std::string>{"com.b"});
    EXPECT_TRUE(Logged("[PVSSDK][CrossPromo] Checking if app installed (\"com.a\", \"a\") -> False"));
    Vantor::AndroidJavaClass::Unregister("com.pelvane.CrossPromoAppCheck");
}

}  // namespace
}  // namespace Pelvane::Tests
