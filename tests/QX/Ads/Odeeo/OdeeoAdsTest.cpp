/*
 * Drives an Odeeo audio ad unit through the fake SDK and checks the status, answers, events, log
 * lines and SDK calls that result. The fixture makes one unit for the placement "audio" and starts
 * the provider; a test then raises SDK events or sets a script on the fake, and steps the player
 * so that they reach the unit. The fake is a single shared instance, so it is reset before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Odeeo/OdeeoAdsProvider.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using namespace QX::Ads::Providers;
using Sdk = Vantor::OdeeoFake;

class OdeeoAdsTest : public QxFixture {
protected:
    // The unit is created before the provider is initialized, and the provider's answer is in
    // started once Settle has run. TearDown releases the unit before its provider and leaves the
    // base fixture for last.
    void SetUp() override {
        QxFixture::SetUp();
        Sdk::Instance().Reset();
        auto settings = std::make_shared<OdeeoSdkSettings>();
        settings->AndroidAppKey = "key";
        provider = std::make_unique<OdeeoAdsProvider>(settings);
        unitSettings = std::make_shared<Config::AdUnitSettings>("audio", "audio", "audio", AdChannel::Main, AdsProviderId::Odeeo);
        unit = provider->CreateAudioAdUnit(unitSettings);
        provider->Initialize(std::make_shared<AdsControllerConfig>(), [this](bool ok) { started = ok; });
        Settle();
    }
    void TearDown() override {
        unit.reset();
        provider.reset();
        Sdk::Instance().Reset();
        QxFixture::TearDown();
    }
    static void Settle() { Vantor::Player::Step(3); }
    // A filled unit playing at placement "level".
    std::optional<AdCallbackResult>& Playing() {
        Sdk::Instance().OnAvailabilityChanged.Raise("audio", true, {4.5});
        Settle();
        unit->Play(std::string("level"), [this](const AdCallbackResult& r) {
            ++answers;
            played = r;
        });
        // This is the member itself, so an answer that comes with a later close or failure shows
        // through the reference.
        return played;
    }

    std::unique_ptr<OdeeoAdsProvider> provider;
    std::shared_ptr<Config::AdUnitSettings> unitSettings;
    std::shared_ptr<IAudioAdUnit> unit;
    std::optional<bool> started;
    std::optional<AdCallbackResult> played;
    int answers = 0;
};

// The SDK gives the price per thousand impressions, so 4.5 becomes 4.5 / 1000 = 0.0045. A negative
// price leaves the ad loaded without a revenue, while lost availability drops the details and puts
// the unit back to Loading.
TEST_F(OdeeoAdsTest, AvailabilityCarriesTheECpmAsRevenuePerImpression) {
    EXPECT_EQ(started, true);
    Sdk::Instance().OnAvailabilityChanged.Raise("audio", true, {4.5});
    Settle();
    EXPECT_EQ(unit->Status(), AdUnitStatus::Filled);
    EXPECT_DOUBLE_EQ(*unit->LoadedAdDetails()->Revenue, 0.0045);
    Sdk::Instance().OnAvailabilityChanged.Raise("audio", true, {-1.0});
    Settle();
    EXPECT_FALSE(unit->LoadedAdDetails()->Revenue);
    Sdk::Instance().OnAvailabilityChanged.Raise("audio", false, {});
    Settle();
    EXPECT_EQ(unit->Status(), AdUnitStatus::Loading);
    EXPECT_FALSE(unit->LoadedAdDetails());
}

TEST_F(OdeeoAdsTest, CloseReasonsGiveTheirResultsAndAnUnknownOneFailsOnce) {
    struct Case {
        int32_t reason;
        bool shown;
        bool success;
        AdFailureReason failure;
    } cases[] = {{0, true, true, AdFailureReason::NotInitialized},
                 {4, true, false, AdFailureReason::Dismissed},
                 {1, false, false, AdFailureReason::FailedToDisplay},
                 {12, false, false, AdFailureReason::FailedToDisplay}};
    for (const auto& c : cases) {
        // played still holds the previous row's result, so the count is what proves that this
        // close gave an answer, and gave it once.
        answers = 0;
        std::vector<std::string> events;
        auto shown = unit->Shown += [&](IAudioAdUnit&, const Placement& p, const AdCallbackResult&) { events.push_back("shown " + *p); };
        auto failed = unit->ShowFailed += [&](IAudioAdUnit&, const Placement& p, const AdCallbackResult&) { events.push_back("failed " + *p); };
        Playing();
        EXPECT_EQ(unit->Status(), AdUnitStatus::Showing);
        Sdk::Instance().OnClose.Raise("audio", c.reason);
        Settle();
        EXPECT_EQ(answers, 1) << c.reason;
        ASSERT_TRUE(played);
        EXPECT_EQ(played->Success, c.success) << c.reason;
        // A success has no failure to compare; NotInitialized in the first row is a filler that
        // isn't checked.
        if (!c.success) {
            EXPECT_EQ(played->Failure.Reason, c.failure) << c.reason;
        }
        EXPECT_EQ(events, std::vector<std::string>{(c.shown ? "shown level" : "failed level")}) << c.reason;
        EXPECT_EQ(unit->Status(), AdUnitStatus::Loading);
        // The handlers capture events by reference and the unit outlives this round, so they are
        // removed before events goes out of scope.
        unit->Shown -= shown;
        unit->ShowFailed -= failed;
    }
    EXPECT_TRUE(log->Has("Odeeo close reason out of range: 12"));
}

TEST_F(OdeeoAdsTest, AnotherAdPlayingIsBusyWithItsCode) {
    Playing();
    Sdk::Instance().OnShowFailed.Raise("audio", 1, "another ad");
    Settle();
    ASSERT_TRUE(played);
    EXPECT_EQ(played->Failure.Reason, AdFailureReason::Busy);
    EXPECT_EQ(played->Failure.ErrorCode, 1);
    EXPECT_EQ(played->Failure.Network, std::optional<std::string>("Odeeo"));
    // Not filled: answered at once, nothing sent.
    std::optional<AdCallbackResult> again;
    unit->Play(std::string("level"), [&](const AdCallbackResult& r) { again = r; });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Failure.Reason, AdFailureReason::NotReady);
}

TEST_F(OdeeoAdsTest, PlacementsAreOneUnitEachAndUnknownOnesAreLogged) {
    EXPECT_EQ(provider->CreateAudioAdUnit(unitSettings), nullptr);
    EXPECT_TRUE(log->Has("already exists"));
    Sdk::Instance().OnClick.Raise("elsewhere");
    Settle();
    EXPECT_TRUE(log->Has("Received Odeeo call OnClick for unknown placement: elsewhere"));
    unit->Load();
    unit->Load();
    int creates = 0;
    // Counts the creates recorded since SetUp reset the fake; the two Loads above ran with no
    // player step between them.
    for (const auto& call : Sdk::Instance().Calls()) creates += call.name == "CreateAudioIconAd";
    EXPECT_EQ(creates, 2);
}

TEST_F(OdeeoAdsTest, PauseAndResumeLinesNameTheirReasonOrGiveItsNumber) {
    Sdk::Instance().OnPause.Raise("audio", static_cast<int32_t>(Sdk::StateChangeReason::ApplicationPaused));
    Sdk::Instance().OnResume.Raise("audio", 42);
    Settle();
    EXPECT_TRUE(log->Has("Odeeo audio ad paused: ApplicationPaused"));
    EXPECT_TRUE(log->Has("Odeeo audio ad resumed: 42"));
}

// The SDK keeps the placement: after a close or a failed show the fake offers the next ad by the
// unit's script, so the unit fills again.
TEST_F(OdeeoAdsTest, TheFakeOffersTheNextAdAfterACloseOrAFailedShow) {
    using Kind = Vantor::AdScript::Kind;
    Sdk::Instance().Scripts().Set("audio", {Kind::Fill, 0.002});
    unit->Load();
    Settle();
    ASSERT_EQ(unit->Status(), AdUnitStatus::Filled);
    for (auto kind : {Kind::Fill, Kind::ShowFail, Kind::Fill}) {
        // The script decides both how this show ends and what is offered next. ShowFail makes the
        // show fail but still fills, which is why the unit is Filled after that round too.
        Sdk::Instance().Scripts().Set("audio", {kind, 0.002});
        played.reset();
        unit->Play(std::string("level"), [this](const AdCallbackResult& r) { played = r; });
        Settle();
        ASSERT_TRUE(played);
        EXPECT_EQ(played->Success, kind == Kind::Fill);
        EXPECT_EQ(unit->Status(), AdUnitStatus::Filled);
    }
    // The offer follows the script as it reads after the close: no fill leaves the unit loading.
    Sdk::Instance().Scripts().Set("audio", {Kind::NoFill});
    unit->Play(std::string("level"), [](const AdCallbackResult&) {});
    Settle();
    EXPECT_EQ(unit->Status(), AdUnitStatus::Loading);
    int shows = 0;
    for (const auto& call : Sdk::Instance().Calls()) shows += call.name == "ShowAd";
    EXPECT_EQ(shows, 4);
}

TEST_F(OdeeoAdsTest, TheProviderPassesPauseIdentityAndAgeToTheSdk) {
    provider->OnApplicationPause(true);
    provider->OnApplicationPause(false);
    provider->SetUserId("u1");
    provider->SetIsAgeRestrictedUser(true);
    std::vector<Sdk::Call> expected{{"onApplicationPause", "true"},
                                    {"onApplicationPause", "false"},
                                    {"SetExtendedUserId", "adjust u1"},
                                    {"SetIsChildDirected", "true"}};
    // The record can also hold calls made during SetUp, so just the tail is compared, in order.
    // The size check keeps the iterator arithmetic inside the vector.
    auto calls = Sdk::Instance().Calls();
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<Sdk::Call>(calls.end() - static_cast<std::ptrdiff_t>(expected.size()), calls.end()), expected);
}

// Events from the SDK's worker thread touch the unit only on the main thread.
TEST_F(OdeeoAdsTest, AsyncWorkerEventsReachTheUnitOnTheMainThread) {
    Sdk::Instance().SetWorkerThread(true);
    Sdk::Instance().Scripts().Set("audio", {Vantor::AdScript::Kind::Fill, 0.002});
    bool offMain = false;
    int loaded = 0;
    unit->Loaded += [&](IAdUnit&) {
        // The flag latches, so one delivery off the main thread is enough to fail the test.
        offMain |= !Vantor::MainThread::IsMain();
        ++loaded;
    };
    unit->Load();
    // JoinWorkers waits for the worker to finish, and the next Step lets the main thread deliver
    // what it raised. The loop ends at the first Loaded; the bound of 10 rounds makes a lost event
    // fail the test and not hang it.
    for (int i = 0; i < 10 && loaded == 0; ++i) {
        Vantor::Player::Step(1);
        Sdk::Instance().JoinWorkers();
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(offMain);
    // The script states revenue per impression, so 0.002 comes out unchanged, unlike the price
    // passed to OnAvailabilityChanged.
    EXPECT_DOUBLE_EQ(*unit->LoadedAdDetails()->Revenue, 0.002);
}
