/*
 * Runs the Firebase managers in a stepped game against a scripted fake and checks what they log,
 * send and report. A typical test scripts the fake, starts the game, steps until the managers
 * settle and then reads the recorded calls or the imported settings. Scripts that steer the start
 * must be set before the game starts, because the managers question the services while starting.
 * The platform, the setup switch and the stored preferences outlive a single check, so tests that
 * change the platform or the switch put them back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Native/PelvanePluginsFake.h"
#include "tests/Assets/Packages/Firebase/FirebaseKit.h"

namespace FirebaseTests {
namespace {

using Status = FirebaseFake::LastFetchStatus;
using Quorvik::Third::FirebaseSetting;

class FirebaseManagersTest : public FirebaseFixture {};
// Runs under the thread sanitizer, whose filter takes "Async" names.
class FirebaseConfigAsyncTest : public FirebaseFixture {};

// Builds an action event in which only the properties vary, so a test sees exactly the parameters
// it passed in.
EventData Action(std::vector<EventProperty> properties) {
    return EventData::NewAction("level_end", "level_end", 7, nullptr, std::move(properties));
}

// The price is given as a double and as a float. A float 0.99 widened to double prints as
// 0.9900000095367432, which is the value the purchase test expects in the logged event.
StoreItemPurchase Purchase(StorePurchaseType type, bool unique) {
    return StoreItemPurchase::Purchase(type, "tv_coins_small", StoreProductType::Consumable, "USD", 0.99, "USD", 0.99f,
                                       "google", StorePurchaseReceipt(), unique, {});
}

// Whether the dependency check answers with a missing status or throws, the outcome must be the
// same: no component launches and no service call is made.
TEST_F(FirebaseManagersTest, AFailingOrThrowingCheckLaunchesNoComponent) {
    struct Case {
        const char* name;
        FirebaseFake::Timing timing;
        const char* line;
    };
    const Case cases[] = {
        {"unavailable", FirebaseFake::Timing::Late(1), "Firebase check status UnavilableMissing"},
        {"throwing", FirebaseFake::Timing::Fails("no services"), "Firebase check error <no services>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case scripts nothing and runs on the state the fake has after a reset. The
        // throwing case needs a new scene, so the fixture is taken down and set up by hand; the
        // script follows SetUp because SetUp resets the fake.
        if (std::string(c.name) == "throwing") {
            TearDown();
            SetUp();
            FirebaseFake::Instance().ScriptCheck(FirebaseFake::DependencyStatus::Available, c.timing);
        }
        ASSERT_TRUE(StartGame());
        // The condition is never true, so this runs all 30 steps and gives a component that
        // launches wrongly the time to show itself.
        StepUntil([] { return false; }, 30);
        EXPECT_TRUE(Said("FirebaseManager", c.line));
        // This holds for the throwing case too: the error is logged, the status is still reported
        // as missing, and the scripted Available never counts.
        EXPECT_TRUE(Said("FirebaseManager", "Firebase check status UnavilableMissing"));
        EXPECT_FALSE(Get<FirebaseManager>()->IsThirdLaunch());
        EXPECT_FALSE(Get<FirebaseManagerConfig>()->IsThirdLaunch());
        EXPECT_FALSE(Get<FirebaseManagerCrashlytics>()->IsThirdLaunch());
        EXPECT_FALSE(Get<FirebaseManagerInstallations>()->IsThirdLaunch());
        for (const char* call : {"SetAnalyticsCollectionEnabled", "ReportUncaughtExceptionsAsFatal", "SetConfigSettings",
                                 "FetchAndActivate", "GetId", "GetToken", "LogEvent", "SetUserId"})
            EXPECT_EQ(FirebaseFake::Instance().Count(call), 0) << call;
        // The identifier must stay untouched when the call refuses, so both the result and the
        // string are checked.
        std::string id;
        EXPECT_FALSE(Get<FirebaseManagerInstallations>()->TryIdentifier(id));
        EXPECT_EQ(id, "");
    }
}

TEST_F(FirebaseManagersTest, AnAvailablePlatformStartsEveryComponent) {
    Available();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Said("FirebaseManager", "Firebase check status Available"));
    EXPECT_TRUE(Said("FirebaseManager", "Firebase log <Debug>"));
    EXPECT_TRUE(Said("FirebaseManager", "Firebase project <trevalo-fake>"));
    EXPECT_TRUE(Said("FirebaseManagerAnalytics", "Activate in mode<True>"));
    EXPECT_TRUE(Said("FirebaseManagerCrashlytics", "Activate in mode<True>"));
    EXPECT_TRUE(FirebaseFake::Instance().ReportUncaughtExceptionsAsFatal());
    // The times are in milliseconds: 10000 is a 10 second fetch time-out, and 43200000 is 43200
    // seconds, a minimum interval of 12 hours.
    EXPECT_EQ(Texts("SetConfigSettings"),
              std::vector<std::string>{
                  "SetConfigSettings fetchTimeoutInMilliseconds=10000 minimumFetchIntervalInMilliseconds=43200000"});
    // A debug build fetches without the cache.
    EXPECT_EQ(Texts("Fetch"), std::vector<std::string>{"Fetch cacheExpiration=0"});
    EXPECT_EQ(Get<FirebaseManagerConfig>()->PriorityBundle(), 1004);
    EXPECT_EQ(Get<FirebaseManagerConfig>()->serverStatus, 3);
    EXPECT_TRUE(Get<FirebaseManagerConfig>()->launchStatus);
    EXPECT_TRUE(Get<FirebaseManagerConfig>()->repeatStatus);
    // The remote configuration waits for the analytics manager's whole start.
    EXPECT_LT(Where("[FirebaseManagerAnalytics]:Complete ThirdManagerExtra"), Where("Remote last status<"));
}

TEST_F(FirebaseManagersTest, RemoteValuesImportAt1004AfterAnEmptyImportAt1003) {
    // A server value becomes readable through a fetch and an activation, so finding it in the
    // settings below proves that the whole remote path ran and not just the start.
    FirebaseFake::Instance().SetServerValue("firebase_config", R"({"enableCrashlytics":false})");
    Available();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(FirebaseSetting::Config().enableCrashlytics);
    // The -1 means that no line was logged with 1003, so the earlier pass must leave no import
    // entry. The next check finds the same key imported under 1004.
    EXPECT_EQ(Where("<FirebaseServer(1003)>"), -1) << "the first import takes no value";
    EXPECT_NE(Where("<IMPORT><FirebaseServer(1004)>=runtime-bundle-json-object=<firebase_config>"), -1);
    // A code without a parameter or with a blank value answers nothing.
    std::string json;
    auto* config = Get<FirebaseManagerConfig>();
    EXPECT_FALSE(config->TryBundleJson("camera_config", json));
    // SetValue changes what the client reads at once, without a fetch, so the blank value is in
    // force for the very next call.
    FirebaseFake::Instance().SetValue("camera_config", "  ");
    EXPECT_FALSE(config->TryBundleJson("camera_config", json));
    // A value that fails to read must not throw out of TryBundleJson: it becomes a false result
    // and one logged error.
    FirebaseFake::Instance().FailValue("camera_config", "broken");
    EXPECT_FALSE(config->TryBundleJson("camera_config", json));
    EXPECT_TRUE(Said("FirebaseManagerConfig", "Value error<broken>"));
    // Remote values and defaults are listed apart. `store_config` exists only as a default, so it
    // is missing from the first list, and so is `camera_config`, whose value was blank and then
    // failing.
    EXPECT_EQ(config->ConfigRemotes(), (std::vector<FirebaseManagerConfig::Pair>{
                                           {"firebase_config", R"({"enableCrashlytics":false})"}}));
    EXPECT_EQ(config->ConfigRemoteDefaults(),
              (std::vector<FirebaseManagerConfig::Pair>{{"store_config", R"({"quickStartPack":1})"}}));
}

TEST_F(FirebaseManagersTest, AFailedFetchIsRetriedAndPendingIsPolled) {
    Available();
    FirebaseFake::Instance().ScriptFetch(
        {{Status::Success, 0, {}}, {Status::Failure, 0, {}}, {Status::Success, 2, {}}});
    ASSERT_TRUE(StartGame());
    // The limit is raised from 900 to 1200 steps because a failed attempt and its retry have to
    // fit into the same start.
    ASSERT_TRUE(Settled(1200));
    EXPECT_EQ(FirebaseFake::Instance().Count("Fetch"), 2);
    const int failed = Where("Remote fetch status<Failure>");
    // Must stop the test here: with -1 the index below would become 0 and the check would look at
    // the first log line instead.
    ASSERT_NE(failed, -1);
    const auto lines = Logged();
    // The line right after the failure already belongs to the next attempt, which begins by
    // reading the last status and finds the failure there.
    EXPECT_NE(lines[failed + 1].find("Remote last status<Failure>"), std::string::npos);
    EXPECT_NE(Where("Remote fetch status<Success>"), -1);
    EXPECT_NE(Where("Remote active status<Success>"), -1);
}

TEST_F(FirebaseManagersTest, AKeyAskedBeforeTheLaunchOrWhileDisabledHasNoValue) {
    // The value does exist in the fake, so the refusal below comes from the manager's state and
    // not from a missing key.
    FirebaseFake::Instance().SetValue("store_config", "{}");
    Available();
    // Replaces the script set by Available: the status would be good, but the answer never
    // arrives, so the components stay waiting.
    FirebaseFake::Instance().ScriptCheck(FirebaseFake::DependencyStatus::Available, FirebaseFake::Timing::Never());
    ASSERT_TRUE(StartGame());
    std::string json;
    EXPECT_FALSE(Get<FirebaseManagerConfig>()->TryBundleJson("store_config", json));
    EXPECT_FALSE(Get<FirebaseManagerConfig>()->ConfigRemote());
}

TEST_F(FirebaseManagersTest, EventsQueuedBeforeTheLaunchGoInOrderWithTypedParameters) {
    Available();
    // Loads the scene directly and stops as soon as the analytics manager exists. That leaves a
    // window in which it can receive events but has not launched yet, and the assertion below
    // makes sure the window is still open.
    Vantor::SceneManager::LoadScene("Game");
    StepUntil([] { return Get<FirebaseManagerAnalytics>() != nullptr; }, 30);
    ASSERT_FALSE(Get<FirebaseManagerAnalytics>()->IsThirdLaunch());
    // One property of each kind, to pin the conversions: an int32 goes out as an integer, a float
    // as a double, and a boolean as the text "True".
    EventGlobal::OnSend.Raise(Action({EventProperty(std::pair<std::string, int32_t>("moves", 7)),
                                      EventProperty(std::pair<std::string, float>("time", 1.5f)),
                                      EventProperty("won", EventProperty::Type::Boolean, "won", true)}));
    EventProgressAsset::OnSend.Raise(
        EventData::NewProgress(EventData::ProgressType::Start, "main", 7, nullptr, {}, {}, {}));
    ASSERT_TRUE(Settled());
    const auto events = FirebaseFake::Instance().Calls("LogEvent");
    // At least two is enough, since further events may follow. Positions 0 and 1 must be the two
    // raised above, which shows that the queue is sent in the order of raising.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].Text(), "LogEvent level_end moves=7 time=1.5 won=True");
    EXPECT_EQ(events[0].Find("moves")->kind, FirebaseFake::Kind::Integer);
    EXPECT_EQ(events[0].Find("time")->kind, FirebaseFake::Kind::Double);
    EXPECT_EQ(events[0].Find("won")->kind, FirebaseFake::Kind::Text);
    EXPECT_EQ(events[1].subject, "Progress");
    EXPECT_EQ(events[1].At("type"), "Start");
}

// Five facts are raised and two events are expected. The restored purchase, the purchase that is
// not unique and the revenue without a system are all dropped.
TEST_F(FirebaseManagersTest, PurchasesAndRevenueAreAdmittedByTheirFacts) {
    Available();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    // Clears whatever the start sent, so the full list compared at the end holds only what this
    // test raised.
    FirebaseFake::Instance().ClearCalls();
    StoreManager::OnPurchaseComplete().Raise(Purchase(StorePurchaseType::Restore, true));
    StoreManager::OnPurchaseComplete().Raise(Purchase(StorePurchaseType::Default, false));
    StoreManager::OnPurchaseComplete().Raise(Purchase(StorePurchaseType::Default, true));
    // Has an amount but no system, network or unit, so it shows that a value alone does not make
    // an ad event.
    AdvertisementConst::RevenueInfo blank;
    blank.value = 0.5;
    AdvertisementManager::IImpression::OnRevenue().Raise(nullptr, blank);
    AdvertisementConst::RevenueInfo revenue;
    revenue.system = "APPLOVIN_max";
    revenue.value = 0.25;
    // The info says EUR while the expected event says USD, so the currency set here is not the one
    // sent. The system "APPLOVIN_max" likewise goes out as "AppLovin".
    revenue.currency = "EUR";
    revenue.adNetwork = "net";
    revenue.adId = "unit";
    revenue.adPlacement = "inter_victory";
    revenue.adFormat = "INTER";
    AdvertisementManager::IImpression::OnRevenue().Raise(nullptr, revenue);
    Vantor::Player::Step(2);
    EXPECT_EQ(Texts("LogEvent"),
              (std::vector<std::string>{
                  "LogEvent purchase item_id=tv_coins_small virtual_currency_name=USD value=0.9900000095367432 "
                  "currency=USD source_platform=google",
                  "LogEvent ad_impression ad_platform=AppLovin ad_source=net ad_unit_name=unit "
                  "ad_placement=inter_victory ad_format=INTER value=0.25 currency=USD"}));
}

TEST_F(FirebaseManagersTest, ABaseThatNeverBeganSendsNothing) {
    // Must come before the start, because the builder stored here is what creates the managers
    // when the scene is loaded.
    Use(true, true);
    Available();
    ASSERT_TRUE(StartGame());
    // Waits for analytics alone, since the installations manager does not launch in this set-up.
    // Analytics does launch here and still must send nothing.
    StepUntil([] { return Get<FirebaseManagerAnalytics>()->IsThirdLaunch(); }, 300);
    ASSERT_TRUE(Get<FirebaseManagerAnalytics>()->IsThirdLaunch());
    EventGlobal::OnSend.Raise(Action({}));
    Vantor::Player::Step(5);
    EXPECT_EQ(FirebaseFake::Instance().Count("LogEvent"), 0);
    EXPECT_EQ(FirebaseFake::Instance().Count("SetAnalyticsCollectionEnabled"), 0);
    EXPECT_FALSE(Get<FirebaseManagerInstallations>()->IsThirdLaunch());
}

TEST_F(FirebaseManagersTest, WithoutTheBaseEveryComponentSkips) {
    // With no base object in the scene the components log a skip and make no service call at all,
    // even though the check is scripted as available.
    Use(false);
    Available();
    ASSERT_TRUE(StartGame());
    StepUntil([] { return false; }, 20);
    EventGlobal::OnSend.Raise(Action({}));
    Vantor::Player::Step(5);
    EXPECT_TRUE(FirebaseFake::Instance().Calls().empty());
    // The text stops at "<", so the check holds whichever mode is printed after it.
    EXPECT_NE(Where("[FirebaseManagerAnalytics]:Skip in mode<"), -1);
    EXPECT_NE(Where("[FirebaseManagerConfig]:Skip in mode<"), -1);
    // No queue is left behind either, so the event raised above is not held back for a later send.
    EXPECT_FALSE(Get<FirebaseManagerAnalytics>()->firebaseQueue);
}

TEST_F(FirebaseManagersTest, TheInstallationIdIsPublishedAndTheTokenIsKept) {
    Available();
    FirebaseFake::Instance().ScriptId("install-1");
    FirebaseFake::Instance().ScriptToken("secret-token");
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    auto* installations = Get<FirebaseManagerInstallations>();
    std::string id, token;
    EXPECT_TRUE(installations->TryIdentifier(id));
    EXPECT_EQ(id, "install-1");
    EXPECT_TRUE(installations->TryToken(token));
    EXPECT_EQ(token, "secret-token");
    EXPECT_TRUE(Said("FirebaseManagerInstallations", "Authorization use firebaseId<install-1>"));
    // The identifier may appear in the log but the token may not, so every logged line is searched
    // rather than one known message.
    for (const auto& line : Logged()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

TEST_F(FirebaseManagersTest, AMissingTokenOrBlankIdIsNotUsable) {
    struct Case {
        const char* id;
        FirebaseFake::Timing token;
        bool idUsable;
    };
    // Each case spoils one answer only: a good id with a failing token request, then a blank id
    // with a token that arrives one step late.
    const Case cases[] = {{"install-1", FirebaseFake::Timing::Fails("denied"), true},
                          {"   ", FirebaseFake::Timing::Late(1), false}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The fixture has already set up the first case; later cases need a new scene and a reset
        // fake.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        Available();
        FirebaseFake::Instance().ScriptId(c.id);
        // The blank-id case still gets a real token, "tok", so its refusal can only come from the
        // id.
        FirebaseFake::Instance().ScriptToken(c.idUsable ? "" : "tok", c.token);
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(Settled());
        auto* installations = Get<FirebaseManagerInstallations>();
        std::string id, token;
        EXPECT_EQ(installations->TryIdentifier(id), c.idUsable);
        EXPECT_EQ(Where("Authorization use firebaseId<") != -1, c.idUsable);
        if (c.idUsable) {
            EXPECT_FALSE(installations->TryToken(token));
            EXPECT_EQ(token, "");
            // The field holds an empty string rather than no value, which tells a request that
            // ended without a token from one that has not ended. TryToken refuses it all the same.
            EXPECT_EQ(installations->firebaseToken, std::optional<std::string>(""));
        }
    }
}

TEST_F(FirebaseManagersTest, WithoutTheInstallationsInstanceTheManagerNeverLaunches) {
    Available();
    // The fake offers no installations instance, so the manager has nothing to ask; the zero GetId
    // count below confirms that it never tried.
    FirebaseFake::Instance().ScriptInstallations(false);
    ASSERT_TRUE(StartGame());
    StepUntil([] { return Get<FirebaseManagerAnalytics>()->IsThirdLaunch(); }, 300);
    // Ten more steps after analytics has launched, so a late launch of the installations manager
    // would still be caught.
    Vantor::Player::Step(10);
    EXPECT_FALSE(Get<FirebaseManagerInstallations>()->IsThirdLaunch());
    EXPECT_EQ(FirebaseFake::Instance().Count("GetId"), 0);
}

TEST_F(FirebaseManagersTest, AdMetadataAfterTheLaunchBecomesCustomKeys) {
    Available();
    // Raised before the game starts. It is neither kept nor replayed, which the empty key list
    // after the launch shows.
    App::InfoMutable().MetadataUser("early", {{"adNetwork", "before"}});
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    // Announced before the launch: never written.
    EXPECT_TRUE(FirebaseFake::Instance().CustomKeys().empty());
    // The source becomes `ad_platform`, `adNetwork` becomes `ad_source` and `adFormat` becomes
    // `ad_format`. The key "other" has no counterpart and is left out.
    App::InfoMutable().MetadataUser("applovin_max", {{"adNetwork", "net"}, {"adFormat", "inter"}, {"other", "x"}});
    EXPECT_EQ(FirebaseFake::Instance().CustomKeys(),
              (std::map<std::string, std::string>{{"ad_platform", "AppLovin"}, {"ad_source", "net"}, {"ad_format", "inter"}}));
    FirebaseFake::Instance().ClearCalls();
    // Two rules in one call: a source that is not AppLovin is written in lower case, "Other" to
    // "other", and metadata keys are case-sensitive, so "AdNetwork" sets nothing.
    App::InfoMutable().MetadataUser("Other", {{"AdNetwork", "net"}});
    EXPECT_EQ(Texts("SetCustomKey"), std::vector<std::string>{"SetCustomKey ad_platform=other"});
}

TEST_F(FirebaseManagersTest, AdSourcesMapToThePlatformNames) {
    // Made directly, without a scene or a launch, because the mapping depends on its argument and
    // the setup switch alone.
    FirebaseManager base;
    // AppLovin is recognized in any case and with a suffix, and is written in one fixed spelling.
    // Another source is lowered, "IronSource" to "ironsource", and a missing one returns false
    // with an empty name.
    const std::vector<std::tuple<std::optional<std::string>, std::string, bool>> cases = {
        {std::string("AppLovin"), "AppLovin", true},
        {std::string("APPLOVIN_max"), "AppLovin", true},
        {std::string("IronSource"), "ironsource", true},
        {std::nullopt, "", false},
    };
    for (const auto& [source, platform, ok] : cases) {
        std::string system;
        EXPECT_EQ(base.ConfigSystem(source, system), ok) << source.value_or("(none)");
        EXPECT_EQ(system, platform);
    }
    // Setup off: AppLovin sources are refused, others still map.
    FirebaseManager::FirebaseSetup().Value(false);
    std::string system;
    EXPECT_FALSE(base.ConfigSystem(std::string("applovin"), system));
    EXPECT_TRUE(base.ConfigSystem(std::string("Other"), system));
    FirebaseManager::ConfigJson value;
    EXPECT_FALSE(base.Config(value));
    // The switch is static, so leaving it off would change the tests that run after this one.
    FirebaseManager::FirebaseSetup().Value(true);
}

TEST_F(FirebaseManagersTest, AReleaseBuildDropsTheStoredDebugSwitchOnPhones) {
    // Plants a stored switch so that its removal can be seen. The removal also matters further
    // down, where the debug build must find nothing stored.
    Vantor::Prefs::SetInt(Quorvik::Third::FirebaseDebug::Key, 1);
    const App::AppPlatform debug = App::Platform();
    App::SetPlatform(App::AppPlatform(true, false, false, false, "Android"));
    const auto mode = Quorvik::Third::FirebaseDebug::DebugMode(false);
    EXPECT_FALSE(mode.getter);
    EXPECT_FALSE(mode.setter);
    EXPECT_FALSE(Vantor::Prefs::HasKey(Quorvik::Third::FirebaseDebug::Key));
    App::SetPlatform(debug);
    // A debug build stores the initial value when nothing is stored.
    const auto desktop = Quorvik::Third::FirebaseDebug::DebugMode(true);
    // The initial value true was stored as 1. There is still no getter, so this platform gets the
    // stored switch without the access pair that Android has.
    EXPECT_EQ(Vantor::Prefs::GetInt(Quorvik::Third::FirebaseDebug::Key), 1);
    EXPECT_FALSE(desktop.getter);
}

// On Android the getter compares a system property with the app's bundle name, while the setter
// stores the switch and logs the adb command that would change the property.
TEST_F(FirebaseManagersTest, OnAndroidTheDebugModeIsTheSystemPropertyNamingTheApp) {
    const App::AppPlatform desktop = App::Platform();
    App::SetPlatform(App::AppPlatform(true, false, true, false, "Android"));
    Vantor::PelvanePluginsFake plugins;
    const auto mode = Quorvik::Third::FirebaseDebug::DebugMode(false);
    // These stop the test on failure because both members are dereferenced below.
    ASSERT_TRUE(mode.getter);
    ASSERT_TRUE(mode.setter);
    EXPECT_FALSE((*mode.getter)());
    // From here the property read answers with this app's own bundle name, which turns the same
    // getter from false to true.
    plugins.Set(Vantor::PelvanePluginsFake::SystemProperties, "get",
                Vantor::PelvanePluginsFake::Returns(Vantor::JavaResult::Text(App::Info().Bundle())));
    EXPECT_TRUE((*mode.getter)());
    (*mode.setter)(true);
    EXPECT_EQ(Vantor::Prefs::GetInt(Quorvik::Third::FirebaseDebug::Key), 1);
    EXPECT_NE(Where("adb shell setprop debug.firebase.analytics.app " + App::Info().Bundle()), -1);
    (*mode.setter)(false);
    // The value ".none." is how Firebase's debug property is switched off; no app is named by it.
    EXPECT_NE(Where("adb shell setprop debug.firebase.analytics.app .none."), -1);
    // The pair is made once per kind.
    EXPECT_EQ(Quorvik::Third::FirebaseDebug::DebugMode(false).getter, mode.getter);
    App::SetPlatform(desktop);
}

TEST_F(FirebaseConfigAsyncTest, AWorkerThreadNoticeImportsOnTheMainThread) {
    Available();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(FirebaseSetting::Config().enableAnalytics);
    // Activations made during the start are counted first, so the later comparison covers the
    // notice alone.
    const int activations = FirebaseFake::Instance().Count("Activate");
    FirebaseFake::Instance().SetValue("firebase_config", R"({"enableAnalytics":false})");
    FirebaseFake::Instance().RaiseConfigUpdate({"firebase_config"});
    // Joining the worker before the check means that the notice has been fully delivered, so an
    // unchanged setting shows that the import was put off, not that the thread was slow.
    FirebaseFake::Instance().JoinWorker();
    // Nothing imported on the notice's thread.
    EXPECT_TRUE(FirebaseSetting::Config().enableAnalytics);
    // The import happens while the main loop steps, which keeps the settings from being written on
    // a second thread.
    Vantor::Player::Step(2);
    EXPECT_FALSE(FirebaseSetting::Config().enableAnalytics);
    EXPECT_EQ(FirebaseFake::Instance().Count("Activate"), activations) << "a notice does not activate";
    // A fetched but not activated value is not imported by the notice.
    FirebaseFake::Instance().SetServerValue("firebase_config", R"({"enableAnalytics":true})");
    FirebaseFake::Instance().RaiseConfigUpdate({"firebase_config"});
    FirebaseFake::Instance().JoinWorker();
    Vantor::Player::Step(2);
    // Still false: the true set on the server has not been activated, so the notice imports the
    // active value again.
    EXPECT_FALSE(FirebaseSetting::Config().enableAnalytics);
}

}  // namespace
}  // namespace FirebaseTests
