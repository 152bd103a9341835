#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using Vantor::FirebaseFake;
using Kind = FirebaseFake::Kind;
using Status = FirebaseFake::LastFetchStatus;

class FirebaseFakeTest : public AsyncFixture {
protected:
    void SetUp() override {
        AsyncFixture::SetUp();
        FirebaseFake::Instance().Reset();
    }
    void TearDown() override {
        FirebaseFake::Instance().Reset();
        AsyncFixture::TearDown();
    }
    // A reference to the shared instance, not a copy, so what one test leaves in it would be seen
    // by the next without the two resets.
    FirebaseFake& fake = FirebaseFake::Instance();
};

// The worker-thread notice runs under the thread sanitizer, whose filter takes "Async" names.
class FirebaseFakeAsyncTest : public FirebaseFakeTest {};

TEST_F(FirebaseFakeTest, CallsAreRecordedInOrderWithTypedValues) {
    fake.SetAnalyticsCollectionEnabled(true);
    fake.LogEvent("progress_finish", {FirebaseFake::Parameter::Integer("level", 7),
                                      FirebaseFake::Parameter::Double("time", 1.5),
                                      FirebaseFake::Parameter::Text("won", "True")});
    fake.LogEvent("GC_pro");
    fake.SetUserProperty("coins", "120");
    fake.SetUserId("adjust-1");
    fake.SetReportUncaughtExceptionsAsFatal(true);
    fake.SetCustomKey("ad_source", "first");
    fake.SetCustomKey("ad_source", "second");

    const auto calls = fake.Calls();
    // Setting the same custom key twice gives two records, which brings the total to 8, while the
    // stored key keeps only the later value.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].Text(), "SetAnalyticsCollectionEnabled enabled=True");
    EXPECT_EQ(calls[1].Text(), "LogEvent progress_finish level=7 time=1.5 won=True");
    EXPECT_EQ(calls[1].Find("level")->kind, Kind::Integer);
    EXPECT_EQ(calls[1].Find("time")->kind, Kind::Double);
    EXPECT_EQ(calls[1].Find("won")->kind, Kind::Text);
    // Find gives null for a name that was not recorded, so the kind checks above work only because
    // those parameters exist.
    EXPECT_EQ(calls[1].Find("absent"), nullptr);
    EXPECT_EQ(calls[2].Text(), "LogEvent GC_pro");
    EXPECT_EQ(calls[3].Text(), "SetUserProperty coins=120");
    EXPECT_EQ(calls[4].At("id"), "adjust-1");
    EXPECT_TRUE(fake.ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(fake.CustomKeys().at("ad_source"), "second");
    EXPECT_EQ(fake.Count("SetCustomKey"), 2);
    EXPECT_EQ(fake.Calls("LogEvent").size(), 2u);
}

TEST_F(FirebaseFakeTest, UnscriptedCheckAnswersMissingAFrameLaterAndNoAppExists) {
    auto task = fake.CheckAndFixDependenciesAsync();
    EXPECT_FALSE(task.IsCompleted());
    // The task settles during a drain and never inside the call itself, so code under test cannot
    // come to depend on an immediate answer.
    Vantor::MainThread::Drain();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), FirebaseFake::DependencyStatus::UnavilableMissing);
    EXPECT_STREQ(FirebaseFake::Name(task.Result()), "UnavilableMissing");
    EXPECT_FALSE(fake.DefaultInstance());
    EXPECT_EQ(fake.Count("CheckAndFixDependencies"), 1);
}

