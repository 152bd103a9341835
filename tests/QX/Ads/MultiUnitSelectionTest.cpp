/*
 * Pins how one ad unit is picked from several: by revenue and currency within a channel, by
 * strategy between main and postbid, and among units that are ready and permitted. The selection
 * tests set the rig's config before Initialize, step the player, give units their ads and then
 * build a MultiUnitSelection over the rig's controller and its postbid controller. Results are
 * read from the returned unit and from the report in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "QX/Ads/PostbidController.h"
#include "QX/Ads/Tools/AdUnitRevenueCompetition.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"
#include "tests/QX/Support/ControllerRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Tools::AdShowContext;
using Tools::AdUnitRevenueCompetition;
using Tools::MultiUnitSelection;

namespace {

// Postbid on; a consecutive-show limit of 0 makes the strategy Fallback, a higher one Compare.
std::shared_ptr<Config::PostbidConfig> Postbid(int32_t consecutiveShowLimit) {
    auto postbid = Config::PostbidConfig::Disabled();
    postbid->Enabled = true;
    postbid->ConsecutiveShowLimit = consecutiveShowLimit;
    return postbid;
}

AdDetails Details(std::optional<double> revenue, std::optional<std::string> currency = std::string("USD")) {
    AdDetails details;
    details.Revenue = revenue;
    details.RevenueCurrency = std::move(currency);
    return details;
}

}  // namespace

class MultiUnitSelectionTest : public QxFixture {};

// An unknown revenue ranks below a known one, even below 0.0, and two unknown ones tie. Currency
// codes match without regard to case. Different currencies give Equal plus a warning, so 0.01 EUR
// against 0.02 USD is a tie although the amounts differ.
TEST_F(MultiUnitSelectionTest, CompareRevenueOrdersByRevenueAndCurrency) {
    using O = AdUnitRevenueCompetition::Ordering;
    struct Case {
        AdDetails a, b;
        O order;
        bool warns;
    };
    const std::vector<Case> cases = {
        {Details(0.02), Details(0.01), O::Greater, false},
        {Details(0.01), Details(0.02), O::Less, false},
        {Details(0.02), Details(0.02, "usd"), O::Equal, false},
        {Details(std::nullopt), Details(0.001), O::Less, false},
        {Details(std::nullopt), Details(std::nullopt), O::Equal, false},
        {Details(0.0), Details(std::nullopt), O::Greater, false},
        {Details(0.01, "EUR"), Details(0.02, "USD"), O::Equal, true},
    };
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_EQ(AdUnitRevenueCompetition::CompareRevenue(c.a, c.b), c.order);
        EXPECT_EQ(log->Has("currencies don't match up."), c.warns);
    }
    // Relies on the mismatching pair being the last row, because each round clears the log before
    // it compares.
    EXPECT_TRUE(log->Has("Can't compare 0.01 EUR to 0.02 USD: currencies don't match up."));
}

// Under Compare the postbid leader takes a tie with the main leader. Differing currencies also
// compare as Equal, so p with 0.01 EUR beats m1 with 0.02 USD. Under Fallback the same tie goes to
// m1, and within one channel a tie keeps the earlier unit.
TEST_F(MultiUnitSelectionTest, TheStrategyDecidesBetweenMainAndPostbid) {
    struct Fill {
        std::string id;
        double revenue;
        std::string currency;
    };
    struct Case {
        const char* name;
        int32_t limit;  // < 0: postbid off
        std::vector<Fill> fills;
        std::vector<std::string> refused;
        std::string winner;  // "" for none
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"compare: a tying postbid wins", 5, {{"p", 0.02, "USD"}, {"m1", 0.02, "USD"}}, {}, "p",
         {"Selecting ad unit with highest revenue: (postbid strategy = Compare)\n", "The winner is p.\n"}},
        {"fallback: main wins and postbid is ignored", 0, {{"p", 0.02, "USD"}, {"m1", 0.02, "USD"}}, {}, "m1",
         {"(postbid strategy = Fallback)", "Ignored postbid units.", "The winner is m1.\n"}},
        {"compare: another currency replaces the main leader", 5, {{"p", 0.01, "EUR"}, {"m1", 0.02, "USD"}}, {}, "p",
         {"The winner is p.\n"}},
        {"a richer unit refused by the gate never wins", 5, {{"m1", 0.05, "USD"}, {"m2", 0.01, "USD"}}, {"m1"}, "m2",
         {"\tUnit m1 skipped - Ad unit is disabled by ads conditions.\n", "\tUnit m2 status=Filled isReady=True revenue=0.01 USD\n"}},
        {"the only ready unit refused: none, no default", 5, {{"m1", 0.05, "USD"}}, {"m1"}, "",
         {"\tUnit m2 skipped - Ad unit is not ready.\n", "No suitable unit was found. Using  as default.\n"}},
        {"postbid off: main only", -1, {{"p", 0.09, "USD"}, {"m2", 0.03, "USD"}}, {}, "m2",
         {"(postbid strategy = Disable)", "The winner is m2.\n"}},
        {"ties in one list keep the earlier", -1, {{"m1", 0.02, "usd"}, {"m2", 0.02, "USD"}}, {}, "m1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        ControllerRig rig;
        rig.config->adUnits->Interstitials = {Unit("m1"), Unit("m2"), Unit("p", AdChannel::Postbid)};
        // A negative limit leaves the rig's own postbid config in place, which the report shows as
        // Disable; p then loses even with the richest ad, 0.09 against 0.03.
        if (c.limit >= 0) rig.config->postbid = Postbid(c.limit);
        // With preloading off, ads come from the row's fills, so m2 stays not ready in a row that
        // doesn't list it.
        rig.controller->preloadAdsOnStart = false;
        rig.Initialize();
        Vantor::Player::Step(3);
        ASSERT_TRUE(rig.controller->IsInitialized());
        for (const auto& fill : c.fills) rig.Fill(fill.id, fill.revenue, fill.currency);
        // Refusals are set after the fills, so a refused m1 does hold its 0.05 ad. Its report line
        // therefore names the ads conditions as the reason and not readiness.
        rig.conditions->refused = c.refused;
        MultiUnitSelection selection(*rig.controller, *rig.controller->PostbidController());
        auto unit = selection.SelectMainWithPostbid(Ad::Interstitial, AdShowContext::Interstitial("level", false), true);
        EXPECT_EQ(unit ? unit->AdUnitId() : std::string(), c.winner);
        std::string report;
        // The last matching message is kept, so the fragments are checked against one whole report
        // and not against the log at large.
        for (const auto& m : log->Messages())
            if (m.rfind("Selecting ad unit", 0) == 0) report = m;
        for (const auto& line : c.lines) EXPECT_NE(report.find(line), std::string::npos) << line << " in\n" << report;
    }
}

// m0 and m3 aren't loaded at first, so m1 is the first unit that is both ready and permitted. It
// ties with m2, as neither has a revenue, and the earlier one stays.
TEST_F(MultiUnitSelectionTest, WithoutRevenuesTheFirstPermittedUnitIsTheDefault) {
    ControllerRig rig;
    rig.config->adUnits->Interstitials = {Unit("m0"), Unit("m1"), Unit("m2"), Unit("m3")};
    rig.controller->preloadAdsOnStart = false;
    rig.Initialize();
    Vantor::Player::Step(3);
    for (const char* id : {"m1", "m2"}) {
        rig.network.QueueLoad(id, Network::LoadAnswer::FilledWithoutRevenue());
        rig.Find(id)->Load();
    }
    Vantor::Player::Step(3);
    MultiUnitSelection selection(*rig.controller, *rig.controller->PostbidController());
    const auto context = AdShowContext::Interstitial(std::nullopt, false);
    auto unit = selection.Select(Ad::Interstitial, AdChannel::Main, context, true);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->AdUnitId(), "m1");
    EXPECT_TRUE(log->Has("Selecting ad unit with highest revenue:\n\tUnit m0 skipped - Ad unit is not ready.\n"
                         "\tUnit m1 status=Filled isReady=True revenue=unknown \n"));
    // A unit without revenue loses to one with a revenue entered after it.
    rig.Fill("m3", 0.0);
    EXPECT_EQ(selection.Select(Ad::Interstitial, AdChannel::Main, context, false)->AdUnitId(), "m3");

    // Permitted units include those not ready; readiness needs a ready and permitted unit.
    rig.conditions->refused = {"m1", "m2", "m3"};
    // The three units with ads are refused, and the one permitted unit, m0, has no ad.
    EXPECT_FALSE(selection.IsReady(Ad::Interstitial, AdChannel::Main, context));
    auto permitted = selection.GetPermittedUnits(Ad::Interstitial, AdChannel::Main, context);
    ASSERT_EQ(permitted.size(), 1u);
    EXPECT_EQ(permitted[0]->AdUnitId(), "m0");
    rig.conditions->refused = {"m2", "m3"};
    EXPECT_TRUE(selection.IsReady(Ad::Interstitial, AdChannel::Main, context));
}
