/*
 * Runs the SDK's bridges to Android against a fake set of plugins and checks what they return when
 * a plugin answers at once, answers by message, stays silent or fails. A test scripts the fake's
 * answers, calls a bridge, then steps virtual frames until the bridge's task ends. Messages travel
 * to a scene object found by name, and answers from native threads wait for the main thread, so
 * frames have to run before a result shows. The bridges keep static state, which is reset around
 * each test and, in some tests, between steps.
 */
#include <gtest/gtest.h>

#include "Pelvane/Analytics/AnalyticsExtensions.h"
#include "Pelvane/Core/AndroidBridge.h"
#include "Pelvane/Core/BuildNumber.h"
#include "Pelvane/Core/CrossPromoAppCheck.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Core/LanguageCode.h"
#include "Pelvane/Core/MemoryPlugin.h"
#include "Pelvane/Core/NativeAndroidData.h"
#include "Pelvane/Core/NativePopups.h"
#include "Pelvane/Core/PushTokenUtils.h"
#include "Pelvane/Core/StartupTime.h"
#include "Pelvane/Display/PVSScreen.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Vantor/Services/Native/MobileNativePopups.h"
#include "Vantor/Services/Native/NativeMessage.h"
#include "Vantor/Services/Native/PelvanePluginsFake.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using Fake = Vantor::PelvanePluginsFake;

// The SDK on a phone: an Android profile with the publisher's plugins, frames of 0.1 s.
class NativeBridgesTest : public PelvaneFixture {
protected:
    // The desktop profile is saved before Phone replaces it. The fake comes last because it takes
    // its answers from the profile in force when it is built.
    void SetUp() override {
        PelvaneFixture::SetUp();
        desktop = Vantor::Device::Profile();
        Phone("Android", "Google Pixel 7");
        ResetBridges();
        Logger::SetLogLevel(LogLevel::Warning);
        plugins = std::make_unique<Fake>();
    }
    // Native threads are joined first and what they posted is drained while the fake still exists;
    // only then does it go. The null check covers a SetUp that stopped before the fake was made.
    // The base TearDown runs last, since it resets the player and the log listener that the steps
    // above may still use.
    void TearDown() override {
        if (plugins) plugins->JoinThreads();
        Vantor::MainThread::Drain();
        plugins.reset();
        ResetBridges();
        Vantor::MobileNativePopups::Reset();
        Vantor::Device::SetProfile(desktop);
        PelvaneFixture::TearDown();
    }
    static void ResetBridges() {
        AndroidBridge::Reset();
        IDFAHelper::Reset();
        PushTokenUtils::Reset();
    }
    // Works on a copy of the current profile, so the version, the folders and the device id set by
    // the fixture stay as they were.
    void Phone(const std::string& platform, const std::string& model) {
        auto profile = Vantor::Device::Profile();
        profile.platform = platform;
        profile.deviceModel = model;
        Vantor::Device::SetProfile(profile);
    }
    // Steps 0.1 s frames until the task ends (or the seconds pass); the virtual seconds taken.
    template <class T>
    double Await(const Vantor::Task<T>& task, double seconds = 30) {
        // The result is virtual time, rounded up to a whole frame. When the task never ends it is
        // about the full limit, so the tests that need the result also check the task itself.
        const double start = Now();
        StepUntil([&] { return task.IsCompleted(); }, seconds);
        return Now() - start;
    }

    // The profile as the base fixture left it, put back in TearDown so the next test does not
    // start on a phone.
    Vantor::DeviceProfile desktop;
    std::unique_ptr<Fake> plugins;
};

