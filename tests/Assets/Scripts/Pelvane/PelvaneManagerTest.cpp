/*
 * Runs the game's publisher manager headlessly against two local servers, one answering as the
 * game server and one serving the link files. A test sets the replies with Answer(), starts
 * everything with Boot() and steps frames with WaitFetched() until the init answer has been
 * applied. It then checks settings, level lists, requests, stored prefs and log lines. Shutdown()
 * followed by another Boot() acts as an app restart, since files and prefs stay in place between
 * them. Later fixtures and helpers reuse this set-up for the analytics events and the developer
 * page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneLinkCache.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Pelvane/Core/MemoryPlugin.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "tests/Assets/Scripts/ScriptedAdjust.h"
#include "tests/Pelvane/PelvaneFixture.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace {

using namespace Quorvik::Engine;
using Quorvik::Third::PelvaneLinkCache;

// Reads the whole file as bytes, because several fixtures are archives. A missing file gives an
// empty string and no error, so a wrong name shows up only as a failing test.
std::string Fixture(const std::string& name) {
    std::ifstream stream(std::string(TREVALO_FIXTURES) + "/pelvane/links/" + name, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Every publisher setting name with a value of its kind.
const char* AllSettings = R"({
  "decor_configurations_enabled": true, "background_type": "NEW",
  "double_reward_per_victory": 2, "double_reward_start_level": 4,
  "inter_background_time": 30, "inter_per_time": 60, "inter_start_level": 5, "inter_2_per_inter": 2,
  "inter_2_start_level": 9, "inter_before_victory": true, "inter_after_victory": false, "multiple_adunits": true,
  "double_interstitial_instead_of_reward": 11,
  "progress_ftue": 3, "new_mechanic_preview": true, "speed_boost_duration": 45,
  "ads_popup_defeat_pedestrian": true, "ads_popup_defeat_lives": false, "ads_popup_defeat_moves": true,
  "ads_popup_defeat_gastruck": false,
  "ads_reward_moves": 5, "ads_bonus_moves_cost_type": "Coins", "ads_bonus_moves_cost_value": 100,
  "ads_bonus_pedestrian_cost_type": "Tickets", "ads_bonus_pedestrian_cost_value": 2,
  "gastruck_lose_screen_cost_type": "Gems", "gastruck_lose_screen_cost_value": 7,
  "hearts_lose_screen_cost_type": "Coins", "hearts_lose_screen_cost_value": 300,
  "quick_start_pack": true, "speed_up_pack": true, "nitro_on_pack": false, "turbo_boost_pack": true,
  "supersonic_pack": false, "light_speed_pack": true, "luxury_cars_store": true, "luxury_cars_store_discount": false,
  "tv_starter_offer_discounted": true, "tv_lose_screen_offer": false,
  "quick_start_pack_noads_timer": 60, "speed_up_pack_noads_timer": 61, "nitro_on_pack_noads_timer": 62,
  "turbo_boost_pack_noads_timer": 63, "supersonic_pack_noads_timer": 64, "light_speed_pack_noads_timer": 65,
  "lose_screen_offer_noads_timer": 66,
  "lose_screen_retry_delay": 3,
  "lose_screen_revive": {"coins": {"coins_value": 90, "restored_lives": 1, "restored_moves": 5},
                         "tickets": {"tickets_value": 2, "restored_lives": 2, "restored_moves": 10}},
  "postbid": {"enabled": true, "coefficient": 1.0, "consecutive_show_limit": 3, "rewarded_default_bidfloor": 0.25},
  "early_inter_stages": "[{\"price_floor\": 0.5, \"max_level\": 10}, 7]",
  "audio_ads": {"enabled": true, "starts_at_level": 8},
  "privacy_policy_update": {"StartDate": "2026-01-01T00:00:00+02:00", "EndDate": "2026-02-01T00:00:00Z"}
})";

using GameTests::ScriptedAdjust;

// Curl, with a record of how many body bytes each exchange took in.
class CountingTransport : public Vantor::WebTransport {
public:
    // The exchange is copied into the list before the original is moved on to curl. The shared
    // pointer keeps it alive, so its byte count can still be read after the transfer has ended.
    // The lock is released before curl is called.
    void Start(std::shared_ptr<Vantor::WebExchange> exchange) override {
        {
            std::lock_guard guard(lock);
            exchanges.push_back(exchange);
        }
        inner->Start(std::move(exchange));
    }
    // Takes the largest count among the exchanges for this exact URL, so repeated attempts are not
    // added up: attempts of 5 and 8 bytes give 8. A URL that was never requested gives 0.
    uint64_t Received(const std::string& url) const {
        std::lock_guard guard(lock);
        uint64_t most = 0;
        for (const auto& exchange : exchanges)
            if (exchange->url == url) most = std::max(most, exchange->Received());
        return most;
    }

private:
    std::shared_ptr<Vantor::CurlWebTransport> inner = std::make_shared<Vantor::CurlWebTransport>();
    mutable std::mutex lock;
    std::vector<std::shared_ptr<Vantor::WebExchange>> exchanges;
};

// The game scene with the game's publisher manager, over the SDK started against a local game
// server and a second local server that serves the link files.
class PelvaneManagerTest : public Pelvane::Tests::ServerFixture {
protected:
    // The file server is created once for the suite and shared by its tests. SetUp() resets it, so
    // replies and hit counts start anew for each test, though not for a restart inside one test.
    static void SetUpTestSuite() {
        ServerFixture::SetUpTestSuite();
        files = new LocalServer();
    }
    static void TearDownTestSuite() {
        delete files;
        files = nullptr;
        ServerFixture::TearDownTestSuite();
    }

    // The base SetUp() comes first, because the lines below already use its root folder and its
    // server.
    void SetUp() override {
        ServerFixture::SetUp();
        capture = std::make_unique<DevCapture>();
        files->Reset();
        // Tests overwrite or delete files under Resources, so they work on a copy in the test's
        // root and leave the fixtures alone.
        std::filesystem::copy(std::string(TREVALO_FIXTURES) + "/pelvane/Resources", Root() / "Resources",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Written at run time because the server's address is not known before. Production and
        // staging both point at the same local server, so requests arrive there whichever
        // environment a test selects.
        std::ofstream(Root() / "Resources" / "GameServerConfig.json")
            << R"({"$type": "GameServerConfig", "appId": "0F8FAD5B-D9CB-469F-A165-70867728950E",)"
            << R"( "productionEnvironment": {"ServerUrl": ")" << server.Base() << R"("},)"
            << R"( "stagingEnvironment": {"ServerUrl": ")" << server.Base() << R"("}})";
        // A server.Reset() in the middle of a test drops this reply, which is why the restarting
        // tests set it again.
        server.Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
        for (const char* name : {"level_source.json", "level_order.zip", "monthly.ZIP", "hard.json", "other_a.json",
                                 "other_b.json", "truncated.zip", "bomb.zip", "page.html", "empty_levels.json",
                                 "hard_basic_only.json", "text_only.zip", "empty.zip"})
            files->Set(std::string("/") + name, {200, Fixture(name)});
        files->Set("/silent.json", {200, "", 0, true});
        fetched = 0;
        // The event is static and the callback holds this fixture, so the handle is kept for
        // TearDown() to unsubscribe with.
        handle = ::PelvaneManager::OnInitCallFetchedAdd([this] { ++fetched; });
    }
    void TearDown() override {
        ::PelvaneManager::OnInitCallFetchedRemove(handle);
        Shutdown();
        capture.reset();
        ServerFixture::TearDown();
    }

    std::string Url(const std::string& name) const { return files->Base() + "/" + name; }
    std::string Links(const std::vector<std::pair<std::string, std::string>>& links) const {
        std::string text = "{";
        for (const auto& [key, name] : links) {
            if (text.size() > 1) text += ",";
            text += "\"" + key + "\": {\"url\": \"" + Url(name) + "\"}";
        }
        return text + "}";
    }
    // Both arguments are pasted in as raw JSON, so each must be a complete value, "{}" at the
    // least. The same body is set for the first-install call and the ordinary init call, so a test
    // need not know which of them the SDK makes.
    void Answer(const std::string& settings, const std::string& configs) {
        const std::string body = R"({"token": "tok-1", "account": {"public_id": "acc-1"}, "settings": )" + settings +
                                 R"(, "configs": )" + configs + "}";
        server.Set("/api/v4/install_init", {200, body});
        server.Set("/api/v4/init", {200, body});
    }
    // Four level-list keys and two others. The counts in the tests rest on this mix: six links are
    // downloaded and cached, but just the four level lists stay in PelvaneLinks().
    static std::vector<std::pair<std::string, std::string>> SixLinks() {
        return {{"level_source_config", "level_source.json"}, {"level_order_config", "level_order.zip"},
                {"monthly_level_order", "monthly.ZIP"},       {"hard_level_order", "hard.json"},
                {"other_a_config", "other_a.json"},           {"other_b_config", "other_b.json"}};
    }

    // The global scene over the fixture index, then the game scene with the launcher.
    void Boot(bool withAdjust = false) {
        // Boot() runs twice in the restart tests, so these registrations are repeated within one
        // process.
        GameSettings::RegisterTypes();
        MoneyTypeExtension::Currencies();
        SettingGlobal::RegisterTypes();
        BundleGlobal::RegisterTypes();
        App::AppScene::RegisterTypes();
        App::SetInfo(App::AppInfo(App::Platform()));
        // Async work is tied to the token of exit, which Shutdown() cancels. That is why
        // Shutdown() also has to leave a new source behind for the next Boot().
        Async::Launch(App::Platform(), exit.Token());
        AsyncGlobal::Reset();
        // Clears the tracking state, so a test that wants a tracking identifier must set it after
        // Boot(), not before.
        TrackNative::Reset();
        TrackNative::ExternalConsent(true);
        Vantor::Resources::UnloadAll();
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        Vantor::Templates::Register("Globals/BundleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("BundleGlobal");
            object->AddComponent<BundleGlobal>();
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
        Vantor::Player::Step(3);
        // The builder stays registered and runs again whenever "Game" is loaded, which the
        // second-scene-start case relies on. withAdjust is captured by value because Boot() has
        // returned by then.
        Vantor::SceneManager::Register("Game", 1, [withAdjust](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            if (withAdjust) Vantor::SceneObject::Create("Adjust", parent->transform())->AddComponent<ScriptedAdjust>();
            Vantor::SceneObject::Create("PelvaneManager", parent->transform())->AddComponent<::PelvaneManager>();
        });
        Vantor::SceneManager::LoadScene("Game");
        // ASSERT needs a function returning void, so Boot() reports a failure through the test
        // framework and not through a result.
        ASSERT_TRUE(StepUntil([] { return GameLauncher::Manager<::PelvaneManager>() != nullptr; }, 10));
    }
    // Ends the app as far as the process allows, yet keeps files and prefs, so a following Boot()
    // finds what an earlier run stored. Cancelling comes first, then the player is reset and the
    // main thread's queue drained, and only then are the scene and database dropped. It also runs
    // where nothing was booted, at the start of the first StartUpSteps case.
    void Shutdown() {
        exit.Cancel();
        Vantor::Player::Reset();
        Vantor::MainThread::Drain();
        Async::Reset();
        AsyncGlobal::Reset();
        TrackNative::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        ResetStatics();
        // A cancelled source stays cancelled, so the next Boot() needs a new one.
        exit = Vantor::CancellationTokenSource();
    }
    static ::PelvaneManager* Manager() { return GameLauncher::Manager<::PelvaneManager>(); }
    // Frames of a tenth of a second, each given a little wall time for the servers and workers.
    bool Wait(const std::function<bool()>& done, double wallSeconds = 20) {
        // The limit is real time, while the frames advance a virtual clock. With 0.1 virtual
        // seconds per frame and at least a millisecond of sleep, one real second covers up to
        // about 100 virtual ones, so the game's own timeouts run out long before this limit.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        auto* clock = Vantor::Player::virtualClock();
        clock->SetFrameSeconds(0.1);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tests step single frames and short spans after a wait, so the ordinary frame length is
        // put back. The condition is then asked once more for the result, so it must give the same
        // answer when it is called repeatedly.
        clock->SetFrameSeconds(1.0 / 60.0);
        return done();
    }
    // Asks for both the event and the manager's own flag. The fetched counter is not cleared by
    // Shutdown(), so a restarting test sets it to 0 itself, or the first run's event would already
    // satisfy the count.
    bool WaitFetched(int count = 1) {
        return Wait([this, count] { return fetched >= count && Manager() && Manager()->IsInitCallFetched(); });
    }
    template <typename T>
    static T* Asset() {
        T* asset = nullptr;
        SettingGlobal::Is<T>(asset);
        return asset;
    }
    // Returns the manager's JSON for one setting, or an empty string if the manager writes
    // nothing. It uses the manager without a null check, so call it after Boot().
    std::string Setting(const std::string& name) {
        std::string json;
        Manager()->TryBundleJson(name, json);
        return json;
    }

    static inline LocalServer* files = nullptr;
    std::unique_ptr<DevCapture> capture;
    Vantor::CancellationTokenSource exit;
    int fetched = 0;
    Vantor::EventHandle handle;
};

// The full path with every setting and six links: the publisher's flat names are turned into the
// game's grouped settings, and the downloaded level lists replace the built-in ones.
TEST_F(PelvaneManagerTest, AHeadlessBootAppliesEverySettingAndKeepsTheFourLevelLists) {
    Answer(AllSettings, Links(SixLinks()));
    Boot();
    ASSERT_TRUE(WaitFetched());
    // Gives a second event the time to appear before the count is checked, and the cache's
    // asynchronous save the time to log its line.
    StepFor(0.5);
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(AnyLineHas("Third in mode<"));
    EXPECT_TRUE(AnyLineHas("\"enableSdk\":true") && AnyLineHas(">>"));
    ::PelvaneManager* manager = Manager();
    // One higher than in the failed-init test, where no answer was received and the priority is
    // 2002.
    EXPECT_EQ(manager->PriorityBundle(), 2003);
    EXPECT_EQ(manager->SourceBundle(), "PelvaneManager");
    EXPECT_EQ(Setting("decor_config"), R"({"enable":true,"backgroundType":1})");
    EXPECT_EQ(Setting("lose_screen_config"), R"({"retryDelay":3})");
    // Cost types arrive as names and leave as numbers: "Coins" becomes 1 and "Tickets" becomes 2.
    // For the gas truck only the value 7 appears in the result, with no entry for its type "Gems".
    EXPECT_EQ(Setting("pelvane_ads_settings_setup"),
              R"({"bonusMovesDefeat":5,"bonusMovesCostType":1,"bonusMovesCostValue":100,"bonusPedestrianCostType":2,)"
              R"("bonusPedestrianCostValue":2,"bonusGasTruckCostValue":7,"bonusLivesCostType":1,"bonusLivesCostValue":300})");
    EXPECT_EQ(Setting("lose_screen_revive_config"),
              R"({"coinsValue":90,"coinsRestoredLives":1,"coinsRestoredMoves":5,"ticketsValue":2,)"
              R"("ticketsRestoredLives":2,"ticketsRestoredMoves":10})");
    EXPECT_EQ(Setting("postbid_config"),
              R"({"Enabled":true,"PostbidCoefficient":1,"ConsecutiveShowLimit":3,)"
              R"("DefaultRewardedPriceFloor":{"hasValue":true,"value":0.25}})");
    // The stages arrive as a string that itself holds JSON. Its second element, the bare number 7,
    // is not an object and is dropped, while the first stage stays.
    EXPECT_EQ(Setting("early_inters_config"),
              R"({"activationLevel":5,"stages":[{"PriceFloor":0.5,"MaxLevel":10}]})");
    EXPECT_EQ(Setting("audio_ads_config"), R"({"enabled":true,"startLevel":8})");
    EXPECT_EQ(ProgressSettings::ValueLoseScreenConfig().retryDelay, 3);
    QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow::RemoteConfig policy;
    EXPECT_TRUE(manager->TryGetPrivacyPolicyUpdateConfig(policy));
    // The two dates are written with different offsets. The start, midnight at +02:00, is 22:00
    // UTC on the day before.
    EXPECT_LT(policy.StartDate, policy.EndDate);

    // The level lists came from the served files.
    const auto& progress = ProgressSettings::ValueProgressLevel();
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress[1].builder, (std::vector<std::string>{"srv_b", "srv_a"}));
    EXPECT_EQ(BuilderSettings::ValuePresets().size(), 2u);
    // Only the level-list keys are kept; the other two were downloaded all the same.
    std::vector<std::string> kept;
    for (const auto& [key, link] : manager->PelvaneLinks()) kept.push_back(key);
    EXPECT_EQ(kept, (std::vector<std::string>{"hard_level_order", "level_order_config", "level_source_config",
                                              "monthly_level_order"}));
    EXPECT_EQ(files->Hits("/other_a.json"), 1);
    EXPECT_EQ(files->Hits("/other_b.json"), 1);
    EXPECT_TRUE(AnyLineHas("Found JSON file in ZIP: order/levels.JSON"));
    EXPECT_TRUE(AnyLineHas("Saved 6 cached items (async)"));
    // Once the answer is applied, a new wait is already complete and needs no further frame.
    EXPECT_TRUE(manager->WaitInitCallFetchAsync().IsCompletedSuccessfully());
}

// Two starts with the same links. The second should take the four level lists from the cache file
// and download only the two links that are not kept.
TEST_F(PelvaneManagerTest, ARestartWithTheCacheSkipsTheKeptLinksAndFetchesTheOthers) {
    Answer("{}", Links(SixLinks()));
    Boot();
    ASSERT_TRUE(WaitFetched());
    // The cache is written asynchronously after the event. Shutting down before this line appears
    // could leave the second start without a file to load.
    ASSERT_TRUE(Wait([this] { return AnyLineHas("Saved 6 cached items"); }));
    Shutdown();
    {
        // Log lines may be added from other threads, so the list is cleared under its lock.
        // Without the clearing, the line counts below would mix both starts.
        std::lock_guard guard(linesLock);
        lines.clear();
    }
    server.Reset();
    server.Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
    Answer("{}", Links(SixLinks()));
    fetched = 0;
    Boot();
    ASSERT_TRUE(WaitFetched());
    StepFor(0.5);
    const auto all = Lines();
    // Both begin at the size of the list, meaning not found, and min() then keeps the first
    // matching index. A missing "Loaded" line therefore fails the comparison, since no index is
    // below itself or beyond the end.
    size_t loaded = all.size(), answered = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].text.find("Loaded 6 cached items") != std::string::npos) loaded = std::min(loaded, i);
        if (all[i].text.find("Initialize complete:<") != std::string::npos) answered = std::min(answered, i);
    }
    EXPECT_LT(loaded, answered);
    EXPECT_EQ(Count("Skip download (same URL in runtime)"), 4);
    // The file server was not reset, so its hits cover both starts: 1 means downloaded in the
    // first start only, 2 means downloaded in both.
    EXPECT_EQ(files->Hits("/level_source.json"), 1);
    EXPECT_EQ(files->Hits("/level_order.zip"), 1);
    EXPECT_EQ(files->Hits("/other_a.json"), 2);
    EXPECT_EQ(files->Hits("/other_b.json"), 2);
    // The ten levels are back although their files were not requested again, so they come from the
    // cached texts.
    EXPECT_EQ(ProgressSettings::ValueProgressLevel().size(), 10u);
}

TEST_F(PelvaneManagerTest, ACacheOfAnotherBuildIsDeletedNamingBothVersions) {
    // Planted before Boot(), so the manager finds a cache whose build version differs from the
    // running one. The temporary stream closes at the end of the statement, so the file is
    // complete by then.
    std::ofstream(Root() / "persistent" / PelvaneLinkCache::FILE_NAME)
        << R"x({"buildVersion":"0.0.1 (1)","items":[{"key":"level_order_config","url":"x","content":"{}"}]})x";
    Answer("{}", "{}");
    Boot();
    ASSERT_TRUE(WaitFetched());
    EXPECT_TRUE(AnyLineHas("App version changed from 0.0.1 (1) to " + PelvaneLinkCache::BuildVersion() +
                           ". Deleting cache"));
    EXPECT_TRUE(AnyLineHas("Links have been deleted"));
}

// Five links fail in five ways: a web page instead of JSON, a cut-off archive, an archive entry
// that is too large, a silent server and a text that is no address. The init as a whole must still
// finish and raise its event once.
TEST_F(PelvaneManagerTest, BrokenOrSilentLinksChangeNoListAndTheEventStillComes) {
    // The coefficient is written as 1 without a point and is therefore rejected. The full settings
    // text above writes 1.0, which is accepted.
    Answer(R"({"postbid": {"coefficient": 1}})",
           Links({{"level_source_config", "page.html"}, {"level_order_config", "truncated.zip"},
                  {"hard_level_order", "bomb.zip"}, {"monthly_level_order", "silent.json"},
                  {"other_config", "not a url"}}));
    Boot();
    // Read between Boot() and the wait for the answer, so these are the sizes of the built-in
    // lists.
    const auto presets = BuilderSettings::ValuePresets().size();
    const auto progress = ProgressSettings::ValueProgressLevel().size();
    ASSERT_TRUE(WaitFetched());
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(BuilderSettings::ValuePresets().size(), presets);
    EXPECT_EQ(ProgressSettings::ValueProgressLevel().size(), progress);
    EXPECT_TRUE(AnyLineHas("Failed to extract ZIP"));
    EXPECT_TRUE(AnyLineHas("Archive entry too large"));
    EXPECT_TRUE(AnyLineHas("Link file download failed"));
    // The wrong kind is left out by itself; the settings step still finished.
    EXPECT_EQ(Setting("postbid_config"), "{}");
    EXPECT_TRUE(AnyLineHas("Setting <postbid.coefficient> is not a number with a point, left out"));
    // Only the page's text was kept; the failed links are fetched again next time.
    EXPECT_EQ(Manager()->PelvaneLinks().count("level_order_config"), 0u);
    EXPECT_EQ(Manager()->PelvaneLinks().count("monthly_level_order"), 0u);
}

// Two archives without JSON. The one that yields no text is dropped, while for the other the first
// file, notes.txt, is used, so the cache ends up with exactly one item.
TEST_F(PelvaneManagerTest, AnEmptyTextIsNeitherKeptNorCached) {
    Answer("{}", Links({{"level_order_config", "empty.zip"}, {"hard_level_order", "text_only.zip"}}));
    Boot();
    ASSERT_TRUE(WaitFetched());
    StepFor(0.5);
    EXPECT_EQ(Manager()->PelvaneLinks().count("level_order_config"), 0u);
    EXPECT_TRUE(AnyLineHas("Empty content: level_order_config"));
    EXPECT_TRUE(AnyLineHas("No JSON found in ZIP, using first file: notes.txt"));
    EXPECT_EQ(Manager()->LinkCache()->Count(), 1);
}

// A server's link to a local file is not read: nothing of it reaches the settings or the cache,
// and the answer is still reported as applied.
TEST_F(PelvaneManagerTest, ALinkToALocalFileIsRefused) {
    const std::string local = std::string("file://") + TREVALO_FIXTURES + "/pelvane/links/level_order.zip";
    Answer("{}", R"({"level_order_config": {"url": ")" + local + R"("}})");
    Boot();
    // A copy, not a reference, so that it keeps the built-in list even if the settings behind it
    // change. The comparison below would otherwise compare the list with itself.
    const auto before = ProgressSettings::ValueProgressLevel();
    ASSERT_TRUE(WaitFetched());
    StepFor(0.5);
    EXPECT_EQ(fetched, 1);
    const auto& after = ProgressSettings::ValueProgressLevel();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].builder, before[i].builder) << i;
    EXPECT_TRUE(AnyLineHas("[ZIP Extraction] Source: level_order_config. Link is not a web address: " + local));
    EXPECT_EQ(Manager()->PelvaneLinks().count("level_order_config"), 0u);
    EXPECT_EQ(Manager()->LinkCache()->Count(), 0);
    // With nothing to store, the cache file is not even created.
    EXPECT_FALSE(std::filesystem::exists(Root() / "persistent" / PelvaneLinkCache::FILE_NAME));
}

// The bound on a link body holds while it is read: with or without a declared length, the
// transfer stops near the bound instead of taking the whole body first.
TEST_F(PelvaneManagerTest, ALinkBodyOverTheBoundIsRefusedWhileItIsRead) {
    // 40 MiB of spaces. Each transfer must stop below 33 MiB, so at least 7 MiB of the body are
    // never taken in.
    const std::string huge(40u << 20, ' ');
    files->Set("/sized.json", {200, huge});
    // The same body sent without a declared length, so the bound has to be noticed by counting
    // what arrives.
    files->Set("/unsized.json", {200, huge, 0, false, true});
    auto counting = std::make_shared<CountingTransport>();
    // Installed before Boot(), so the link downloads go through the counter.
    Vantor::WebTransport::Set(counting);
    Answer("{}", Links({{"level_order_config", "sized.json"}, {"hard_level_order", "unsized.json"}}));
    Boot();
    ASSERT_TRUE(WaitFetched());
    EXPECT_EQ(Count("Link file too large"), 2);
    // The log line alone would also appear if the whole body were read first and then refused; the
    // byte count rules that out.
    for (const char* name : {"sized.json", "unsized.json"}) EXPECT_LT(counting->Received(Url(name)), 33u << 20) << name;
    EXPECT_EQ(Manager()->PelvaneLinks().count("level_order_config"), 0u);
    EXPECT_EQ(Manager()->PelvaneLinks().count("hard_level_order"), 0u);
}

// The game's attribution step waits for the Adjust id and hands it to the game server once: a
// forced re-init carries it, it is kept, and a later start with the same id forces nothing.
TEST_F(PelvaneManagerTest, TheAdjustIdReachesTheInitOnceAndIsKept) {
    Answer("{}", "{}");
    Boot(true);
    ASSERT_TRUE(WaitFetched());
    ASSERT_TRUE(Wait([this] { return AnyLineHas("Wait <AdjustManager>"); }));
    // The init answer is already applied here. The attribution step goes on waiting by itself, and
    // a second without an id must force nothing.
    StepFor(1);
    EXPECT_FALSE(AnyLineHas("Complete <AdjustManager>"));
    EXPECT_FALSE(AnyLineHas("Reinit with key<"));
    auto* adjust = GameLauncher::Manager<Quorvik::Third::AdjustManager>();
    ASSERT_NE(adjust, nullptr);
    adjust->adjustIdentifier = "adj-1";
    // Counts the init requests that carry adj-1. Parsing does not throw on a bad body but gives a
    // value that is no object, which the condition skips. First-install requests are left out on
    // purpose, since a forced re-init uses the ordinary path.
    auto carried = [this] {
        int count = 0;
        for (const auto& request : server.Requests()) {
            const auto body = Pelvane::JSON::Json::parse(request.body, nullptr, false);
            if (request.path == "/api/v4/init" && body.is_object() && body.contains("custom_attributes") &&
                body["custom_attributes"].is_object() && body["custom_attributes"].value("adjust_id", "") == "adj-1")
                ++count;
        }
        return count;
    };
    ASSERT_TRUE(Wait([&] { return carried() > 0; }));
    EXPECT_TRUE(AnyLineHas("Complete <AdjustManager>"));
    EXPECT_TRUE(AnyLineHas("Authorization use adjustId<adj-1>"));
    EXPECT_EQ(Count("Reinit with key<adjust_id> id<adj-1>"), 1);
    EXPECT_EQ(Count("Force reinit"), 1);
    // Key and id are stored together, so the next start can send them before the attribution
    // service has answered.
    const std::string stored = Vantor::Prefs::GetString("manager.pelvane.attribute");
    EXPECT_NE(stored.find("adjust_id"), std::string::npos) << stored;
    EXPECT_NE(stored.find("adj-1"), std::string::npos) << stored;

    // The next start sends the kept pair with its first init and forces no re-init.
    Shutdown();
    // Clears the recorded requests, so carried() below counts the second start alone.
    server.Reset();
    server.Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
    Answer("{}", "{}");
    fetched = 0;
    Boot(true);
    GameLauncher::Manager<Quorvik::Third::AdjustManager>()->adjustIdentifier = "adj-1";
    ASSERT_TRUE(WaitFetched());
    // The log was not cleared, so its counts cover both starts: this line must be there twice.
    ASSERT_TRUE(Wait([this] { return Count("Complete <ConfigAttribution>") == 2; }));
    StepFor(1);
    ASSERT_FALSE(server.Requests().empty());
    // One request of the second start carries the id, and the two log counts below are still 1, so
    // that start sent the kept pair without forcing a re-init.
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(Count("Reinit with key<"), 1);
    EXPECT_EQ(Count("Force reinit"), 1);
}

// The start-up steps before and around SDK.Init, each from a fresh install over the local
// servers: the stored attribute, the identifier refresh, the build's level and environment, and
// a second scene start in one process.
TEST_F(PelvaneManagerTest, StartUpSteps) {
    using Quorvik::Third::PelvaneConst;
    // Works on the same prefs key as the manager, so the cases can plant a stored attribute and
    // see whether it was removed.
    auto attribute = PrefsValue<>::Object<PelvaneConst::TrackType>("manager.pelvane.attribute");
    // The first init request's custom attributes.
    auto firstAttributes = [this] {
        for (const auto& request : server.Requests()) {
            // Only the first init request counts, whatever follows. A later forced re-init could
            // carry the attribute too and would hide that the first one lacked it. With no init
            // request or no attributes the result is an empty JSON value.
            if (request.path != "/api/v4/install_init" && request.path != "/api/v4/init") continue;
            const auto body = Pelvane::JSON::Json::parse(request.body, nullptr, false);
            return body.is_object() && body.contains("custom_attributes") ? body["custom_attributes"]
                                                                           : Pelvane::JSON::Json();
        }
        return Pelvane::JSON::Json();
    };
    // Lets the native layer report an authorized device with an identifier. It returns false if
    // the native manager is of another kind. Boot() resets this state, so it has to be called
    // after each Boot().
    auto tracking = [] {
        auto sharp = std::dynamic_pointer_cast<TrackNative::SharpManager>(TrackNative::NativeManager());
        if (!sharp) return false;
        sharp->track = TrackNative::TrackStatus::Authorized;
        sharp->identifier = "gaid-1";
        return true;
    };
    // The two platforms differ in their third flag only, which is what separates the debug cases
    // from the release case.
    const App::AppPlatform debug(true, false, true, false);
    const App::AppPlatform release(true, false, false, false);
    // One start-up scenario. before runs on emptied prefs and may plant values or change the
    // platform; after makes the checks and may even shut down and boot again. Both hold references
    // to the locals above and must not outlive this test.
    struct Case {
        const char* name;
        std::function<void()> before;  // ahead of the boot
        std::function<void()> after;   // once the first answer is applied
    };
    const Case cases[] = {
        {"a blank stored attribute is deleted", [&] { attribute.Value({"adjust_id", " "}); },
         [&] {
             // The stored id is a single space, which counts as blank: the whole entry is removed,
             // not just its text.
             EXPECT_FALSE(attribute.Has());
             const auto sent = firstAttributes();
             // Passes if no attributes were sent at all, or if they were sent without adjust_id.
             EXPECT_TRUE(!sent.is_object() || !sent.contains("adjust_id")) << sent.dump();
         }},
        {"a stored attribute reaches the first init", [&] { attribute.Value({"adjust_id", "adj-0"}); },
         [&] {
             const auto sent = firstAttributes();
             ASSERT_TRUE(sent.is_object()) << sent.dump();
             EXPECT_EQ(sent.value("adjust_id", ""), "adj-0");
         }},
        {"the identifier refresh runs once per install", [] {},
         [&] {
             ASSERT_TRUE(Wait([this] { return AnyLineHas("Complete ThirdManagerExtra"); }));
             EXPECT_EQ(Count("Reinit with idfa/gaid<gaid-1>"), 1);
             // This pref remembers that the refresh was done. It survives the Shutdown() below.
             EXPECT_TRUE(Vantor::Prefs::GetInt("manager.pelvane.advertise", 0) != 0);
             Shutdown();
             Boot();
             // Needed again because the second Boot() has reset the tracking state.
             ASSERT_TRUE(tracking());
             ASSERT_TRUE(Wait([this] { return Count("Complete ThirdManagerExtra") == 2; }));
             // Both starts authorize with the identifier, but only the first one forces a re-init.
             EXPECT_EQ(Count("Authorization with idfa/gaid<gaid-1>"), 2);
             EXPECT_EQ(Count("Reinit with idfa/gaid<gaid-1>"), 1);
         }},
        {"a release build logs errors only and the production server", [&] { App::SetPlatform(release); },
         [&] {
             EXPECT_TRUE(AnyLineHas("Activate in level<Error>"));
             // The default of -1 tells a missing entry apart from a stored 0. Here production is
             // stored as 0, and in the debug case staging is stored as 1.
             EXPECT_EQ(Vantor::Prefs::GetInt("PVS_GameServer_EnvironmentOverride", -1), 0);
         }},
        {"a debug build logs everything and the staging server", [&] { App::SetPlatform(debug); },
         [&] {
             EXPECT_TRUE(AnyLineHas("Activate in level<Verbose>"));
             EXPECT_EQ(Vantor::Prefs::GetInt("PVS_GameServer_EnvironmentOverride", -1), 1);
         }},
        {"a second scene start skips SDK.Init", [&] { App::SetPlatform(debug); },
         [&] {
             ASSERT_EQ(Count("Complete ThirdManagerInit"), 1);
             // Loads the scene again without Shutdown(), so the SDK remains initialized while a
             // new manager starts up.
             Vantor::SceneManager::LoadScene("Game");
             ASSERT_TRUE(Wait([this] { return Count("Activate in level<") == 2; }));
             int frames = 0;
             // Counts the frames from the second activation to the end of its init step. One frame
             // at most means that it did not wait for the server again.
             while (Count("Complete ThirdManagerInit") < 2 && frames < 10) {
                 Vantor::Player::Step(1);
                 ++frames;
             }
             EXPECT_EQ(Count("Complete ThirdManagerInit"), 2);
             EXPECT_LE(frames, 1);
             // The SDK's init line stays at one, and its "Already initialized" line is absent, so
             // the manager did not call it a second time.
             EXPECT_EQ(Count("[PVSSDK] Init"), 1);
             EXPECT_EQ(Count("[PVSSDK] Already initialized"), 0);
         }},
    };
    // Kept so that the platform a case sets can be put back afterwards. A failed ASSERT inside
    // after() leaves only that function, so the line that restores the platform still runs.
    const App::AppPlatform platform = App::Platform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shutdown();
        {
            std::lock_guard guard(linesLock);
            lines.clear();
        }
        // Makes each case a fresh install. It has to come before c.before(), which may store
        // values that the boot should find.
        Vantor::Prefs::DeleteAll();
        server.Reset();
        server.Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
        Answer("{}", "{}");
        fetched = 0;
        c.before();
        Boot();
        // The case is picked by the word "identifier" in its name, so renaming it would leave the
        // tracking state unset.
        if (std::string(c.name).find("identifier") != std::string::npos) {
            ASSERT_TRUE(tracking());
        }
        ASSERT_TRUE(WaitFetched());
        c.after();
        App::SetPlatform(platform);
        if (auto sharp = std::dynamic_pointer_cast<TrackNative::SharpManager>(TrackNative::NativeManager())) {
            sharp->track = TrackNative::TrackStatus::NotSupported;
            sharp->identifier.clear();
        }
    }
}

// As shipped: the configuration names no server, so the init fails at once.
TEST_F(PelvaneManagerTest, AFailedInitEndsTheWaitWithFalseAndStillRaisesTheEvent) {
    // SetUp() has written this file for every test; without it no server is configured at all.
    std::filesystem::remove(Root() / "Resources" / "GameServerConfig.json");
    Boot();
    // Taken before the init has failed, so it belongs to the failing attempt and returns false. A
    // wait asked for after the failure has been handled returns true.
    auto wait = Manager()->WaitInitCallFetchAsync();
    ASSERT_TRUE(Wait([&] { return wait.IsCompleted(); }));
    EXPECT_FALSE(wait.Get());
    ASSERT_TRUE(WaitFetched());
    // No server is a decided state: the SDK's one warning says so, and nothing is an error.
    EXPECT_FALSE(AnyLineHas("Initialize error:<"));
    EXPECT_EQ(Count(Pelvane::GameServer::GameServer::NotConfiguredText, Vantor::LogType::Warning), 1);
    EXPECT_EQ(Count("[PVSSDK]", Vantor::LogType::Error), 0);
    // Both steps of the failed answer ended: the flags now say fetched.
    EXPECT_TRUE(Manager()->WaitInitCallFetchAsync().Get());
    EXPECT_FALSE(Manager()->ServerResponse().has_value());
    // Without a server answer the priority stays one below the 2003 seen after a successful init.
    EXPECT_EQ(Manager()->PriorityBundle(), 2002);
}

// A server that is configured but cannot be reached through its configuration is a fault:
// the manager's error stays.
TEST_F(PelvaneManagerTest, AConfiguredServerThatFailsIsStillAnError) {
    // Overwrites the file from SetUp() with an id that is no UUID. A configuration exists, so the
    // failure counts as an error and the "not configured" warning must be absent.
    std::ofstream(Root() / "Resources" / "GameServerConfig.json")
        << R"({"$type": "GameServerConfig", "appId": "not-a-uuid", "environment": 0})";
    Boot();
    auto wait = Manager()->WaitInitCallFetchAsync();
    ASSERT_TRUE(Wait([&] { return wait.IsCompleted(); }));
    EXPECT_FALSE(wait.Get());
    EXPECT_EQ(Count("Initialize error:<0>", Vantor::LogType::Error), 1);
    EXPECT_EQ(Count("AppId does not match uuid format", Vantor::LogType::Error), 1);
    EXPECT_EQ(Count(Pelvane::GameServer::GameServer::NotConfiguredText), 0);
}

}  // namespace

namespace {

// With the SDK switched off in the settings there is no init to wait for, so the wait is complete
// without another frame. Unlike a failed init, this raises no event, hence fetched stays at 0.
TEST_F(PelvaneManagerTest, WithTheSdkSkippedTheWaitEndsAtOnceWithFalse) {
    // Must be written before Boot(), which loads the settings.
    std::ofstream(Root() / "Resources" / "Settings" / "PelvaneSetting.json")
        << R"({"$type": "Quorvik.Third.PelvaneSetting", "config": {"built": {"enableSdk": false}}})";
    Boot();
    ASSERT_TRUE(Wait([] { return Manager() && Manager()->IsStatusLaunch(); }, 5));
    auto wait = Manager()->WaitInitCallFetchAsync();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Get());
    EXPECT_TRUE(AnyLineHas("Skip in mode<"));
    EXPECT_FALSE(Pelvane::SDK::Initialized());
    EXPECT_EQ(fetched, 0);
}

}  // namespace

namespace {

// Every event the publisher analytics takes, as it takes it.
class CapturingProcessor : public Pelvane::Analytics::IAnalyticsEventProcessor {
public:
    std::vector<Pelvane::Analytics::Event> events;
    // Keeps a copy and passes the event on unchanged, so the recording does not alter what is
    // sent.
    Pelvane::Analytics::Event ProcessEvent(Pelvane::Analytics::Event e) override {
        events.push_back(e);
        return e;
    }
    std::string TypeName() const override { return "CapturingProcessor"; }
    // Picks out the ad and purchase events in the order they came and leaves other events in the
    // stream aside. rfind with position 0 tests for the prefix only, so the format's name may
    // follow it.
    std::vector<Pelvane::Analytics::Event> Forwarded() const {
        std::vector<Pelvane::Analytics::Event> found;
        for (const auto& e : events) {
            const std::string name = e.Name.value_or("");
            if (name.rfind("Ad_Impression_", 0) == 0 || name == "IAP_Process_Purchase" ||
                name == "Store_Product_Purchase_Success")
                found.push_back(e);
        }
        return found;
    }
};

// Only the system, format, unit count and value vary. The fixed texts reappear in the expected
// payloads below, so a change here must be made there too.
AdvertisementConst::RevenueInfo Revenue(const std::string& system, AdvertisementConst::AdFormat format,
                                        int32_t unitCount, double value = 0.1) {
    AdvertisementConst::RevenueInfo info;
    info.system = system;
    info.format = format;
    info.type = "inter_default";
    info.value = value;
    info.currency = "USD";
    info.adNetwork = "net-1";
    info.adId = "unit-1";
    info.adPlacement = "victory";
    info.adCreative = "cr-1";
    info.unitCount = unitCount;
    return info;
}

// Product and transaction ids are derived from the id: "a" gives "store.a" and "t-a". This lets a
// test tell which purchase an event belongs to.
StoreItemPurchase Bought(const std::string& id, StorePurchaseType type, bool unique) {
    return StoreItemPurchase::Purchase(type, id, StoreProductType::Consumable, "USD", 0.99, "USD", 0.99f,
                                       "store." + id, StorePurchaseReceipt("GooglePlay", "t-" + id, ""), unique,
                                       {unique, nullptr});
}


// Six notifications are raised before the launch and four events come out. The two accepted ad
// revenues give one event each and the one accepted purchase gives two, while the other three are
// dropped.
TEST_F(PelvaneManagerTest, RevenueAndNewPurchasesReachThePublisherAnalyticsOnceLaunched) {
    using Format = AdvertisementConst::AdFormat;
    Answer("{}", "{}");
    Boot();
    // This local hides the fixture's log capture of the same name. It is added before anything is
    // raised, so an event sent too early would be seen.
    auto capture = std::make_shared<CapturingProcessor>();
    Pelvane::SDK::Analytics().AddEventProcessor(capture);
    auto revenue = [](const AdvertisementConst::RevenueInfo& info) {
        AdvertisementManager::IImpression::OnRevenue().Raise(nullptr, info);
    };
    // Before the launch: they wait, in order.
    ASSERT_FALSE(Manager()->IsThirdLaunch());
    revenue(Revenue("AppLovinMax", Format::Interstitial, 0, 0.1));
    revenue(Revenue("", Format::Reward, 2));  // no system: nothing
    StoreManager::OnPurchaseComplete().Raise(Bought("tv_coins_small", StorePurchaseType::User, true));
    // A restored purchase is not forwarded, and neither is the next one, which is the user's own
    // but not marked unique.
    StoreManager::OnPurchaseComplete().Raise(Bought("tv_coins_big", StorePurchaseType::Restore, true));
    StoreManager::OnPurchaseComplete().Raise(Bought("tv_coins_big", StorePurchaseType::User, false));
    // The sum is slightly above 0.3 in binary floating point, yet the payload below must show 0.3.
    // The unit count of 3 does not appear in the banner's payload either.
    revenue(Revenue("Ondrel", Format::Banner, 3, 0.1 + 0.2));
    Vantor::Player::Step(2);
    EXPECT_TRUE(capture->Forwarded().empty());
    ASSERT_TRUE(Wait([] { return Manager() && Manager()->IsThirdLaunch(); }));
    // The queue drains from the extra step, which the launch starts: all of them on its first
    // frame, in order.
    int frames = 0;
    // The log line marks the frame in which the queue is emptied. Until it appears nothing may
    // have been forwarded, and the limit of 10 ends the loop if it never does.
    while (!AnyLineHas("Prepare <pelvaneQueue>") && frames < 10) {
        EXPECT_TRUE(capture->Forwarded().empty());
        Vantor::Player::Step(1);
        ++frames;
    }
    EXPECT_LE(frames, 3);
    const auto sent = capture->Forwarded();
    ASSERT_EQ(sent.size(), 4u);
    auto text = [](const Pelvane::Analytics::Event& e) { return Pelvane::JSON::Serialize(*e.Payload); };
    // The free memory depends on the machine, so the expected texts take the figure from the same
    // plugin instead of a constant.
    const std::string memory = std::to_string(Pelvane::MemoryPlugin::GetMemoryInfo().AvailableMemoryMb());
    EXPECT_EQ(sent[0].Name, "Ad_Impression_Interstitial");
    // The system name "AppLovinMax" is reported as "max", while the others below appear in lower
    // case. With a unit count of 0 there is no "count" entry.
    EXPECT_EQ(text(sent[0]), R"({"mediation":"max","ad_type":"interstitial","adunit_tag":"inter_default",)"
                             R"("placement":"victory","adunit":"unit-1","revenue":0.1,"creative_id":"cr-1",)"
                             R"("network":"net-1","memory_available":)" + memory + R"(,"memory_is_low":false})");
    EXPECT_EQ(sent[1].Name, "IAP_Process_Purchase");
    EXPECT_EQ(text(sent[1]), R"({"store_product_id":"store.tv_coins_small","transaction_id":"t-tv_coins_small"})");
    EXPECT_EQ(sent[2].Name, "Store_Product_Purchase_Success");
    EXPECT_EQ(sent[2].ArgumentType, "product_id");
    EXPECT_EQ(sent[2].ArgumentValue, "tv_coins_small");
    EXPECT_EQ(sent[2].ScreenName, "IAP_Store");
    EXPECT_EQ(sent[2].GameType, std::nullopt);
    EXPECT_EQ(text(sent[2]), R"({"transaction_id":"t-tv_coins_small"})");
    EXPECT_EQ(sent[3].Name, "Ad_Impression_Banner");
    EXPECT_EQ(text(sent[3]), R"({"mediation":"ondrel","adunit":"unit-1","revenue":0.3,"creative_id":"cr-1",)"
                             R"("network":"net-1","memory_available":)" + memory + R"(,"memory_is_low":false})");
    EXPECT_TRUE(AnyLineHas("Send event revenue<AppLovinMax>"));
    EXPECT_TRUE(AnyLineHas("Send event purchase<store.tv_coins_small>"));

    // After the launch: the next frame; a rewarded unit with a count, no event for None.
    revenue(Revenue("IronSource", Format::Reward, 2));
    revenue(Revenue("IronSource", Format::None, 2));
    // After the launch nothing is held back any more, so a single frame is enough. The None format
    // adds no event, which makes five in total.
    Vantor::Player::Step(1);
    const auto later = capture->Forwarded();
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(later[4].Name, "Ad_Impression_Rewarded");
    EXPECT_EQ((*later[4].Payload)["count"], 2);
    EXPECT_EQ((*later[4].Payload)["ad_type"], "rewarded");
    EXPECT_EQ((*later[4].Payload)["mediation"], "ironsource");
}

}  // namespace

namespace {

// The "PVS" developer page as the menu builds it.
class PelvanePageTest : public PelvaneManagerTest {
protected:
    void SetUp() override {
        PelvaneManagerTest::SetUp();
        // One developer log at a time: the menu's replaces the plain one.
        capture.reset();
        capture = std::make_unique<DevCapture>(true);
        // The clipboard is process-wide, so a text copied in an earlier test could make a check
        // pass by accident.
        Vantor::Clipboard::Reset();
    }
    void TearDown() override {
        Vantor::Clipboard::Reset();
        PelvaneManagerTest::TearDown();
    }
    // Collects the menu afresh on each call, because the labels carry current values such as the
    // selected server. A list taken earlier keeps the old labels.
    std::vector<std::string> Page() {
        recorder.Collect();
        return recorder.PageTexts("PVS");
    }
    // Index of the first entry with exactly this text, or the size of the list if there is none.
    // The tests use it both for order and, by comparing with the size, for absence.
    size_t At(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
    }
    DevRecorder recorder;
};

TEST_F(PelvanePageTest, ThePageListsItsEntriesInOrderAndItsDumpsHideEveryToken) {
    // The token sits inside a nested object next to a harmless field, so the test can see that the
    // dump replaces the one value and keeps the other.
    Answer(R"({"decor_configurations_enabled": true, "slack": {"token": "xoxb-secret", "channel": "c"}})",
           Links({{"level_source_config", "level_source.json"}}));
    Boot();
    ASSERT_TRUE(WaitFetched());
    StepFor(0.5);
    const auto texts = Page();
    const std::vector<std::string> order = {"Feature<True>",
                                            "Config=True",
                                            "Server<Stage>",
                                            "Remote Source=PelvaneManager",
                                            "Remote Priority=2003(+" + std::to_string(Manager()->ServerPriority()) + ")",
                                            "Remote-Settings",
                                            "Default-Settings",
                                            "Remote-Links",
                                            "Default-Links",
                                            "Alternative-Links",
                                            "Cached-Links",
                                            "Clear-Cached-Links",
                                            "Server APP\n0F8FAD5B-D9CB-469F-A165-70867728950E",
                                            "Server URL\n" + server.Base(),
                                            "Response=True",
                                            "Account\nacc-1",
                                            "Token",
                                            "Settings",
                                            "Configs-Url"};
    // Each label must exist and must not come before the one checked ahead of it. Other entries
    // may stand in between, so adding a new one does not break the test.
    size_t previous = 0;
    for (const auto& text : order) {
        const size_t at = At(texts, text);
        ASSERT_LT(at, texts.size()) << text;
        EXPECT_GE(at, previous) << text;
        previous = at;
    }
    // The standard entries come first.
    EXPECT_GT(At(texts, "Feature<True>"), 0u);

    // The token reaches the clipboard and nothing else.
    ASSERT_TRUE(recorder.Click("PVS", "Token"));
    EXPECT_EQ(Vantor::Clipboard::Text(), "tok-1");
    ASSERT_TRUE(recorder.Click("PVS", "Settings"));
    ASSERT_TRUE(recorder.Click("PVS", "Remote-Settings"));
    ASSERT_TRUE(recorder.Click("PVS", "Configs-Url"));
    // The field name and the channel stay readable; only the token's value is replaced.
    EXPECT_TRUE(AnyLineHas("slack=<{\"token\":\"<redacted>\",\"channel\":\"c\"}>"));
    EXPECT_TRUE(AnyLineHas("level_source_config=<" + Url("level_source.json") + ">"));
    // Checked after the dumps have been printed, so these two lines cover their output as well as
    // the start-up log.
    EXPECT_FALSE(AnyLineHas("xoxb-secret"));
    EXPECT_FALSE(AnyLineHas("tok-1"));
    ASSERT_TRUE(recorder.Click("PVS", "Account\nacc-1"));
    EXPECT_EQ(Vantor::Clipboard::Text(), "acc-1");

    // Clearing the link cache deletes it; the dump then says so.
    ASSERT_NE(Manager()->LinkCache(), nullptr);
    ASSERT_TRUE(recorder.Click("PVS", "Clear-Cached-Links"));
    // The cached items and the file on disk must both be gone, or the next start would load the
    // links again.
    EXPECT_EQ(Manager()->LinkCache()->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::FilePath()));
    ASSERT_TRUE(recorder.Click("PVS", "Cached-Links"));
    EXPECT_TRUE(AnyLineHas("Cached-Links: empty"));

    // The environment switch flips in a debug build.
    ASSERT_TRUE(recorder.Click("PVS", "Server<Stage>"));
    // The label shows the current choice, so the page is collected again to find the switched one.
    const auto flipped = Page();
    EXPECT_LT(At(flipped, "Server<Product>"), flipped.size());
}

TEST_F(PelvanePageTest, BeforeTheInitCallTheDumpsLogOnlyTheirNameAndReleaseBuildsKeepTheSwitches) {
    // Neither init path gets an answer, which holds the manager in the state between its own
    // launch and the end of the init call.
    server.Set("/api/v4/install_init", {200, "", 0, true});
    server.Set("/api/v4/init", {200, "", 0, true});
    Boot();
    ASSERT_TRUE(Wait([] { return Manager() != nullptr && Manager()->IsStatusLaunch(); }, 10));
    EXPECT_FALSE(Manager()->IsThirdLaunch());
    const auto texts = Page();
    // An index equal to the size means that the entry is missing. Before the answer even
    // "Response=False" is not listed.
    EXPECT_EQ(At(texts, "Token"), texts.size());
    EXPECT_EQ(At(texts, "Response=False"), texts.size());
    for (const char* dump : {"Remote-Settings", "Remote-Links"}) {
        ASSERT_TRUE(recorder.Click("PVS", dump)) << dump;
        EXPECT_TRUE(AnyLineHas(dump)) << dump;
        // A dump with content puts a line break after its name, so a name without one means that
        // nothing followed. The "=<" checked below is the mark between key and value in such a
        // dump.
        EXPECT_FALSE(AnyLineHas(std::string(dump) + "\n")) << dump;
    }
    EXPECT_FALSE(AnyLineHas("=<"));

    // A release build: the switches keep their defaults whatever is pressed.
    App::SetPlatform(App::AppPlatform(true, false, false, false));
    ASSERT_TRUE(recorder.Click("PVS", "Feature<True>"));
    ASSERT_TRUE(recorder.Click("PVS", "Server<Stage>"));
    // Back to a debug build before the values are read, so a switch that had been stored as
    // flipped would show here.
    App::SetPlatform(App::AppPlatform(true, false, true, false));
    EXPECT_TRUE(::PelvaneManager::PelvaneSetup().Value());
    EXPECT_TRUE(::PelvaneManager::PelvaneStage().Value());
}

}  // namespace
