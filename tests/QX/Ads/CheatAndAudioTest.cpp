/*
 * Drives a whole ads controller through ControllerRig, with fake ad networks behind it, to check
 * its text cheat commands and its audio ads. Results are read from the returned values and
 * callbacks, from the log lines, and from the loads the network fake recorded. The rig's
 * configuration has to be changed before Initialize, and frames have to be stepped afterwards so
 * that the start can finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/AdsController.h"
#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/Odeeo/OdeeoAdsProviderFactory.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "tests/QX/Support/ControllerRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;

// Adds an error count over the log that the base fixture captures.
class CheatAndAudioTest : public QxFixture {
protected:
    // Error lines the SDK logged.
    int Errors() const {
        // The count covers the whole log so far, so callers take it before and after a step and
        // compare.
        int n = 0;
        for (const auto& line : log->Lines()) n += line.level == QX::Utilities::LogLevel::Error ? 1 : 0;
        return n;
    }
};

// The returned bool and the error line are separate results. A malformed command gives false and
// an error line, while a well-formed one that finds nothing to act on gives false without one.
TEST_F(CheatAndAudioTest, CheatCommandsAnswerByTheirOutcome) {
    ControllerRig rig;
    rig.config->adUnits->Interstitials = {Unit("inter"), Unit("ipost", AdChannel::Postbid)};
    // Without preloading the reward unit stays empty, which the first burn case depends on.
    rig.controller->preloadAdsOnStart = false;
    EXPECT_FALSE(rig.controller->Cheat("help"));
    EXPECT_TRUE(log->Has("Can't cheat before initialization."));
    rig.Initialize();
    Vantor::Player::Step(3);
    struct Case {
        std::string code;
        bool result;
        bool errorLine;
    };
    // Command names ignore case. Units can be given by short forms: mr reaches reward, pi the
    // postbid unit ipost, and mi the unit inter.
    const std::vector<Case> before = {
        {"BURN mr", false, false},            // nothing loaded
        {"burn", false, true},                // no unit id
        {"cpi pi 0.25", true, false},
        {"set-cpi pi", false, true},          // no number
        {"cpi pi 0,25", false, true},         // read invariantly
        {"cpi pi nan", false, true},
        {"cpi pi inf", false, true},
        {"cpi nothing 0.5", false, false},    // no such unit
        {"fail b", false, true},              // not a full-screen unit
        {"xyz mi", false, false},             // unknown command
        {"  help  ", true, false},
    };
    for (const auto& c : before) {
        // Taken anew for each case, because the error lines of earlier cases stay in the log.
        const int errors = Errors();
        EXPECT_EQ(rig.controller->Cheat(c.code), c.result) << c.code;
        EXPECT_EQ(Errors() > errors, c.errorLine) << c.code;
    }
    // The last floor is still 0.25, so the refused texts "0,25", "nan" and "inf" never reached the
    // unit.
    EXPECT_EQ(rig.Find<ScriptedInterstitialAdUnit>("ipost")->floors.back(), 0.25);
    EXPECT_TRUE(log->Has("burn\n\t<ad-unit-id> - Unload loaded ad from ad unit.\n\nset-price-floor, set-cpi, cpi\n\t"));
    rig.Fill("reward");
    // The command that failed in the first case succeeds now that an ad is loaded, and it leaves
    // the unit not ready.
    EXPECT_TRUE(rig.controller->Cheat("BURN mr"));
    EXPECT_FALSE(rig.Find("reward")->IsReady());
}

TEST_F(CheatAndAudioTest, ASimulatedNoConnectionIsRetriedAfterItsBackOff) {
    ControllerRig rig;
    rig.config->loadingStrategy = AdsLoadingStrategy::Sequential;
    rig.controller->preloadAdsOnStart = false;
    rig.Initialize();
    Vantor::Player::Step(3);
    // Nothing may have been loaded yet, or the single load counted at the end could not be put
    // down to the retry.
    ASSERT_TRUE(rig.network.Loads("inter").empty());
    EXPECT_TRUE(rig.controller->Cheat("fail mi no-connection"));
    EXPECT_TRUE(log->Has("Failed to load inter (name_inter): NoConnection"));
    // One frame is not enough for the retry, which shows that it waits for a back-off.
    Vantor::Player::Step(1);
    EXPECT_TRUE(rig.network.Loads("inter").empty());
    // Two minutes cover the back-off, and exactly one load is sent in that time.
    Seconds(120);
    EXPECT_EQ(rig.network.Loads("inter").size(), 1u);
    // Without a failure name the failure is NotReady.
    EXPECT_TRUE(rig.controller->Cheat("load-fail inter"));
    EXPECT_TRUE(log->Has("Failed to load inter (name_inter): NotReady"));
}

// Follows one audio unit through the outcomes of a show: busy during an interstitial, skipped
// while disabled, then playing, suspended, resumed and dismissed.
TEST_F(CheatAndAudioTest, TheAudioHandlerFollowsTheAreaAndTheEnablement) {
    using Sdk = Vantor::OdeeoFake;
    // The Odeeo fake is a single shared instance and this fixture has no teardown of its own, so
    // the test resets it at both ends.
    Sdk::Instance().Reset();
    ControllerRig rig;
    auto* child = Vantor::SceneObject::Create("odeeo");
    // The factory sits on a child of the rig's object and is attached, with its settings, before
    // Initialize runs.
    child->transform()->SetParent(rig.object->transform());
    auto* factory = child->AddComponent<Providers::OdeeoAdsProviderFactory>();
    factory->Settings = std::make_shared<Providers::OdeeoSdkSettings>();
    factory->Settings->AndroidAppKey = "key";
    rig.config->adUnits->Audio =
        std::make_shared<Config::AdUnitSettings>("audio", "audio", "audio", AdChannel::Main, Providers::AdsProviderId::Odeeo);
    // The interstitial needs a loaded ad, because showing it is what makes the controller busy
    // further down.
    rig.network.QueueLoad("inter", Network::LoadAnswer::Filled(0.01));
    rig.Initialize();
    Vantor::Player::Step(4);
    ASSERT_TRUE(rig.controller->IsInitialized());
    // The test itself raises the SDK's availability event, and the frames after it let the news
    // reach the audio unit.
    Sdk::Instance().OnAvailabilityChanged.Raise("audio", true, {4.5});
    Vantor::Player::Step(3);
    std::vector<std::string> results;
    auto keep = [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); };

    // During an interstitial command: busy.
    rig.network.QueueShow("inter", {Network::ShowKind::Closed, 0});
    rig.controller->ShowInterstitial("level", nullptr);
    ASSERT_TRUE(rig.controller->IsAdsBusy());
    rig.controller->ShowAudioIcon("level", keep);
    // Lets the interstitial close. Otherwise the next request would be answered Busy again and not
    // Skipped.
    Vantor::Player::Step(4);
    // Enablement off: skipped.
    auto off = rig.controller->IsAudioAdEnabled().GetDependency(true);
    // Switches off one of the inputs that the audio enablement is computed from; it is set back
    // before the playing part.
    off->SetValue(false);
    rig.controller->ShowAudioIcon("level", keep);
    EXPECT_TRUE(log->Has("skip audio ad, in no-audio area"));
    off->SetValue(true);
    EXPECT_EQ(results, (std::vector<std::string>{"Busy", "Skipped"}));

    // Playing: a monetization scope suspends it, closing the last one resumes it.
    rig.controller->ShowAudioIcon("level", keep);
    auto& area = rig.controller->MonetizationAreaHandling();
    // Scopes are counted. After two enters the first leave still keeps one open, so the audio
    // stays suspended until the second leave.
    area.EnterArea();
    area.EnterArea();
    area.LeaveArea();
    EXPECT_TRUE(log->Has("Suspending "));
    EXPECT_FALSE(log->Has("Resuming "));
    area.LeaveArea();
    EXPECT_TRUE(log->Has("Resuming "));
    // A dismissed play counts as an audio show.
    Sdk::Instance().OnClose.Raise("audio", 4);
    Vantor::Player::Step(3);
    EXPECT_EQ(results.back(), "Dismissed");
    EXPECT_TRUE(rig.controller->SessionValues().GetLastTimeAdWasShown(Ad::Audio).has_value());
    Sdk::Instance().Reset();
}