TEST_F(NativeBridgesTest, NativeAdvertisingIdAnswersAndTheirFlags) {
    struct Case {
        const char* answer;
        const char* idfa;
        bool error;
    };
    // An answer reads as id, semicolon, flag. The flag is matched without regard to case, and a
    // true flag hides the id: abc;TRUE gives the zero id with no error. A missing flag, a flag
    // other than true or false, or an empty id is unreadable and gives the zero id with one error
    // line.
    for (const Case& c : {Case{"id-1;false", "id-1", false}, Case{"id-2;False", "id-2", false},
                          Case{"abc;TRUE", IDFAPlugin::ZeroIDFA, false}, Case{"abc;true", IDFAPlugin::ZeroIDFA, false},
                          Case{"abc", IDFAPlugin::ZeroIDFA, true}, Case{"abc;yes", IDFAPlugin::ZeroIDFA, true},
                          Case{";false", IDFAPlugin::ZeroIDFA, true}}) {
        SCOPED_TRACE(c.answer);
        // Forgets the id of the case before and lets the unreadable-answer error be logged again,
        // which the count of one per bad case relies on.
        ResetBridges();
        plugins->Set(Fake::IDFAPlugin, "getCachedIDFA", Fake::Returns(Vantor::JavaResult::Text(std::string(c.answer))));
        // Log lines pile up over the whole test, so a case is judged by the difference between two
        // counts.
        const int before = Count("[PVSSDK][IDFA] Unreadable answer");
        auto task = IDFAHelper::GetAsync();
        // A cached answer needs no wait and no callback object.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.idfa);
        EXPECT_EQ(Vantor::SceneObject::Find(IDFAPlugin::CallbackObjectName), nullptr);
        EXPECT_EQ(Count("[PVSSDK][IDFA] Unreadable answer") - before, c.error ? 1 : 0);
    }
    // The plugin's error is logged once however often it comes.
    plugins->Set(Fake::IDFAPlugin, "getCachedIDFA", Fake::Returns(Vantor::JavaResult::Text(std::string("x"))));
    ResetBridges();
    const int before = Count("[PVSSDK][IDFA] Unreadable answer");
    IDFAHelper::GetAsync();
    IDFAHelper::ForceRefresh();
    EXPECT_EQ(Count("[PVSSDK][IDFA] Unreadable answer") - before, 1);
}

TEST_F(NativeBridgesTest, NativeAdvertisingIdByMessageSilenceAndALateAnswer) {
    // The last argument delays the message: 30 frames of 0.1 s are 3 s.
    plugins->Set(Fake::IDFAPlugin, "getIDFA",
                 Fake::Messages(IDFAPlugin::CallbackObjectName, "OnSuccess", "ad-3s;false", 30));
    auto answered = IDFAHelper::GetAsync();
    const double took = Await(answered);
    ASSERT_TRUE(answered.IsCompleted());
    EXPECT_EQ(answered.Result(), "ad-3s");
    // The bridge looks once a second and a look can slip by a frame, so anything from 2.99 to 5.01
    // s passes.
    EXPECT_NEAR(took, 4.0, 1.01);  // the answer at 3 s, seen at the next one-second look
    EXPECT_NE(Vantor::SceneObject::Find(IDFAPlugin::CallbackObjectName), nullptr);

    plugins->Set(Fake::IDFAPlugin, "getIDFA", Fake::Silent());
    int refreshed = 0;
    IDFAHelper::ForceRefreshed().Add([&] { ++refreshed; });
    auto silent = IDFAHelper::ForceRefresh();
    // Ten waits last 10 s when every frame lands exactly and up to 11 s when each overruns by a
    // 0.1 s frame, hence 10.5 with a margin of 0.51.
    EXPECT_NEAR(Await(silent), 10.5, 0.51);  // ten one-second waits, each ending on a frame
    EXPECT_EQ(silent.Result(), IDFAPlugin::ZeroIDFA);
    // The refreshed event comes once even though the refresh ended in silence.
    EXPECT_EQ(refreshed, 1);
    // The callback object outlives the wait, so an answer that comes after the time limit still
    // replaces the zero id for later calls to Get.
    EXPECT_TRUE(Vantor::NativeMessage::Send(IDFAPlugin::CallbackObjectName, "OnSuccess", "late;false"));
    EXPECT_EQ(IDFAHelper::Get(), "late");
    // An error message drops the id already held and puts the zero id back.
    Vantor::NativeMessage::Send(IDFAPlugin::CallbackObjectName, "OnError", "");
    EXPECT_EQ(IDFAHelper::Get(), IDFAPlugin::ZeroIDFA);

    // A failure of the cached lookup ends the task at once with the zero id; there is no wait for
    // a message.
    plugins->Fail(Fake::IDFAPlugin, "getCachedIDFA", "java.lang.RuntimeException: no play services");
    IDFAHelper::Reset();
    auto failed = IDFAHelper::GetAsync();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_EQ(failed.Result(), IDFAPlugin::ZeroIDFA);
    EXPECT_EQ(Count("[PVSSDK][IDFA] getCachedIDFA failed: java.lang.RuntimeException: no play services"), 1);
}

