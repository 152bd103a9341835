/*
 * Checks the registry that files ad units by kind and channel: the order of its groups, the lookup
 * by id and the refusal of pairs that have no group. The units come from the no-op provider, so no
 * ad network takes part, and groups are compared as plain lists of ids. Units enter through the
 * setters, which log each call, or by a push straight into a public list. A refusal shows as a
 * "Check logic" line in the log and not as an exception.
 */
#include <gtest/gtest.h>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/Providers/NoAdsProvider.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Config::AdUnitSettings;

class AdUnitsTest : public QxFixture {
protected:
    // This channel only labels the settings. The group a unit lands in follows the setter's own
    // argument, so a test normally passes the same channel to both.
    Config::AdUnitsConfig::Units::value_type Settings(std::string id, AdChannel channel) {
        return std::make_shared<AdUnitSettings>(id, "", id, channel, Providers::AdsProviderId::Unknown);
    }
    std::shared_ptr<Providers::IInterstitialAdUnit> Inter(std::string id, AdChannel channel = AdChannel::Main) {
        return provider.CreateInterstitialAdUnit(Settings(id, channel));
    }
    std::shared_ptr<Providers::IRewardedAdUnit> Reward(std::string id, AdChannel channel = AdChannel::Main) {
        return provider.CreateRewardedAdUnit(Settings(id, channel));
    }
    Providers::NoAdsProvider provider;
    AdUnits units;
};

TEST_F(AdUnitsTest, GroupsKeepRegistrationOrderAndViewsAreLive) {
    // Both views are taken while the registry is empty, so what they hold later proves that they
    // read the groups when walked.
    auto single = units.AllSingleInterstitials();  // made before any unit exists
    auto mainGroup = units.Get(Ad::Interstitial, AdChannel::Main);
    // Reserve goes in before Main on purpose. M1 and M2 still come out ahead of R1, so
    // registration order counts only inside one group.
    units.SetInterstitial(AdChannel::Reserve, Inter("R1", AdChannel::Reserve));
    units.SetInterstitial(AdChannel::Main, Inter("M1"));
    units.SetInterstitial(AdChannel::Main, Inter("M2"));
    units.SetInterstitial(AdChannel::Postbid, Inter("P1", AdChannel::Postbid));
    units.SetInterstitial(AdChannel::SecondInter, Inter("S1", AdChannel::SecondInter));
    units.SetRewarded(AdChannel::Main, Reward("RW1"));
    // The null is gone again before the loops below, which dereference each unit.
    units.AppOpen.push_back(nullptr);
    units.AppOpen.clear();

    std::vector<std::string> ids;
    for (const auto& unit : single) ids.push_back(unit->AdUnitId());
    // S1 is absent: the single view leaves out the SecondInter channel, which the fullscreen list
    // puts last.
    EXPECT_EQ(ids, (std::vector<std::string>{"M1", "M2", "R1", "P1"}));
    ASSERT_EQ(mainGroup.size(), 2u);
    EXPECT_EQ(mainGroup[1]->AdUnitId(), "M2");
    ids.clear();
    for (const auto& unit : units.AllFullscreenAdUnits()) ids.push_back(unit->AdUnitId());
    EXPECT_EQ(ids, (std::vector<std::string>{"M1", "M2", "RW1", "R1", "P1", "S1"}));
    EXPECT_TRUE(log->Has("Setting interstitial ad for Main channel to value - M1"));
    EXPECT_TRUE(log->Has("Setting rewarded ad for Main channel to value - RW1"));
    EXPECT_EQ(units.GetFullscreenAds(Ad::Interstitial, AdChannel::SecondInter).size(), 1u);
}

TEST_F(AdUnitsTest, FindUnitIgnoresCaseAndSkipsAudio) {
    units.SetInterstitial(AdChannel::Main, Inter("InterA"));
    units.SetRewarded(AdChannel::Reserve, Reward("rewardB", AdChannel::Reserve));
    units.Banner.push_back(provider.CreateBannerAdUnit(Settings("BannerC", AdChannel::Main)));
    // Comparing pointers proves that the lookup returns the filed unit itself and not an equal
    // copy.
    EXPECT_EQ(units.FindUnit("intera"), units.MainInterstitial[0]);
    EXPECT_EQ(units.FindUnit("REWARDB"), units.ReserveRewardedAd[0]);
    EXPECT_EQ(units.FindUnit("bannerc"), units.Banner[0]);
    EXPECT_EQ(units.FindUnit("missing"), nullptr);
}

TEST_F(AdUnitsTest, InvalidPairsAndChannelsAreRefusedWithoutThrowing) {
    struct Case {
        Ad type;
        AdChannel channel;
        bool plain;
        bool fullscreen;
    };
    // Banner on Main is where the two lookups differ: Get has a group for it, but GetFullscreenAds
    // refuses it.
    const Case cases[] = {
        {Ad::Banner, AdChannel::Main, true, false},     {Ad::Banner, AdChannel::Reserve, false, false},
        {Ad::Audio, AdChannel::Main, false, false},     {Ad::AppOpen, AdChannel::Main, true, true},
        {Ad::AppOpen, AdChannel::Reserve, false, false}, {Ad::Rewarded, AdChannel::SecondInter, false, false},
        {Ad::Interstitial, AdChannel::SecondInter, true, true}, {Ad::Rewarded, AdChannel::Postbid, true, true},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so the count belongs to that call alone.
        log->Clear();
        units.Get(c.type, c.channel);
        EXPECT_EQ(log->Count("Check logic"), c.plain ? 0 : 1);
        log->Clear();
        units.GetFullscreenAds(c.type, c.channel);
        EXPECT_EQ(log->Count("Check logic"), c.fullscreen ? 0 : 1);
    }
    log->Clear();
    units.SetRewarded(AdChannel::SecondInter, Reward("X", AdChannel::SecondInter));
    auto lines = log->Messages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Setting rewarded ad for SecondInter channel to value - X");  // the line comes first
    EXPECT_NE(lines[1].find("Check logic"), std::string::npos);
    EXPECT_EQ(units.FindUnit("X"), nullptr);
    // The unit's settings say Main, yet it is not filed there either, because the setter goes by
    // its argument.
    units.SetInterstitial(static_cast<AdChannel>(0), Inter("Y"));
    EXPECT_EQ(units.FindUnit("Y"), nullptr);
    EXPECT_EQ(AdUnits::ValidGroups().size(), 9u);
    EXPECT_EQ(AdUnits::ValidGroups().back(), std::make_pair(Ad::AppOpen, AdChannel::Main));
}
