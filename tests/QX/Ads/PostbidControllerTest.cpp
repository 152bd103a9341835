/*
 * Checks how results of the main (reference) units move the price floor of postbid units, when
 * those units start loading or lose their ad, and how the streak of postbid shows picks the
 * strategy. The tests pass load and show results to PostbidController by hand. InitializeAdUnits
 * makes the price floor states, so a test about floors calls it once its units exist and before it
 * reports a result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "QX/Ads/PostbidController.h"
#include "tests/QX/Support/AdsRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Providers::AdUnitStatus;
using Strategy = Tools::MultiUnitSelection::PostbidStrategy;
using Trigger = Tools::PostbidPriceFloorState::Trigger;

class PostbidControllerTest : public QxFixture {
protected:
    // Gives interstitial and rewarded ads the same limit and default floor. limit holds up a
    // reduced floor, step is taken off the coefficient per postbid no-fill, threshold scales the
    // floor for burning, and the fixed 7 is the limit of consecutive postbid shows.
    void Tune(double limit, float step, double threshold, std::optional<double> defaultFloor = std::nullopt) {
        rig->controller->config->postbid =
            std::make_shared<Config::PostbidConfig>(true, 1.0, 7, step, limit, limit, defaultFloor, defaultFloor, threshold);
    }
    // Loads a unit through the network with the given answer and tells the postbid controller.
    void Fill(PostbidController& postbid, Providers::IAdUnit& unit, Network::LoadAnswer answer) {
        rig->network.QueueLoad(unit.AdUnitId(), answer);
        unit.Load();
        rig->Run(0.5);
        // A failed ASSERT returns from this helper and not from the test, so the controller isn't
        // told of the ad and the test goes on.
        ASSERT_EQ(unit.Status(), AdUnitStatus::Filled);
        postbid.OnAdLoaded(&unit);
    }
    void SetUp() override {
        QxFixture::SetUp();
        rig = std::make_unique<AdsRig>();
    }
    void TearDown() override {
        rig.reset();
        QxFixture::TearDown();
    }
    std::unique_ptr<AdsRig> rig;
};

TEST_F(PostbidControllerTest, FloorArithmeticWithAndWithoutDiscount) {
    Tune(0.5, 0.1f, 1.0);
    struct Case {
        bool discount;
        double coefficient;
        double floor;
    };
    // A discount needs a ReferenceNoFill first. Three postbid no-fills then take off 3 * 0.1f, and
    // because the step is a float widened to double, the coefficient is 0.6999999955296516 and not
    // 0.7; times 2.0 it gives the floor. Without that trigger the no-fills change nothing.
    const Case cases[] = {{true, 0.6999999955296516, 1.3999999910593033}, {false, 1.0, 2.0}};
    for (const auto& c : cases) {
        Tools::PostbidPriceFloorState state(rig->controller->config, Ad::Interstitial);
        state.Coefficient = 1.0;
        EXPECT_TRUE(state.Update(Trigger::ReferenceFill, 2.0));
        EXPECT_EQ(state.CurrentValue, 2.0);
        if (c.discount) state.Update(Trigger::ReferenceNoFill, std::nullopt);
        for (int i = 0; i < 3; ++i) state.Update(Trigger::PostbidNoFill, std::nullopt);
        EXPECT_EQ(state.Coefficient, c.coefficient);
        EXPECT_EQ(state.CurrentValue, c.floor);
    }
    // The limit holds the floor up when the coefficient falls far.
    Tools::PostbidPriceFloorState low(rig->controller->config, Ad::Rewarded);
    low.Update(Trigger::ReferenceFill, 2.0);
    low.Update(Trigger::ReferenceNoFill, std::nullopt);
    // Twenty steps of 0.1 would take off 2.0, so the coefficient stops at 0. The floor would then
    // be 2.0 * 0, and the limit lifts it to 0.5.
    for (int i = 0; i < 20; ++i) low.Update(Trigger::PostbidNoFill, std::nullopt);
    EXPECT_EQ(low.Coefficient, 0.0);
    EXPECT_EQ(low.CurrentValue, 0.5);
    // Same revenue keeps a reduced coefficient; another resets it.
    low.Update(Trigger::ReferenceFill, 2.0);
    EXPECT_EQ(low.Coefficient, 0.0);
    low.Update(Trigger::ReferenceFill, 2.5);
    EXPECT_EQ(low.Coefficient, 1.0);
    EXPECT_FALSE(low.Update(static_cast<Trigger>(9), 1.0));
    EXPECT_EQ(log->Count("Check logic"), 1);
    EXPECT_TRUE(Tools::PostbidPriceFloorState::Same(std::nullopt, std::nullopt));
    EXPECT_FALSE(Tools::PostbidPriceFloorState::Same(1.0, std::nullopt));
    // The comparison has no tolerance: the next double above 1.0 already counts as another value.
    EXPECT_FALSE(Tools::PostbidPriceFloorState::Same(1.0, std::nextafter(1.0, 2.0)));
}

TEST_F(PostbidControllerTest, WithoutReferenceOrDefaultTheUnitNeverStarts) {
    Tune(0.5, 0.1f, 1.0);
    auto m = rig->Inter("M");
    auto p = rig->Inter("P", AdChannel::Postbid);
    PostbidController postbid(*rig->controller->units, *rig->controller->sessionValues, rig->controller->config);
    postbid.InitializeAdUnits();
    ASSERT_EQ(p->floors.size(), 1u);
    EXPECT_FALSE(p->floors[0]);
    std::string report;
    postbid.TryStartupLoading(&report);
    EXPECT_EQ(report,
              "Postbid units:\n"
              "\tSkip Interstitial postbid units: reference revenue is not ready.\n"
              "\tSkip Rewarded postbid units: reference revenue is not ready.\n");
    rig->network.QueueLoad("M", Network::LoadAnswer::NoFill());
    m->Load();
    rig->Run(0.5);
    postbid.OnAdLoadFailed(m.get(), *m->LastFailure());
    EXPECT_EQ(p->Status(), AdUnitStatus::Empty);  // no floor: not started
    EXPECT_TRUE(postbid.IsNoFill("M"));

    // A default floor starts it on the first reference result.
    AdsRig other;
    // The postbid config object is shared with the first rig, so the default floor set below
    // changes it for both; the first controller isn't used after this.
    other.controller->config->postbid = rig->controller->config->postbid;
    other.controller->config->postbid->DefaultInterstitialPriceFloor = 0.8;
    auto m2 = other.Inter("M");
    auto p2 = other.Inter("P", AdChannel::Postbid);
    PostbidController second(*other.controller->units, *other.controller->sessionValues, other.controller->config);
    second.InitializeAdUnits();
    EXPECT_EQ(p2->Floor(), 0.8);
    // This no-fill brings no reference revenue, so the default of 0.8 stays the floor, and the
    // result itself is enough to start P.
    second.OnAdLoadFailed(m2.get(), AdFailure::NoFill());
    EXPECT_EQ(p2->Status(), AdUnitStatus::Loading);
    second.OnAdLoadFailed(m2.get(), AdFailure::NoFill());
    EXPECT_EQ(other.network.Loads("P").size(), 1u);  // started once only
}

TEST_F(PostbidControllerTest, ReferenceFillBurnsPostbidAdsBelowTheThreshold) {
    struct Case {
        double threshold;
        const char* currency;
        bool burnt;
    };
    // The burn threshold is floor * threshold. An ad worth 1.0 is below 2.0 * 1.0 and is burnt,
    // but it isn't below 2.0 * 0.4 = 0.8. The EUR ad is kept although 1.0 is below 2.0, since the
    // currencies differ.
    const Case cases[] = {{1.0, "USD", true}, {0.4, "USD", false}, {1.0, "EUR", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        AdsRig local;
        local.controller->config->postbid =
            std::make_shared<Config::PostbidConfig>(true, 1.0, 7, 0.1f, 0.0001, 0.0001, 0.5, 0.5, c.threshold);
        auto m = local.Inter("M");
        auto p = local.Inter("P", AdChannel::Postbid);
        PostbidController postbid(*local.controller->units, *local.controller->sessionValues, local.controller->config);
        postbid.InitializeAdUnits();
        // The postbid ad loads first against the default floor.
        local.network.QueueLoad("P", Network::LoadAnswer::Filled(1.0, c.currency));
        p->Load();
        local.Run(0.5);
        postbid.OnAdLoaded(p.get());
        local.network.QueueLoad("M", Network::LoadAnswer::Filled(2.0));
        m->Load();
        local.Run(0.5);
        postbid.OnAdLoaded(m.get());
        // The floor rises from the default 0.5 to 2.0 in the rows that keep the ad too.
        EXPECT_EQ(postbid.State("P")->CurrentValue, 2.0);
        EXPECT_EQ(p->Floor(), 2.0);
        EXPECT_EQ(p->burnCount, c.burnt ? 1 : 0);
        EXPECT_EQ(log->Has("Burning ad of P as it no longer fulfills floor CPI. Revenue=1, Floor=2, Burn Threshold=2"),
                  c.burnt);
        // The first row logs the burn line, which would otherwise be found by the rows that expect
        // none.
        log->Clear();
    }
}

TEST_F(PostbidControllerTest, StreakDecidesTheStrategy) {
    Tune(0.5, 0.1f, 1.0);
    auto m = rig->Inter("M");
    auto p = rig->Inter("P", AdChannel::Postbid);
    auto& values = *rig->controller->sessionValues;
    PostbidController postbid(*rig->controller->units, values, rig->controller->config);
    EXPECT_TRUE(postbid.ShouldUsePostbid(Ad::Interstitial));
    EXPECT_EQ(postbid.GetPostbidStrategy(Ad::Interstitial), Strategy::Compare);
    EXPECT_EQ(postbid.GetPostbidStrategy(Ad::Rewarded), Strategy::Disable);  // no rewarded postbid unit
    // The seventh show reaches the limit, and postbid drops from Compare to Fallback. A main show
    // sets the count back to 0, and rewarded shows have a count of their own.
    for (int i = 0; i < 7; ++i) postbid.OnInterstitialAdShown(*p);
    EXPECT_EQ(values.PostbidConsecutiveInterstitialShows(), 7);
    EXPECT_FALSE(postbid.ShouldUsePostbid(Ad::Interstitial));
    EXPECT_EQ(postbid.GetPostbidStrategy(Ad::Interstitial), Strategy::Fallback);
    postbid.OnInterstitialAdShown(*rig->Inter("R", AdChannel::Reserve));
    EXPECT_EQ(values.PostbidConsecutiveInterstitialShows(), 7);  // other channels leave it
    postbid.OnInterstitialAdShown(*m);
    EXPECT_EQ(values.PostbidConsecutiveInterstitialShows(), 0);
    auto rp = rig->Reward("RP", AdChannel::Postbid);
    postbid.OnRewardedAdShown(*rp);
    EXPECT_EQ(values.PostbidConsecutiveRewardShows(), 1);

    EXPECT_FALSE(postbid.ShouldUsePostbid(Ad::Banner));
    EXPECT_EQ(postbid.GetPostbidStrategy(Ad::AppOpen), Strategy::Disable);
    EXPECT_TRUE(log->Has("Check logic, Banner ad type is not supported by postbid."));
    // The streak is back at 0 here, so Compare would apply; the switched-off config overrides it.
    rig->controller->config->postbid->Enabled = false;
    EXPECT_EQ(postbid.GetPostbidStrategy(Ad::Interstitial), Strategy::Disable);
}

TEST_F(PostbidControllerTest, TimeoutsAndUnusableRevenuesSayNothingAndUnknownUnitsAreSkipped) {
    Tune(0.5, 0.1f, 1.0);
    auto m = rig->Inter("M");
    auto p = rig->Inter("P", AdChannel::Postbid);
    PostbidController postbid(*rig->controller->units, *rig->controller->sessionValues, rig->controller->config);
    postbid.InitializeAdUnits();
    // A timeout or a missing connection doesn't tell that the network had no ad, so it isn't noted
    // as a no-fill, doesn't allow a discount and hands P no further floor.
    postbid.OnAdLoadFailed(m.get(), AdFailure::Timeout());
    postbid.OnAdLoadFailed(m.get(), AdFailure::NoConnection());
    EXPECT_FALSE(postbid.IsNoFill("M"));
    EXPECT_FALSE(postbid.State("P")->CanDiscount);
    EXPECT_EQ(p->floors.size(), 1u);

    const double unusable[] = {std::nan(""), -1.0, std::numeric_limits<double>::infinity()};
    int n = 0;
    // A revenue that is NaN, negative or infinite doesn't become a reference, so P has no floor
    // and stays Empty although main units have filled.
    for (double revenue : unusable) {
        auto main = rig->Inter("M" + std::to_string(n++));
        Fill(postbid, *main, Network::LoadAnswer::Filled(revenue));
        EXPECT_FALSE(postbid.HighestReferenceRevenue(Ad::Interstitial));
        EXPECT_FALSE(postbid.State("P")->ReferenceValue);
    }
    EXPECT_EQ(p->Status(), AdUnitStatus::Empty);

    // A postbid unit added after the floors were made has no state: skipped, not failed.
    auto late = rig->Inter("Late", AdChannel::Postbid);
    Fill(postbid, *m, Network::LoadAnswer::Filled(2.0));
    EXPECT_TRUE(log->Has("Check logic, postbid unit Late has no price floor state, skipped"));
    EXPECT_EQ(p->Status(), AdUnitStatus::Loading);  // the known unit still started
    postbid.OnAdLoaded(nullptr);
    postbid.OnAdLoadFailed(nullptr, AdFailure::NoFill());
    // One of these lines comes from Late and one from each of the two null units.
    EXPECT_EQ(log->Count("Check logic"), 3);
}