TEST_F(NativeBridgesTest, NativeIdsOffAndroidAreNoneWithoutAsking) {
    // Off Android the ids end at once without a value and the memory size comes from the device
    // profile. The empty call list at the end shows that no plugin was asked.
    Phone("LinuxPlayer", "PC");
    auto idfa = IDFAHelper::GetAsync();
    ASSERT_TRUE(idfa.IsCompleted());
    EXPECT_EQ(idfa.Result(), IDFAPlugin::ZeroIDFA);
    auto appId = SetAppIdPlugin::RequestSetAppId();
    ASSERT_TRUE(appId.IsCompleted());
    EXPECT_EQ(appId.Result(), std::nullopt);
    EXPECT_EQ(MemoryPlugin::GetMemoryInfo().TotalMemoryMb(), Vantor::Device::Profile().systemMemorySize);
    EXPECT_TRUE(plugins->Calls().empty());
}

TEST_F(NativeBridgesTest, NativeAppSetIdByCompletionTimeoutAndReplacement) {
    plugins->Set(Fake::SetAppIdPlugin, "getCachedSetAppId", Fake::Returns(Vantor::JavaResult::Text(std::string("c-1"))));
    auto cached = SetAppIdPlugin::RequestSetAppId();
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_EQ(cached.Result(), "c-1");

    // An empty cached text counts as no answer, so the request goes on to getSetAppId and waits
    // for its message.
    plugins->Set(Fake::SetAppIdPlugin, "getCachedSetAppId", Fake::Returns(Vantor::JavaResult::Text(std::string())));
    plugins->Set(Fake::SetAppIdPlugin, "getSetAppId",
                 Fake::Messages(SetAppIdPlugin::CallbackObjectName, "OnCompleted", "set-1", 20));
    auto completed = SetAppIdPlugin::RequestSetAppId();
    // The message comes after 20 frames, 2 s, and the task may need one more frame to see it; the
    // margin allows 1.89 to 2.31 s.
    EXPECT_NEAR(Await(completed), 2.1, 0.21);
    EXPECT_EQ(completed.Result(), "set-1");

    plugins->Set(Fake::SetAppIdPlugin, "getSetAppId", Fake::Silent());
    auto silent = SetAppIdPlugin::RequestSetAppId();
    // Silence ends after ten seconds with no value, not with an empty text.
    EXPECT_NEAR(Await(silent), 10.0, 0.21);
    EXPECT_EQ(silent.Result(), std::nullopt);

    // A second request replaces the pending one: the first waits its full time and returns
    // whatever has arrived by then.
    auto first = SetAppIdPlugin::RequestSetAppId();
    StepFor(2);
    auto second = SetAppIdPlugin::RequestSetAppId();
    // The second request takes this message within the next half second. The first has used about
    // 2.5 s by then and runs on to its own ten-second limit before it returns the same text.
    Vantor::NativeMessage::Send(SetAppIdPlugin::CallbackObjectName, "OnCompleted", "set-2");
    StepFor(0.5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), "set-2");
    EXPECT_FALSE(first.IsCompleted());
    Await(first);
    EXPECT_EQ(first.Result(), "set-2");
}

TEST_F(NativeBridgesTest, DensitiesOfTheTableTheOverridesAndTheEngine) {
    // Pins the size of the table, so adding or losing a row fails here and this number has to
    // change with it.
    EXPECT_EQ(PVSScreen::BuiltinCount(), 146u);
    struct Case {
        const char* model;
        float dpi;
    };
    for (const Case& c : {Case{"iPhone14,3", 458}, Case{"iPad3,4", 264}, Case{"iPad13,18", 264}, Case{"iPhone17,4", 460},
                          Case{"iPhone13,1", 476}, Case{"iPod9,1", 326}, Case{"iPad1,1", 132}, Case{"iPhone9,4", 401},
                          Case{"iPad13,3", 401.0f /* not in the table: the engine's */}}) {
        SCOPED_TRACE(c.model);
        auto profile = Vantor::Device::Profile();
        profile.deviceModel = c.model;
        // The engine's own density is 401 in every case. iPhone14,3 answering 458 shows that the
        // table goes first, and iPad13,3 has no row and so falls through to 401.
        profile.dpi = 401;
        Vantor::Device::SetProfile(profile);
        EXPECT_EQ(PVSScreen::dpi(), c.dpi);
    }
    Phone("IPhonePlayer", "iPhone14,3");
    // The table gives this model 458, so reading 500 shows that a remote override beats the table.
    SDK::RemoteConfig().SetLocalOverrides(R"({"ios_screen_dpi_overrides": {"iPhone14,3": 500}})");
    SDK::RemoteConfig().Updated.Raise();
    EXPECT_EQ(PVSScreen::dpi(), 500.0f);
}

