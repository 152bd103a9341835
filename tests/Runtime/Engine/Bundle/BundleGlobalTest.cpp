/*
 * Tests how BundleGlobal gathers bundles, chooses one for a key or a type, and imports the chosen
 * ones into settings. The fixture starts a scene holding nine bundles, and Running changes the
 * app's version, package and platform, which later lookups follow without a new scene. Misses are
 * checked through the captured log. The last tests step the import routine frame by frame and feed
 * malformed data to the reader.
 */
#include "Runtime/Engine/Bundle/BundleGlobal.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/App/AppInfo.h"
#include "Vantor/Device/Device.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

// A bundle kind that no resource holds.
class FirebaseBundle : public BundleAsset {};

class BundleGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // Registered although no bundle has this type, because the warning about a failed lookup
        // prints the registered name.
        Vantor::Type::Register<FirebaseBundle>("FirebaseBundle", "Quorvik.Third.FirebaseBundle");
        Tunable::mode = SettingType::MemorySync;
        // Comes before the scene, since the service collects its bundles during the first frame.
        Running("1.5", "com.other", "LinuxPlayer");
        scene = std::make_unique<GlobalScene>();
        GlobalScene::Frames(1);
    }
    void TearDown() override {
        scene.reset();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        App::SetInfo(App::AppInfo());
    }
    // Makes the app look like the given version, package and platform. The order matters: the info
    // is built from the platform, so the platform is set first. The debug flag decides whether an
    // unforced import may run.
    static void Running(const std::string& version, const std::string& package, const std::string& platform,
                        bool debug = true) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = version;
        profile.identifier = package;
        Vantor::Device::SetProfile(profile);
        App::SetPlatform(App::AppPlatform(true, false, debug, false, platform));
        App::SetInfo(App::AppInfo(App::Platform()));
    }
    std::vector<std::string> Logged() {
        // Brings queued lines into the capture before it is read, so the last entry really is the
        // latest message.
        Vantor::MainThread::Drain();
        return capture.Texts();
    }
    static std::vector<std::string> Names(const BundleGlobal::Bundles& bundles) {
        std::vector<std::string> names;
        for (const auto& bundle : bundles) names.push_back(bundle->Name());
        return names;
    }

    PrefsFile prefs;
    DevCapture capture;
    std::unique_ptr<GlobalScene> scene;
};

TEST_F(BundleGlobalTest, PreLaunchCollectsTheBundlesThatLoadInResourceOrder) {
    EXPECT_EQ(Names(BundleGlobal::AssetsRuntime()),
              (std::vector<std::string>{"a_generic", "b_v10_20", "c_v12", "d_v20", "e_zero", "f_package", "g_android",
                                        "h_mixed", "i_progress"}));
    bool listed = false;
    // A search with rfind from position 0 can match at the start alone, so this asks whether the
    // text begins with the heading and the first name. The rest of the list is left unchecked
    // here.
    for (const auto& text : Logged()) listed = listed || text.rfind("[BundleGlobal]:Use bundles:9\n---\na_generic\n", 0) == 0;
    EXPECT_TRUE(listed);
    // Indexes follow resource order: 0 is a_generic and 8 is i_progress.
    EXPECT_EQ(BundleGlobal::AssetsRuntime()[0]->Priority(), 101);
    EXPECT_EQ(BundleGlobal::AssetsRuntime()[8]->PriorityBundle(), 1001);
}