TEST_F(FirebaseFakeTest, CheckAnswersAsScripted) {
    // Each row gives a script, how many drains to run, and the state expected then: whether the
    // task is done, whether it failed, and whether a default app exists.
    struct Case {
        const char* name;
        FirebaseFake::Timing timing;
        int32_t drains;
        bool done, faulted, app;
    };
    // Late(3) appears twice to pin the boundary: after 2 drains the task is still open, after 3 it
    // is done. A failed check counts as completed too, but leaves no app.
    const Case cases[] = {
        {"at once", FirebaseFake::Timing::AtOnce(), 0, true, false, true},
        {"late", FirebaseFake::Timing::Late(3), 2, false, false, false},
        {"late, then", FirebaseFake::Timing::Late(3), 3, true, false, true},
        {"failing", FirebaseFake::Timing::Fails("no play services"), 1, true, true, false},
        {"never", FirebaseFake::Timing::Never(), 20, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the app made by an earlier row would still exist when a later row expects
        // none.
        fake.Reset();
        fake.ScriptCheck(FirebaseFake::DependencyStatus::Available, c.timing);
        auto task = fake.CheckAndFixDependenciesAsync();
        for (int32_t i = 0; i < c.drains; ++i) Vantor::MainThread::Drain();
        EXPECT_EQ(task.IsCompleted(), c.done);
        EXPECT_EQ(task.IsFaulted(), c.faulted);
        EXPECT_EQ(fake.DefaultInstance().has_value(), c.app);
    }
}

TEST_F(FirebaseFakeTest, ScriptedAwayAppStaysAbsentAndCreateMakesTheDefault) {
    fake.ScriptCheck(FirebaseFake::DependencyStatus::Available, FirebaseFake::Timing::AtOnce());
    // Overrides the app that a successful check would otherwise bring into being, leaving an
    // explicit Create as the way to get one.
    fake.ScriptApp(std::nullopt);
    fake.CheckAndFixDependenciesAsync();
    EXPECT_FALSE(fake.DefaultInstance());
    const auto created = fake.Create({"app-1", "project-1"}, "__FIRAPP_DEFAULT");
    EXPECT_EQ(fake.DefaultInstance(), created);
    EXPECT_EQ(fake.Calls("Create").at(0).At("project_id"), "project-1");
}

TEST_F(FirebaseFakeTest, DesktopConfigurationNeedsBothTexts) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Both entries must be present and must be texts. A number for app_id, an array at the top
    // level and malformed JSON each give no options, and none of them throws.
    const Case cases[] = {
        {R"({"app_id":"a","project_id":"p"})", true},
        {R"({"app_id":"a"})", false},
        {R"({"app_id":1,"project_id":"p"})", false},
        {"[1]", false},
        {"{not json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto options = FirebaseFake::LoadFromJsonConfig(c.text);
        EXPECT_EQ(options.has_value(), c.valid);
        if (options) {
            EXPECT_EQ(*options, (FirebaseFake::AppOptions{"a", "p"}));
        }
    }
}

TEST_F(FirebaseFakeTest, FetchedValuesBecomeActiveOnlyOnActivation) {
    fake.SetServerValue("store_config", "{\"a\":1}");
    auto fetch = fake.FetchAsync();
    Vantor::MainThread::Drain();
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Success);
    // The fetch has succeeded, yet the fetched text is not served until the activation below has
    // completed.
    EXPECT_EQ(fake.GetValue("store_config"), "");
    auto activate = fake.ActivateAsync();
    Vantor::MainThread::Drain();
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(fake.GetValue("store_config"), "{\"a\":1}");
    EXPECT_EQ(fake.Keys(), std::vector<std::string>{"store_config"});
    // Nothing new fetched: nothing to activate.
    auto again = fake.ActivateAsync();
    Vantor::MainThread::Drain();
    EXPECT_FALSE(again.Result());
}

TEST_F(FirebaseFakeTest, FetchesFollowTheStatusScriptAndPendingReadsRunOut) {
    fake.SetServerValue("camera_config", "{}");
    // Each step holds the status to report, how many reads of that status answer Pending first,
    // and the timing of the task.
    fake.ScriptFetch({{Status::Failure, 0, {}}, {Status::Success, 2, {}}});
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Pending);  // nothing fetched yet

    auto first = fake.FetchAndActivateAsync();
    Vantor::MainThread::Drain();
    // The task itself succeeds here; its false result says that nothing was activated, because the
    // scripted status was Failure.
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Failure);
    EXPECT_TRUE(fake.Keys().empty());

    auto second = fake.FetchAsync(0.0);
    Vantor::MainThread::Drain();
    // Reading the status uses up the script: with 2 pending reads, the first two calls answer
    // Pending and the third gives Success. An additional read anywhere in between would shift the
    // outcome.
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Pending);
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Pending);
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Success);
    EXPECT_EQ(fake.Calls("Fetch").at(0).At("cacheExpiration"), "0");

    // The last step repeats.
    fake.FetchAsync();
    Vantor::MainThread::Drain();
    // The repeated step starts its pending count afresh, so the status goes back to Pending after
    // having been Success.
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Pending);
}