TEST_F(NativeBridgesTest, NativeFactsAndTheProfileWhenTheyFail) {
    auto profile = Vantor::Device::Profile();
    profile.systemMemorySize = 2048;
    profile.buildNumber = "412";
    Vantor::Device::SetProfile(profile);
    // Assigning alone would build the new fake before destroying the old one, and the old one's
    // end would then come after the new one's start. The explicit reset keeps their lifetimes
    // apart.
    plugins.reset();  // its classes go with it
    plugins = std::make_unique<Fake>();  // answers for this profile
    EXPECT_EQ(BuildNumber::GetBuildNumber(), "412");
    ASSERT_FALSE(plugins->Calls().empty());
    EXPECT_EQ(plugins->Calls().back().texts,
              (std::vector<std::optional<std::string>>{profile.identifier, std::string("0")}));
    Vantor::JavaObject memory;
    // Byte counts become whole megabytes of 1048576 bytes, rounded down: 3221225472 gives 3072,
    // and 1073741823, one byte short of 1024 MB, gives 1023.
    memory.fields = {{"totalMem", int64_t{3221225472}}, {"availMem", int64_t{1073741823}}, {"lowMemory", true}};
    plugins->Set(Fake::MemoryPlugin, "getMemoryInfo", Fake::Returns(Vantor::JavaResult::Object(memory)));
    MemoryInfo info = MemoryPlugin::GetMemoryInfo();
    EXPECT_EQ(info.TotalMemoryMb(), 3072);
    EXPECT_EQ(info.AvailableMemoryMb(), 1023);
    EXPECT_TRUE(info.IsLowMemory);
    plugins->Set(Fake::StartupTime, "timeSinceOnCreate", Fake::Returns(Vantor::JavaResult::Integer(1234)));
    EXPECT_EQ(StartupTime::GetTimeFromStartup(), 1234);
    const auto calls = plugins->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().texts, (std::vector<std::optional<std::string>>{std::string("GetTimeFromStartup")}));

    // Failures still have to show at this level, so the lines counted at the end are logged as
    // errors.
    Logger::SetLogLevel(LogLevel::Error);
    plugins->Fail(Fake::MemoryPlugin, "getMemoryInfo", "java.lang.OutOfMemoryError");
    plugins->Fail(Fake::StartupTime, "timeSinceOnCreate", "java.lang.ClassNotFoundException");
    plugins->Fail(Fake::CrossPromoAppCheck, "check", "java.lang.SecurityException");
    // Two rounds show that the fallback answers every time while the failure is logged only the
    // first time.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MemoryPlugin::GetMemoryInfo().TotalMemoryMb(), 2048);
        StepFor(1);
        // The fallback is the engine's time since start in whole milliseconds; the step before it
        // moves the clock, so the two rounds expect different values.
        EXPECT_EQ(StartupTime::GetTimeFromStartup(), static_cast<int64_t>(Now() * 1000.0));
        EXPECT_FALSE(CrossPromoAppCheck::CheckIfInstalled("com.other", "other://"));
    }
    EXPECT_EQ(Count("[PVSSDK][Memory] getMemoryInfo failed: java.lang.OutOfMemoryError"), 1);
    EXPECT_EQ(Count("[PVSSDK][StartupTime] timeSinceOnCreate failed"), 1);
    EXPECT_EQ(Count("[PVSSDK][CrossPromo] check failed"), 1);
}

