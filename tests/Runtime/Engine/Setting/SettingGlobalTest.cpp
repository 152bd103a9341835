/*
 * Tests the settings registry from lookup to import. The first frame makes the assets available;
 * SettingGlobal then finds them by class, name or predicate, SettingsValue reads a field through
 * them, and FetchBundles or FetchConfigs offers new values to their fields by code. Calls from
 * another thread take effect only when the main thread drains its queue. The fixture builds a new
 * scene for each test and captures the log, which is how warnings and import results are checked.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Engine/Setting/SettingDev.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace SettingTests {
namespace {

using CodeType = SettingAsset::CodeType;

// Never registered and not among the loaded assets, so reads through it have to fall back to
// defaults.
class AbsentSettings : public SettingAsset {
public:
    SettingValue::Object<Tunable> value;
    SettingValue::Array<Row> rows;
};

// A payload filled from an external object: a number sets its level.
struct Remote : SettingValue, SettingAsset::IImportConfig {
    static constexpr const char* FullTypeName = "Remote";
    int32_t level = 0;
    bool TryParseBuilt(SettingFetch&, const std::any&) override { return false; }
    // Both casts yield null on a mismatch instead of throwing, and both are checked before the
    // import starts, so an unsuitable field or object changes nothing. The object must hold
    // exactly an int32_t; a string is refused.
    bool TryParseRuntime(SettingFetch& fetch, const std::any& obj) override {
        auto* field = dynamic_cast<SettingValue::Object<Remote>*>(&fetch);
        const int32_t* number = std::any_cast<int32_t>(&obj);
        if (field == nullptr || number == nullptr) return false;
        // The import hands over the payload to fill, and the callback's result says whether the
        // filling succeeded. The captured pointer refers into obj, which outlives this call.
        return field->ImportRuntimeConfigAsObject<Remote>([number](Remote& value) {
            value.level = *number;
            return true;
        });
    }
    static void JsonFields(JsonAttribute::Table<Remote>& table) { table.Json("level", &Remote::level); }
};

class RemoteSettings : public SettingAsset {
public:
    SettingValue::Object<Remote> remote;

protected:
    void SettingsMembers(Members& members) override {
        // The name given here becomes the second half of the global code, remote_settings.remote.
        members.emplace_back("remote", &remote);
        SettingAsset::SettingsMembers(members);
    }
};

// Answers the two codes of the one Remote field differently: the local code with a number the
// payload accepts, the global code with a string it rejects.
class Config : public ISettingConfig {
public:
    std::string SourceConfig() const override { return "PelvaneManager"; }
    int32_t PriorityConfig() const override { return 5; }
    bool TryConfigExternal(const std::string& key, std::any& external) const override {
        // The explicit int32_t matters because the payload's any_cast matches the exact stored
        // type.
        if (key == "remote") external = int32_t(12);
        else if (key == "remote_settings.remote") external = std::string("not a number");
        else return false;
        return true;
    }
};

class SettingGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // Each test has its own fixture object, but types are registered per process, so a static
        // initialiser does it on the first SetUp only.
        static const bool once = [] {
            SettingValue::Register<Remote>();
            return SettingAsset::Register<RemoteSettings>("RemoteSettings", "RemoteSettings");
        }();
        (void)once;
        Tunable::mode = SettingType::MemorySync;
        // Created here and not as an initialised member, so that the Remote types are registered
        // before the application scene launches.
        scene = std::make_unique<GlobalScene>();
    }
    // Drops the scene while the log capture and the preferences store still exist.
    void TearDown() override { scene.reset(); }
    std::vector<std::string> Logged() {
        // Lets queued lines reach the capture first. This runs all other work waiting for the main
        // thread too, so a test that checks a pending state must do so before calling this or
        // Count.
        Vantor::MainThread::Drain();
        return capture.Texts();
    }
    // Compares whole lines and counts from the start of the test, so expected numbers grow from
    // one check to the next.
    std::size_t Count(const std::string& line) {
        std::size_t n = 0;
        for (const auto& text : Logged()) n += text == line;
        return n;
    }

    PrefsFile prefs;
    DevCapture capture;
    std::unique_ptr<GlobalScene> scene;
};

TEST_F(SettingGlobalTest, LookupBeforePreLaunchWarnsOnceAndAfterItFindsAndCaches) {
    // No frame has run, so there are no assets to find yet.
    EXPECT_FALSE(SettingGlobal::Is<ProgressSettings>());
    EXPECT_EQ(Count("[SettingGlobal]:Couldn't find settings<ProgressSettings>"), 1u);
    GlobalScene::Frames(1);
    ProgressSettings* found = nullptr;
    ASSERT_TRUE(SettingGlobal::Is(found));
    EXPECT_EQ(found->name(), "ProgressSettings");
    // Two assets of the class: the first in resource order, and then the cache.
    auto notFirst = [](const ProgressSettings& a) { return a.name() != "ProgressSettings"; };
    ProgressSettings* again = nullptr;
    // The predicate rejects the asset that comes back: once a class is cached, the cached asset is
    // returned without asking it.
    ASSERT_TRUE(SettingGlobal::Is<ProgressSettings>(notFirst, again));
    EXPECT_EQ(again, found);
    const auto logged = Logged();
    bool listed = false;
    for (const auto& text : logged) {
        listed = listed || text == "[SettingGlobal]:Use settings:4\n---\nStoreSettings\nRemoteSettings\nProgressSettings\nProgressSettingsCopy\n---";
    }
    EXPECT_TRUE(listed) << ::testing::PrintToString(logged);
}

TEST_F(SettingGlobalTest, PredicateChoosesAmongAssetsOfANameBeforeAnythingIsCached) {
    GlobalScene::Frames(1);
    ProgressSettings* copy = nullptr;
    // The name argument selects by registered name, which both assets share, while name() tells
    // them apart. No lookup has come before, so the predicate is really asked.
    ASSERT_TRUE(SettingGlobal::Is<ProgressSettings>(
        "ProgressSettings", [](const ProgressSettings& a) { return a.name() == "ProgressSettingsCopy"; }, copy));
    // The copy's built level is 300, the first asset's is 3, so the number confirms which one was
    // chosen.
    EXPECT_EQ(copy->progressConfig.ValueBuilt().level, 300);
    StoreSettings* store = SettingGlobal::As<StoreSettings>();
    ASSERT_NE(store, nullptr);
    // The first asset named ProgressSettings is not a StoreSettings: no answer by that name.
    StoreSettings* wrong = nullptr;
    EXPECT_FALSE(SettingGlobal::Is<StoreSettings>("ProgressSettings", wrong));
}

TEST_F(SettingGlobalTest, ReadersOfAnAbsentAssetGiveTheirDefaultAndWarnAtEveryRead) {
    GlobalScene::Frames(1);
    const std::string warning = "[SettingGlobal]:Couldn't find settings<AbsentSettings>";
    // No default is passed, so the reader returns the zero value of the callback's result type.
    EXPECT_EQ(SettingAsset::SettingsValue<AbsentSettings>([](AbsentSettings&) { return 5; }), 0);
    EXPECT_EQ(Count(warning), 2u);  // by class: the name lookup and the type lookup
    EXPECT_EQ(SettingAsset::SettingsValue<AbsentSettings>("AbsentSettings", [](AbsentSettings&) { return 5; }, 7), 7);
    EXPECT_EQ(Count(warning), 3u);  // by name: once
    // The lambda spells out its reference return type; a deduced one would return a copy of the
    // field.
    const Tunable& value = SettingAsset::SettingsValue<AbsentSettings>(
        [](AbsentSettings& a) -> SettingValue::Object<Tunable>& { return a.value; }, CodeType::Local);
    // The same address shows that a missing asset yields the shared default object, so the
    // returned reference does not dangle.
    EXPECT_EQ(&value, &SettingValue::Object<Tunable>::Default());
    const auto& rows = SettingAsset::SettingsValue<AbsentSettings>(
        [](AbsentSettings& a) -> SettingValue::Array<Row>& { return a.rows; }, CodeType::Global);
    EXPECT_TRUE(rows.empty());
    // The three from before plus two for each of the two reads by class: 3 + 2 + 2 = 7.
    EXPECT_EQ(Count(warning), 7u);
    EXPECT_EQ(SettingGlobal::As<AbsentSettings>(), nullptr);
    EXPECT_EQ(Count("[SettingGlobal]:Can't find settings AbsentSettings"), 1u);
}

TEST_F(SettingGlobalTest, ReadersOfAPresentAssetGiveTheEffectiveValue) {
    GlobalScene::Frames(1);
    EXPECT_EQ(SettingAsset::SettingsValue<ProgressSettings>([](ProgressSettings& a) { return a.name(); }),
              "ProgressSettings");
    auto field = [](ProgressSettings& a) -> SettingValue::Object<Tunable>& { return a.progressConfig; };
    // The built level, read before any import; the same call after the bundle returns 11.
    EXPECT_EQ(SettingAsset::SettingsValue<ProgressSettings>(field, CodeType::Local).level, 3);
    SettingGlobal::FetchBundles(std::make_shared<FixedBundle>(
        "FirebaseServer", 1001, std::vector<std::pair<std::string, std::string>>{
                                    {"progress_settings_progress_config_json", "{\"level\":11}"}}));
    EXPECT_EQ(SettingAsset::SettingsValue<ProgressSettings>(field, CodeType::Local).level, 11);
}

TEST_F(SettingGlobalTest, FetchFromAnotherThreadRunsOnTheMainThread) {
    AsyncLaunched async;
    GlobalScene::Frames(1);
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    ASSERT_NE(asset, nullptr);
    auto bundle = std::make_shared<FixedBundle>(
        "FirebaseServer", 1001,
        std::vector<std::pair<std::string, std::string>>{{"progress_settings_progress_config_json", "{\"level\":21}"}});
    // The lambda holds its own shared pointer to the bundle, so the bundle stays alive on the
    // other thread.
    std::thread remote([bundle] { SettingGlobal::FetchBundles(bundle); });
    remote.join();
    ASSERT_TRUE(AsyncLaunched::Relayed());
    // The thread has been joined and the call was relayed, yet the field is unchanged: only Drain
    // applies the bundle.
    EXPECT_FALSE(asset->progressConfig.SyncRuntime());
    Vantor::MainThread::Drain();
    EXPECT_TRUE(asset->progressConfig.SyncRuntime());
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 21);
}

TEST_F(SettingGlobalTest, FetchWithoutARegistryIsLost) {
    GlobalScene::Frames(1);
    // Fetched while the registry still exists, because afterwards no lookup would return it; the
    // asset itself is still read after the registry is destroyed.
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    Vantor::Object::DestroyImmediate(SettingGlobal::Instance()->sceneObject());
    SettingGlobal::FetchBundles(std::make_shared<FixedBundle>(
        "B", 1, std::vector<std::pair<std::string, std::string>>{{"progress_settings_progress_config_json", "{}"}}));
    EXPECT_FALSE(asset->progressConfig.SyncRuntime());
    EXPECT_FALSE(SettingGlobal::Is<ProgressSettings>());
}

TEST_F(SettingGlobalTest, ConfigurationImportHandsTheExternalObjectToThePayload) {
    GlobalScene::Frames(1);
    RemoteSettings* remote = SettingGlobal::As<RemoteSettings>();
    ASSERT_NE(remote, nullptr);
    SettingGlobal::FetchConfigs(std::make_shared<Config>());
    // The local code's 12 is in effect even though the global code was tried after it and failed.
    EXPECT_EQ(remote->SettingsValue(remote->remote).level, 12);
    // The global code's object is not a number: the parse fails, warns, and changes nothing.
    const auto logged = Logged();
    // Keeps the index of the last line but one from wrapping around on a short log.
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[logged.size() - 2],
              "[RemoteSettings]:<IMPORT><PelvaneManager(5)>=runtime-config-external-object=<remote>:<remote>+<remote_settings>");
    EXPECT_EQ(logged.back(),
              "[RemoteSettings]:<ISSUE><PelvaneManager(5)>=runtime-config-external-object=<remote_settings.remote>:"
              "<remote_settings.remote>+<remote_settings>");
}

TEST_F(SettingGlobalTest, DeveloperWrapperPushesTheEditedPayloadWithItsCallSite) {
    GlobalScene::Frames(1);
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    const Tunable& value = asset->SettingsValue(asset->progressConfig);
    // The reader's reference is const; the wrapper hands the callback a payload it can edit and a
    // push function that records the edit. The given name and line are joined with a colon into
    // the source name.
    SettingDev<>::ExtDev(value).Value(
        [](Tunable& payload, const std::function<void(Tunable*)>& push) {
            payload.level = 99;
            push(&payload);
        },
        "Dev_OnDebug", 396);
    EXPECT_EQ(asset->progressConfig.SourcesRuntime().back().name, "Dev_OnDebug:396");
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 99);
    // Without a name the caller's own function and line are the source.
    const int line = __LINE__ + 1;
    SettingDev<>::ExtDev(value).Value([](Tunable& payload, const std::function<void(Tunable*)>& push) { push(&payload); });
    EXPECT_EQ(asset->progressConfig.SourcesRuntime().back().name, "TestBody:" + std::to_string(line));
}

}  // namespace
}  // namespace SettingTests