TEST_F(BundleGlobalTest, VariantRuleChoosesTheHighestResolvedVersionAndTheLaterOfATie) {
    struct Case {
        const char* version;
        const char* package;
        const char* platform;
        const char* value;
    };
    // The resolved version decides and not the order of the bundles. In the first row 1.2 wins
    // over 1.0, and 2.0 is out because it is above the app's 1.5. At 1.1 the 1.2 bundle drops out
    // too and 1.0 wins.
    const Case cases[] = {
        {"1.5", "com.other", "LinuxPlayer", "v1.2"},              // 1.2 beats 1.0; 2.0 does not fit; 0.0.0 never
        {"1.5", "com.quorvik.trevalo", "LinuxPlayer", "package"},  // ties with 1.2: the later bundle
        {"1.5", "com.quorvik.trevalo", "Android", "android"},      // 1.3
        {"1.1", "com.other", "LinuxPlayer", "v1.0"},
        {"2.5", "com.other", "LinuxPlayer", "v2.0"},               // b and d resolve to 2.0: d is later
        {"1.2.0", "com.other", "LinuxPlayer", "v1.2"},
        {"0.9", "com.other", "LinuxPlayer", "generic"},            // only the bundle without versions fits
        {"next", "com.other", "LinuxPlayer", "generic"},           // an app version that does not parse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.package + " " + c.platform);
        // Changes just the app's identity. The same nine bundles answer each row, so nothing may
        // be cached from the row before.
        Running(c.version, c.package, c.platform);
        std::string value;
        // A bundle without versions fits in each row, so the lookup succeeds even where the app
        // version can't be parsed.
        EXPECT_TRUE(BundleGlobal::ResolveRuntime("k", value));
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(BundleGlobalTest, KeyLookupsPreferPlainValuesAndMissesWarn) {
    std::string value;
    EXPECT_TRUE(BundleGlobal::ResolveRuntime("k2", value));
    EXPECT_EQ(value, "plain");
    EXPECT_TRUE(BundleGlobal::ResolveRuntime("k3", value));
    EXPECT_EQ(value, "coded");  // the value, never the hash
    EXPECT_TRUE(BundleGlobal::ResolveRuntime("redirect_config", value));
    EXPECT_EQ(value, "{\"A\":\"B\"}");
    // At version 0.9 the bundle that holds only_b no longer fits. The key exists but is treated
    // like one that does not.
    Running("0.9", "com.other", "LinuxPlayer");
    EXPECT_FALSE(BundleGlobal::ResolveRuntime("only_b", value));  // its bundle does not fit
    EXPECT_FALSE(BundleGlobal::ResolveRuntime("nowhere", value));
    // The string held the redirect JSON before the two misses, so a miss must have emptied it.
    EXPECT_EQ(value, "");
    const auto logged = Logged();
    // Guards the next line: with fewer than two entries size() - 2 would wrap round to a huge
    // index.
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[logged.size() - 2], "[BundleAsset]:Can't resolve bundle for key:<only_b>");
    EXPECT_EQ(logged.back(), "[BundleAsset]:Can't resolve bundle for key:<nowhere>");

    const auto& mixed = *BundleGlobal::AssetsRuntime()[7];
    // Index 7 is h_mixed. Its key list is not made unique: k2 comes once for the plain value and
    // once for the JSON one.
    EXPECT_EQ(mixed.Keys(), (std::vector<std::string>{"k2", "k2", "redirect_config", "k3"}));
    BundleAsset::Pair code;
    EXPECT_TRUE(mixed.TryCodes("k3", code));
    // The pair holds the hash first and the value second; the ordinary lookup above gave just the
    // second.
    EXPECT_EQ(code, (BundleAsset::Pair{"H3", "coded"}));
    // Asking for the JSON value directly reaches the one that the plain value hides in an ordinary
    // lookup.
    EXPECT_TRUE(mixed.TryJsons("k2", value));
    EXPECT_EQ(value, "{\"json\":1}");
}

TEST_F(BundleGlobalTest, TypeLookupChoosesAmongBundlesOfTheKind) {
    std::shared_ptr<BundleAsset> any;
    ASSERT_TRUE(BundleGlobal::ResolveRuntime<BundleAsset>(any));
    // A lookup by type uses the same version rule as one by key: at 1.5 the 1.2 bundle is the
    // highest that fits.
    EXPECT_EQ(any->Name(), "c_v12");
    std::shared_ptr<FirebaseBundle> none;
    EXPECT_FALSE(BundleGlobal::ResolveRuntime<FirebaseBundle>(none));
    EXPECT_EQ(Logged().back(), "[BundleAsset]:Can't resolve bundle for type:<Quorvik.Third.FirebaseBundle>");
}

TEST_F(BundleGlobalTest, WithoutAServiceLookupsAnswerFalseSilently) {
    Vantor::Object::DestroyImmediate(BundleGlobal::Instance()->sceneObject());
    // Counted after the service is gone, so lines written by its removal are not taken for
    // warnings from the lookups.
    const std::size_t before = Logged().size();
    std::string value;
    EXPECT_FALSE(BundleGlobal::ResolveRuntime("k", value));
    EXPECT_TRUE(BundleGlobal::ResolveRuntime().empty());
    EXPECT_EQ(Logged().size(), before);
}

TEST_F(BundleGlobalTest, ImportSequenceYieldsEachWinningBundleOnceInFirstKeyOrder) {
    // The order is that in which the bundles first win a key, not resource order, so c_v12 stands
    // before b_v10_20. A bundle that wins several keys is still listed once.
    EXPECT_EQ(Names(BundleGlobal::ResolveRuntime()), (std::vector<std::string>{"c_v12", "b_v10_20", "h_mixed", "i_progress"}));
}

TEST_F(BundleGlobalTest, LaunchImportsIntoTheSettingsInDebugBuildsWithTheSwitchOnly) {
    GlobalScene::Frames(5);  // launched with the switch off
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    ASSERT_NE(asset, nullptr);
    // Without an import the setting has no runtime value to use, which is the state the later
    // checks start from.
    EXPECT_FALSE(asset->progressConfig.SyncRuntime());

    BundleGlobal* service = BundleGlobal::Instance();
    service->importBundles = true;
    // The switch is on now, so if nothing is reported the release build alone must have stopped
    // the import.
    Running("1.5", "com.other", "LinuxPlayer", false);  // a release build
    std::vector<std::string> reported;
    service->StartCoroutine(service->ImportRoutine(false, [&](const std::string& s) { reported.push_back(s); }));
    GlobalScene::Frames(5);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(asset->progressConfig.SyncRuntime());

    // Forced: every winning bundle, one a frame.
    service->StartCoroutine(service->ImportRoutine(true, [&](const std::string& s) { reported.push_back(s); }));
    // Checked before a frame runs: the first bundle is imported while the coroutine is being
    // started, and the other three follow on later frames.
    EXPECT_EQ(reported, (std::vector<std::string>{"c_v12"}));
    GlobalScene::Frames(5);
    EXPECT_EQ(reported, (std::vector<std::string>{"c_v12", "b_v10_20", "h_mixed", "i_progress"}));
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 64);

    // A debug build with the switch on imports at launch.
    scene.reset();
    // The app becomes a debug build again and the static switch is set before the new scene is
    // made, since both are read during its launch.
    Running("1.5", "com.other", "LinuxPlayer", true);
    GlobalScene::importBundles = true;
    scene = std::make_unique<GlobalScene>();
    GlobalScene::Frames(10);
    // Looked up again because the scene was replaced, and the earlier pointer must not be used
    // with the new one.
    asset = SettingGlobal::As<ProgressSettings>();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 64);
    // The source of the value names the bundle and carries its bundle priority, the same 1001 that
    // the collecting test reads from i_progress.
    EXPECT_EQ(asset->progressConfig.SourcesRuntime().back(), (SettingFetch::Source{"i_progress", 1001, 0}));
    const auto logged = Logged();
    bool fetches = false;
    for (const auto& text : logged) {
        fetches = fetches || text == "[BundleGlobal]:Use fetches:4\n---\nc_v12\nb_v10_20\nh_mixed\ni_progress\n---";
    }
    EXPECT_TRUE(fetches);
    EXPECT_TRUE(BundleGlobal::Instance()->IsLaunch());
}

TEST_F(BundleGlobalTest, BundleDataThatDoesNotReadIsRefused) {
    // Each text is valid JSON with one wrong type or range: a word for a number, 3000000000 above
    // the signed 32-bit limit of 2147483647, an object for a list, a number for a field, and a
    // number for a version string.
    const std::vector<std::string> bad{
        R"({"priority": "high"})",
        R"({"priority": 3000000000})",
        R"({"fields": {"key": "k"}})",
        R"({"fields": [1]})",
        R"({"variant": {"versions": [1.2]}})",
    };
    for (const auto& text : bad) {
        // Bundle and error are new in each round, so a message from the case before can't make
        // this one pass.
        BundleAsset bundle;
        std::string error;
        EXPECT_FALSE(BundleAsset::Read(nlohmann::ordered_json::parse(text), bundle, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace SettingTests
