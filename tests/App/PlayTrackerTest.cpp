/*
 * Feeds text scripts to whole offline runs and checks what the ad tracker did by searching the
 * printed output. The service fakes are reset around each fixture test, while the data folder
 * carries state from one run to the next inside a test. For the kill case the test starts a second
 * process on that same folder, waits for a marker file, kills the process and then looks for the
 * unfinished level's event in a new run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "App/Trevalo/PlayCommand.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "tests/App/OfflineRun.h"
#include "tests/Runtime/Engine/ChildProcess.h"

namespace Trevalo {
namespace {

// Carries the data folder from the parent test, which sets it when spawning, to the child, which
// reads it with getenv; both sides must use this one name.
constexpr const char* DirVariable = "TREVALO_TRACKER_KILL_DIR";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // Resumes one character past each match, so overlapping matches count too: "aa" in "aaa" gives
    // 2.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The ad SDK's analytics tracker in play: its verb, its events in `analytics` and the lifetime
// watch counts in `ads`.
class PlayTrackerTest : public OfflineRun {
protected:
    void SetUp() override {
        OfflineRun::SetUp();
        Fakes();
    }
    void TearDown() override {
        Fakes();
        OfflineRun::TearDown();
    }
    // Runs before and after each test because the fakes are reached through static accessors and
    // outlive the fixture; events left from one test would upset the exact counts in the next.
    static void Fakes() {
        Vantor::MediationNetworkFake::Max()->Reset();
        Vantor::OdeeoFake::Instance().Reset();
        Vantor::MobileAdsFake::Instance().Reset();
        Vantor::ApsFake::Instance().Reset();
        Vantor::FirebaseFake::Instance().Reset();
    }
};

// A script that stops reading (and so runs no more frames) once it is through, and leaves the
// marker file then, so the test kills it at a known point.
class ThenHang : public std::streambuf {
public:
    ThenHang(std::string script, std::string marker) : script(std::move(script)), marker(std::move(marker)) {}

protected:
    // The first call hands over the whole script as one buffer. The stream calls again only when
    // every character has been consumed, and that second call is the signal that the script is
    // through.
    int_type underflow() override {
        if (given) {
            std::ofstream(marker) << "1\n";
            // Never returns, so the process cannot finish by itself and only a kill ends it.
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        given = true;
        // The get area points into the member string, so this object must outlive the reading;
        // front() also needs a script that is not empty.
        setg(script.data(), script.data(), script.data() + script.size());
        return traits_type::to_int_type(script.front());
    }

private:
    std::string script;
    std::string marker;
    bool given = false;
};

// The DISABLED_ prefix keeps this out of ordinary runs, where the unset variable would fail the
// first assertion. The parent starts it by its full name.
TEST(PlayTrackerChild, DISABLED_EntersALevelAndHangs) {
    const char* folder = std::getenv(DirVariable);
    ASSERT_NE(folder, nullptr);
    const std::filesystem::path data = folder;
    // Has no quit line: after the wait the run asks for more input, which writes hung.log and
    // blocks with the level still open.
    ThenHang script("tracker level start 7 1 map\nwait 3\n", (data / "hung.log").string());
    std::istream in(&script);
    OfflineRun::PlayAsChild(data, in);
}

TEST_F(PlayTrackerTest, ARunKilledOnALevelReportsItsSliceOnceAtTheNextStart) {
    ASSERT_NE(PlayLevelOne("quit\n").find("level 1"), std::string::npos);
    const pid_t child = TestProcess::SpawnSelf("PlayTrackerChild.DISABLED_EntersALevelAndHangs",
                                               {std::string(DirVariable) + "=" + data.string()});
    ASSERT_GT(child, 0);
    // The deadline keeps a child that never reaches its marker from stalling the suite; the
    // assertion after the loop tells a timeout from success.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(data / "hung.log"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(data / "hung.log"));
    ASSERT_TRUE(TestProcess::Kill(child)) << "the child ended on its own";

    const std::string out = PlayLevelOne("analytics\nwait 2\nanalytics\nquit\n");
    // Counted over both analytics listings, so a second report during the wait between them would
    // fail here.
    EXPECT_EQ(Count(out, "firebase level_stats"), 1) << out;
    // Saved at most a second apart: the last save of the three seconds holds 2 or 3.
    EXPECT_TRUE(std::regex_search(
        out, std::regex("firebase level_stats level_id=7 position=1 placement=map time_spent=[23] hints_used=0\n")))
        << out;
}

TEST_F(PlayTrackerTest, RewardedWatchesAreCountedForTheLifeOfTheInstallation) {
    std::string out = PlayLevelOne("ads show reward_default\nads show reward_default\nads\nanalytics\nquit\n");
    EXPECT_NE(out.find("Lifetime watches interstitial 0 rewarded 2\n"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "firebase ad_watch_rw\n"), 2) << out;
    // The first watch is a milestone for both services.
    EXPECT_NE(out.find("firebase ad_watch_1_rw\n"), std::string::npos) << out;
    EXPECT_NE(out.find("adjust qxr001\n"), std::string::npos) << out;

    // A new run on the same data folder: the 2 stored watches plus this one give 3.
    out = PlayLevelOne("ads show reward_default\nads\nquit\n");
    EXPECT_NE(out.find("Lifetime watches interstitial 0 rewarded 3\n"), std::string::npos) << out;
    // Reads the stored number directly once the run is over, then closes the store again before
    // teardown.
    Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
    EXPECT_EQ(Vantor::Prefs::GetInt("LifetimeRewardedAdWatchCount"), 3);
    Vantor::Prefs::Close();
}

TEST_F(PlayTrackerTest, TheVerbCallsTheTrackersOperations) {
    const std::string out = PlayLevelOne(
        "tracker level start 7 1 map\ntracker hint magnet\nwait 2\ntracker level exit\ntracker reached 5\n"
        "tracker button settings\ntracker revenue banner 0.5\ntracker level fly\nanalytics\nquit\n");
    EXPECT_NE(out.find("Tracked level start 7 1 map\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Tracker needs level start ID POSITION PLACEMENT"), std::string::npos) << out;
    // Each search below starts at the previous match, which checks the order of the events as well
    // as their presence. The hint precedes the two-second wait, hence time_spent=0 there and 2 in
    // the level's closing events.
    std::size_t at = out.find("firebase level_start level_id=7 position=1 placement=map internet_connection=1\n");
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("firebase hint_use level_id=7 hint_type=magnet time_spent=0\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("firebase level_stats level_id=7 position=1 placement=map time_spent=2 hints_used=1\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("firebase level_exit level_id=7 position=1 placement=map time_spent=2 hints_used=1\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find("firebase complete_level_05\n"), std::string::npos) << out;
    EXPECT_NE(out.find("adjust qxl005\n"), std::string::npos) << out;
    // Banner revenue goes to the analytics service only; a missing currency is sent as USD.
    EXPECT_NE(out.find("firebase ad_revenue ad_format=banner value=0.5 currency=USD placement=play\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("adjust TrackAdRevenue applovin_max_sdk revenue=0.5"), std::string::npos) << out;
}

}  // namespace
}  // namespace Trevalo
