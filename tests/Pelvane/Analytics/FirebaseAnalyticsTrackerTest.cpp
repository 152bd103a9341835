/*
 * These tests run the Firebase event tracker against a process-wide fake that records each SDK
 * call, so a test scripts the dependency check, drives the tracker and then reads back the
 * recorded calls. Most go through one helper that starts a tracker and steps the player once,
 * because sending depends on the answer to that check. The static senders share the state of the
 * started tracker, which is why one test calls them both before and after a start.
 */
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"

#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using namespace Pelvane::Analytics;
using Vantor::FirebaseFake;

class FirebaseAnalyticsTrackerTest : public PelvaneFixture {
protected:
    FirebaseFake& fake = FirebaseFake::Instance();
    // A started tracker whose check answered `status`.
    std::shared_ptr<FirebaseAnalyticsTracker> Started(FirebaseFake::DependencyStatus status) {
        // The answer has to be scripted before Init asks for it; the single player step afterwards
        // lets the check finish, so callers get a tracker that already knows the outcome.
        fake.ScriptCheck(status);
        auto tracker = std::make_shared<FirebaseAnalyticsTracker>();
        tracker->Init();
        Vantor::Player::Step(1);
        return tracker;
    }
    std::vector<FirebaseFake::Call> Events() const { return fake.Calls("LogEvent"); }
};

TEST_F(FirebaseAnalyticsTrackerTest, NamesLoseBlanksHyphensAndBracketsAndStopAtForty) {
    FirebaseAnalyticsTracker tracker;
    // In the first case the hyphen, both blanks and both brackets each become one underscore, so "
    // [" gives two in a row. Neighbouring replacements are not merged. The second case is cut from
    // 45 characters to 40.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"level-up [x] done", "level_up__x__done"},
        {std::string(45, 'a'), std::string(40, 'a')},
        {"short", "short"},
    };
    for (const auto& [name, adapted] : cases) EXPECT_EQ(tracker.AdaptEventName(name), adapted) << name;
}

TEST_F(FirebaseAnalyticsTrackerTest, PayloadEntriesBecomeTypedParametersAndOthersAreLeftOut) {
    auto tracker = Started(FirebaseFake::DependencyStatus::Available);
    EXPECT_EQ(fake.Count("SetAnalyticsCollectionEnabled"), 1);
    Event event;
    event.Name = "level_end";
    // One entry for each kind of value: the boolean goes out as the text "True", the numbers keep
    // an integer or double kind, and the nested object and the null are dropped without stopping
    // the rest.
    event.Payload = std::make_shared<JSON::Json>(JSON::Json{
        {"won", true}, {"moves", 7}, {"time", 1.5f}, {"nested", {{"a", 1}}}, {"none", nullptr}, {"word", "hi"}});
    event.GameType = "labels are not sent";
    tracker->LogEvent(event, std::nullopt);
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text(), "LogEvent level_end won=True moves=7 time=1.5 word=hi");
    EXPECT_EQ(events[0].Find("won")->kind, FirebaseFake::Kind::Text);
    EXPECT_EQ(events[0].Find("moves")->kind, FirebaseFake::Kind::Integer);
    EXPECT_EQ(events[0].Find("time")->kind, FirebaseFake::Kind::Double);

    Event texts;
    texts.Name = "shop";
    texts.PayloadString = std::make_shared<std::map<std::string, std::string>>(
        std::map<std::string, std::string>{{"source", "lobby"}});
    tracker->LogEvent(texts, std::nullopt);
    // With neither payload set the event still goes out, with no parameters, and its name is
    // adapted like the others.
    Event bare;
    bare.Name = "bare-event";
    tracker->LogEvent(bare, std::nullopt);
    const auto all = Events();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Text(), "LogEvent shop source=lobby");
    EXPECT_EQ(all[2].Text(), "LogEvent bare_event");
    tracker->SetUserProperty("coins", "5");
    EXPECT_EQ(fake.Calls("SetUserProperty").at(0).Text(), "SetUserProperty coins=5");
}

TEST_F(FirebaseAnalyticsTrackerTest, AFailedCheckLeavesEverythingSilentButEndsTheSignal) {
    auto tracker = Started(FirebaseFake::DependencyStatus::UnavilableMissing);
    // The signal completes successfully even when the check fails, so code waiting on it is
    // released and must ask IsFirebaseAvailable for the outcome.
    EXPECT_TRUE(FirebaseAnalyticsTracker::CheckDependenciesTCS().Task().IsCompletedSuccessfully());
    EXPECT_FALSE(FirebaseAnalyticsTracker::IsFirebaseAvailable());
    Event event;
    event.Name = "level_end";
    tracker->LogEvent(event, std::nullopt);
    tracker->SetUserProperty("coins", "5");
    FirebaseAnalyticsTracker::SendGcProEvent();
    FirebaseAnalyticsTracker::SendAdRevenue("max", "net", "unit", "inter", 0.5);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(fake.Count("SetAnalyticsCollectionEnabled"), 0);
}

TEST_F(FirebaseAnalyticsTrackerTest, StaticSendersNeedTheStartedTrackerAndSendTheirNamesAsWritten) {
    // Left out of the tracker list: never started, so nothing goes.
    FirebaseAnalyticsTracker::SendGcProEvent();
    FirebaseAnalyticsTracker::SendCctrEvent("max", "net", "unit", "inter", 0.5, 2.0);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(FirebaseAnalyticsTracker::CheckDependenciesTCS().Task().IsCompleted());

    auto tracker = Started(FirebaseFake::DependencyStatus::Available);
    FirebaseAnalyticsTracker::SendGcProEvent();
    FirebaseAnalyticsTracker::SendAdRevenue("max", "net", "unit", "inter", 0.5);
    FirebaseAnalyticsTracker::SendCctrEvent("max", "net", "unit", "inter", 0.5, 2.0);
    const auto events = Events();
    // Three calls give eight events, because one ad revenue is reported under several names. The
    // pro event comes first and the threshold event last.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].Text(), "LogEvent GC_pro");
    EXPECT_EQ(events[1].Text(),
              "LogEvent client_ad_revenue ad_platform=max ad_source=net ad_unit_name=unit ad_format=inter value=0.5 "
              "currency=USD");
    EXPECT_EQ(events[6].subject, "ad_impression");
    EXPECT_EQ(events[7].subject, "CustomClientRevenueThresholdReached");
    EXPECT_EQ(events[7].At("cumulative_revenue"), "2");
    EXPECT_EQ(events[7].Find("cumulative_revenue")->kind, FirebaseFake::Kind::Double);
}

}  // namespace
}  // namespace Pelvane::Tests