TEST_F(NativeBridgesTest, NativeInstallSourceNeedsApiLevel30) {
    plugins->Set(Fake::BuildVersion, "SDK_INT", Fake::Returns(Vantor::JavaResult::Integer(29)));
    // Below level 30 the bridge returns an empty text, logs why and never calls the plugin, which
    // the count of zero confirms.
    EXPECT_EQ(NativeAndroidData::GetInstallSourceData(), std::string());
    EXPECT_TRUE(Logged("[PVSSDK][InstallData] Failed to get InstallSourceInfo. Build.VERSION < 30"));
    EXPECT_EQ(plugins->Count(Fake::InstallSourceData, "getInstallSourceData"), 0);
    plugins->Set(Fake::BuildVersion, "SDK_INT", Fake::Returns(Vantor::JavaResult::Integer(30)));
    // The fallback to an empty text makes a missing value fail this check as well.
    EXPECT_NE(NativeAndroidData::GetInstallSourceData().value_or(""), "");
    plugins->Fail(Fake::CarrierData, "getCarrierData", "java.lang.SecurityException");
    // A plugin that throws gives no value at all, unlike the empty text returned for an old
    // system.
    EXPECT_EQ(NativeAndroidData::GetCarrierData(), std::nullopt);
}

TEST_F(NativeBridgesTest, NativeStartUpLogsInstallDataOnceAndTheReferrerFromANativeThread) {
    auto recorder = Record();
    plugins->Set(Fake::CarrierData, "getCarrierData", Fake::Returns(Vantor::JavaResult::Text(std::string())));
    SDK::Init();
    // The referrer's answer comes from a native thread; it completes the task on the main thread.
    plugins->JoinThreads();
    // The native thread has finished, but no frame has run since, so its answer is still waiting
    // for the main thread and no event exists yet.
    EXPECT_TRUE(recorder->Named("GP_Install_Referrer").empty());
    StepFor(0.3);
    const auto referrer = recorder->Named("GP_Install_Referrer");
    ASSERT_EQ(referrer.size(), 1u);
    EXPECT_EQ((*referrer[0].event.Payload)["install_referrer"], "utm_source=google-play&utm_medium=organic");
    // The install events below carry a firstopen trigger; the referrer event goes out without one.
    EXPECT_FALSE(referrer[0].event.Payload->contains("trigger"));
    EXPECT_TRUE(Analytics::AnalyticsExtensions::InstallReferrerDataWasLogged());
    for (const char* name : {"InstallSourceInfo", "GP_Init", "PackageInfo_Android", "DeviceInfo"}) {
        SCOPED_TRACE(name);
        const auto logged = recorder->Named(name);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ((*logged[0].event.Payload)["trigger"], "firstopen");
    }
    EXPECT_TRUE(recorder->Named("CarrierInfo").empty());  // an empty carrier text logs nothing
    std::vector<std::string> order;
    for (const auto& logged : recorder->events) order.push_back(logged.event.Name.value_or(""));
    // The single-event checks above stop the test if one of these names is missing, so neither
    // search can end past the list and the comparison is between real positions.
    EXPECT_LT(std::find(order.begin(), order.end(), "InstallSourceInfo"), std::find(order.begin(), order.end(), "GP_Init"));
    EXPECT_LT(std::find(order.begin(), order.end(), "GP_Init"), std::find(order.begin(), order.end(), "PackageInfo_Android"));

    // The next start of the same version asks nothing again.
    SDKCore::ResetAll();
    auto again = Record();
    SDK::Init();
    plugins->JoinThreads();
    StepFor(0.3);
    // The fake keeps its call tally over both starts, so one call in total means the second start
    // made none.
    EXPECT_EQ(plugins->Count(Fake::InstallData, "requestReferrerInstallData"), 1);
    EXPECT_TRUE(again->Named("GP_Install_Referrer").empty());
    EXPECT_TRUE(again->Named("DeviceInfo").empty());
}