TEST_F(FirebaseFakeTest, RemoteCallsMayFailAndValuesMayThrow) {
    fake.ScriptConfigSettings(FirebaseFake::Timing::Fails("settings refused"));
    // The timing fails the task itself, whatever status stands in the same step; compare a step
    // with Status::Failure, where the task completes normally.
    fake.ScriptFetch({{Status::Success, 0, FirebaseFake::Timing::Fails("offline")}});
    auto settings = fake.SetConfigSettingsAsync({10000, 43200000});
    auto fetch = fake.FetchAndActivateAsync();
    Vantor::MainThread::Drain();
    EXPECT_TRUE(settings.IsFaulted());
    EXPECT_TRUE(fetch.IsFaulted());
    // A failed fetch leaves the status as it was.
    EXPECT_EQ(fake.GetLastFetchStatus(), Status::Pending);
    const auto recorded = fake.Calls("SetConfigSettings").at(0);
    EXPECT_EQ(recorded.Text(), "SetConfigSettings fetchTimeoutInMilliseconds=10000 minimumFetchIntervalInMilliseconds=43200000");
    EXPECT_EQ(recorded.Find("fetchTimeoutInMilliseconds")->kind, Kind::Integer);

    fake.SetValue("quality_config", "{}");
    // The failure covers the value without removing it: once the second FailValue call lifts it,
    // GetValue returns the text set before.
    fake.FailValue("quality_config", "bad value");
    EXPECT_THROW(fake.GetValue("quality_config"), std::runtime_error);
    fake.FailValue("quality_config", "");
    EXPECT_EQ(fake.GetValue("quality_config"), "{}");
}

TEST_F(FirebaseFakeTest, InstallationsAnswerAsScriptedAndTheTokenIsNotRecorded) {
    EXPECT_TRUE(fake.InstallationsInstance());
    fake.ScriptId("install-1", FirebaseFake::Timing::Late(2));
    fake.ScriptToken("secret-token", FirebaseFake::Timing::Fails("unauthorised"));
    auto id = fake.GetIdAsync();
    auto token = fake.GetTokenAsync(false);
    // One drain is enough for the failing token but not for the id, which is scripted to take two.
    Vantor::MainThread::Drain();
    EXPECT_FALSE(id.IsCompleted());
    EXPECT_TRUE(token.IsFaulted());
    Vantor::MainThread::Drain();
    EXPECT_EQ(id.Result(), "install-1");
    // The scripted token contains the word secret, so a match in any recorded text would mean that
    // it had been written down.
    for (const auto& call : fake.Calls()) EXPECT_EQ(call.Text().find("secret"), std::string::npos) << call.Text();
    EXPECT_EQ(fake.Calls("GetToken").at(0).At("forceRefresh"), "False");
    fake.ScriptInstallations(false);
    EXPECT_FALSE(fake.InstallationsInstance());
}

TEST_F(FirebaseFakeTest, ResetDropsAnswersOnTheirWayAndForgetsEverything) {
    fake.SetValue("store_config", "{}");
    fake.SetCustomKey("ad_source", "x");
    // The answer is still on its way when Reset runs. The task then stays incomplete for good, so
    // a waiting caller is neither answered nor failed.
    auto id = fake.GetIdAsync();
    fake.Reset();
    Settle();
    EXPECT_FALSE(id.IsCompleted());
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_TRUE(fake.Keys().empty());
    EXPECT_TRUE(fake.CustomKeys().empty());
}

TEST_F(FirebaseFakeAsyncTest, UpdateNoticeComesFromTheWorkerThread) {
    // Both values are written on the worker thread and read on this one, hence the atomics.
    std::atomic<bool> elsewhere{false};
    std::atomic<int> keys{0};
    const auto main = std::this_thread::get_id();
    const auto handle = fake.OnConfigUpdateListener().Add([&](const FirebaseFake::ConfigUpdate& update) {
        elsewhere = std::this_thread::get_id() != main;
        keys = static_cast<int>(update.updatedKeys.size());
        // The fake may be read from the notice's thread.
        (void)fake.GetValue("store_config");
    });
    fake.SetValue("store_config", "{}");
    fake.RaiseConfigUpdate({"store_config", "camera_config"});
    // Joining makes sure the callback has finished before its results are checked and before the
    // locals it refers to are gone.
    fake.JoinWorker();
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(keys, 2);
    // The fake outlives this test and the callback refers to its locals, so the listener must not
    // stay registered.
    EXPECT_TRUE(fake.OnConfigUpdateListener().Remove(handle));
}