TEST_F(NativeBridgesTest, NativePushTokenByItsLooksAndPopups) {
    plugins->Set(Fake::PushTokenUtils, "getPushToken",
                 Fake::Messages(PushTokenUtils::CallbackObjectName, "OnPushTokenReceived", "tok-1", 15));
    // The token arrives at 1.5 s, between the look at 1 s and the one at 2 s.
    auto token = PushTokenUtils::GetAndroidPushToken(3);
    EXPECT_NEAR(Await(token), 2.0, 0.21);  // found at the second of three looks
    EXPECT_EQ(token.Result(), "tok-1");

    PushTokenUtils::Reset();
    // With no looks allowed the plugin is still asked, which brings the count to two, but the task
    // ends at once without a token.
    auto none = PushTokenUtils::GetAndroidPushToken(0);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), std::nullopt);
    EXPECT_EQ(plugins->Count(Fake::PushTokenUtils, "getPushToken"), 2);

    std::vector<bool> heard;
    // Popups are closed in the order they were shown. A popup with one button reports true however
    // it is closed, here with No. One with two buttons reports true for Yes and false when
    // dismissed. The callback may be null, so the third popup adds nothing to the list and only
    // true and false are heard.
    auto message = NativePopups::ShowPopup("Title", "Text", "OK", [&](bool yes) { heard.push_back(yes); });
    auto dialog = NativePopups::ShowPopup("Title", "Text", "Yes", "No", [&](bool yes) { heard.push_back(yes); });
    auto chosen = NativePopups::ShowPopup("Title", "Text", "Yes", "No", nullptr);
    Vantor::MobileNativePopups::Close(Vantor::MobileNativePopups::Result::No);
    Vantor::MobileNativePopups::Close(Vantor::MobileNativePopups::Result::Dismissed);
    Vantor::MobileNativePopups::Close(Vantor::MobileNativePopups::Result::Yes);
    EXPECT_TRUE(message.Result());
    EXPECT_FALSE(dialog.Result());
    EXPECT_TRUE(chosen.Result());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(NativeBridgesTest, NativeLanguageTags) {
    struct Case {
        const char* locale;
        const char* system;
        const char* tag;
    };
    // For Chinese the script comes from the system language: zh-CN with ChineseSimplified gives
    // zh-Hans, while zh with English stays zh. A script already in the locale is kept and the
    // region behind it dropped, so sr-Latn-RS gives sr-Latn. Without a script the region stays, as
    // in en-GB.
    for (const Case& c : {Case{"zh-CN", "ChineseSimplified", "zh-Hans"}, Case{"zh-TW", "ChineseTraditional", "zh-Hant"},
                          Case{"zh", "English", "zh"}, Case{"sr-Latn-RS", "English", "sr-Latn"},
                          Case{"en-GB", "English", "en-GB"}})
        EXPECT_EQ(LanguageCode::FromLocale(c.locale, c.system), c.tag) << c.locale;
    plugins->Set(Fake::LanguageCode, "getDefaultLocale",
                 Fake::Returns(Vantor::JavaResult::Text(std::string("zh-Hans-CN"))));
    EXPECT_EQ(LanguageCode::Get(), "zh-Hans");
    plugins->Fail(Fake::LanguageCode, "getDefaultLocale", "java.lang.NullPointerException");
    EXPECT_EQ(LanguageCode::Get(), "en-US");
}

TEST_F(NativeBridgesTest, NativeStartUpEventsOfTheFirstStartAndOfAnUpdate) {
    auto first = Record();
    SDK::Init();
    StepFor(1.5);  // the advertising id comes by message
    EXPECT_EQ(first->Named("NOT_LAT").size(), 1u);
    EXPECT_TRUE(first->Named("LAT").empty());
    EXPECT_EQ(first->Named("App_First_Open").size(), 1u);
    EXPECT_TRUE(first->Named("App_Update").empty());
    // Lets the first start's native answers arrive before the reset, so they cannot fall into the
    // second start's records.
    plugins->JoinThreads();
    StepFor(0.2);

    SDKCore::ResetAll();
    auto profile = Vantor::Device::Profile();
    // The fixture's version is 1.0.0 and the prefs outlive the reset, so the higher version makes
    // this start an update and not a first open.
    profile.version = "1.1.0";
    Vantor::Device::SetProfile(profile);
    auto updated = Record();
    SDK::Init();
    StepFor(1.5);
    ASSERT_EQ(updated->Named("App_Update").size(), 1u);
    const auto update = updated->Named("App_Update")[0].event;
    EXPECT_EQ(update.ArgumentType, "to");
    EXPECT_EQ(update.ArgumentValue, "1.1.0");
    EXPECT_EQ(update.ScreenName, "App_Start");
    EXPECT_EQ(*update.Payload, (JSON::Json{{"from", "1.0.0"}, {"to", "1.1.0"}}));
    EXPECT_TRUE(updated->Named("App_First_Open").empty());
    // The tracking event belongs to the first start; the update does not log it again.
    EXPECT_TRUE(updated->Named("NOT_LAT").empty());
    ASSERT_EQ(updated->Named("DeviceInfo").size(), 1u);
    EXPECT_EQ((*updated->Named("DeviceInfo")[0].event.Payload)["trigger"], "update");
}

}  // namespace
}  // namespace Pelvane::Tests
