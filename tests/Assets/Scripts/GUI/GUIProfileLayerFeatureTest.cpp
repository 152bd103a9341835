/*
 * Checks when features become available, open, guide the player, count as seen and close again.
 * The tests set the progression level and the seen or guided sets in the profile statistics, then
 * question the layer's static functions, some of which also take the level as an argument.
 * Expected levels come from the feature rows of the flow fixtures, so changing those rows changes
 * the results here. The last tests cover the text form in which the seen set is saved and read
 * back.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"

namespace {

using L = GUIProfileLayer;

class FeatureGatingTest : public FlowTests::FlowFixture {
protected:
    // The setter replaces the whole set, so the new feature is combined with the old ones to keep
    // earlier marks.
    static void Seen(FeatureType type) { Statistics()->SeenFeature(Statistics()->SeenFeature() | type); }
};

TEST_F(FeatureGatingTest, NoneIsAvailableButNeverOpenSeenOrGuided) {
    // A high level and a non-empty seen set ensure that the refusals below come from None itself
    // and not from missing progress.
    Statistics()->LevelsProgression(10);
    Seen(FeatureType::DailyReward);
    EXPECT_TRUE(L::IsFeatureAvailable(FeatureType::None));
    EXPECT_TRUE(L::CanFeatureLobbyOpen(FeatureType::None));
    EXPECT_FALSE(L::IsFeatureOpenAndAvailable(FeatureType::None));
    EXPECT_FALSE(L::IsFeatureOpenAndSeen(FeatureType::None));
    EXPECT_FALSE(L::IsFeatureGuide(FeatureType::None));
    EXPECT_FALSE(L::IsFeatureGuideSeen(FeatureType::None));
    EXPECT_FALSE(L::FeatureLobbyGuide(10, true, FeatureType::None));
    EXPECT_FALSE(L::CanFeatureLobbyClose(FeatureType::None));
}

TEST_F(FeatureGatingTest, OpenAtItsRowLevelAndSeenOnceShown) {
    // The row of DailyQuests is at level 2, so level 1 is too early and level 2 itself already
    // counts. Being open does not make it seen; that takes the separate mark.
    Statistics()->LevelsProgression(1);
    EXPECT_FALSE(L::IsFeatureOpenAndAvailable(FeatureType::DailyQuests));
    Statistics()->LevelsProgression(2);
    EXPECT_TRUE(L::IsFeatureOpenAndAvailable(FeatureType::DailyQuests));
    EXPECT_FALSE(L::IsFeatureOpenAndSeen(FeatureType::DailyQuests));
    Seen(FeatureType::DailyQuests);
    EXPECT_TRUE(L::IsFeatureOpenAndSeen(FeatureType::DailyQuests));
}

// The next feature to open is the one with the lowest value; one-way roads wait for a level.
TEST_F(FeatureGatingTest, NextToOpenIsTheLowestValue) {
    L::MeetValue meet;
    ASSERT_TRUE(L::FeatureLobbyAvailableOpen(1, true, meet));
    EXPECT_EQ(meet.feature, FeatureType::DailyReward);
    EXPECT_EQ(meet.presentation, PresentationType::Info);
    // A seen feature is no longer a candidate, so the same call at the same level moves on to
    // Garage.
    Seen(FeatureType::DailyReward);
    ASSERT_TRUE(L::FeatureLobbyAvailableOpen(1, true, meet));
    EXPECT_EQ(meet.feature, FeatureType::Garage);
    Seen(FeatureType::Garage);
    // ElementOneWayRoad is next by value, but no level with a one-way road is loaded.
    EXPECT_FALSE(L::FeatureLobbyAvailableOpen(1, false, meet));
    // A failed search also resets the result, which still held Garage from the call before.
    EXPECT_EQ(meet.feature, FeatureType::None);
    EXPECT_FALSE(L::CanFeatureLobbyOpen(FeatureType::ElementOneWayRoad));
}

// Garage has a meet row at 1 and a guide row at 3: the last row presents it.
TEST_F(FeatureGatingTest, AFeaturesLastRowCounts) {
    Statistics()->LevelsProgression(3);
    EXPECT_TRUE(L::IsFeatureGuide(FeatureType::Garage));
    EXPECT_TRUE(L::FeatureLobbyGuide(3, true, FeatureType::Garage));
    // The level and feature are the same as above; the flag alone is enough to refuse the guide.
    EXPECT_FALSE(L::FeatureLobbyGuide(3, false, FeatureType::Garage));
    EXPECT_FALSE(L::IsFeatureGuideSeen(FeatureType::Garage));
    // The guided set is kept apart from the seen set: Garage counts as guided here while it is
    // still unseen.
    Statistics()->GuidedFeature(FeatureType::Garage);
    EXPECT_TRUE(L::IsFeatureGuideSeen(FeatureType::Garage));
    EXPECT_FALSE(L::IsFeatureGuide(FeatureType::DailyQuests));
    Seen(FeatureType::Garage);
    // Garage is now both guided and seen, so the call that succeeded earlier in this test is
    // refused.
    EXPECT_FALSE(L::FeatureLobbyGuide(3, true, FeatureType::Garage));
}

TEST_F(FeatureGatingTest, OffersWaitForTheSeenGarage) {
    // The level stays at 5 throughout, so marking Garage as seen is the only thing that changes
    // the answers.
    Statistics()->LevelsProgression(5);
    for (const FeatureType offer : {FeatureType::OfferStarter, FeatureType::OfferLuxury, FeatureType::OfferPremium})
        EXPECT_FALSE(L::IsFeatureAvailable(offer)) << FeatureTypeExtension::ToText(offer);
    Seen(FeatureType::Garage);
    EXPECT_TRUE(L::IsFeatureAvailable(FeatureType::OfferStarter));
    // These two offers also depend on a store switch, so the expectation follows the setting
    // instead of a fixed answer.
    EXPECT_EQ(L::IsFeatureAvailable(FeatureType::OfferLuxury), StoreSettings::IsBundleTypeEnabled(BundleType::LuxuryDiscounted));
    EXPECT_EQ(L::IsFeatureAvailable(FeatureType::OfferPremium), StoreSettings::IsBundleTypeEnabled(BundleType::PremiumDiscounted));
    EXPECT_TRUE(L::IsFeatureAvailable(FeatureType::OfferNoAds));
}

// Without a current season there is nothing to keep the event open: a seen one closes and may
// open again for the next season.
TEST_F(FeatureGatingTest, ASeenSeasonEventWithoutASeasonCloses) {
    Statistics()->LevelsProgression(3);
    EXPECT_FALSE(L::IsFeatureAvailable(FeatureType::SeasonEvent));
    FeatureType closing = FeatureType::None;
    EXPECT_FALSE(L::FeatureLobbyAvailableClose(3, closing));
    // Garage is marked too, to show that the search picks the season event and that closing it
    // leaves other marks alone.
    Seen(FeatureType::SeasonEvent | FeatureType::Garage);
    ASSERT_TRUE(L::FeatureLobbyAvailableClose(3, closing));
    EXPECT_EQ(closing, FeatureType::SeasonEvent);
    bool called = false;
    // The flag is captured by reference and read on the next line, so the callback has to run
    // before the call returns.
    L::CheckCloseFeature(FeatureType::SeasonEvent, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Statistics()->SeenFeature(), FeatureType::Garage);
    called = false;
    // Garage is not due to close, so its mark stays, but the callback must still run or a flow
    // waiting on it would stall.
    L::CheckCloseFeature(FeatureType::Garage, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Statistics()->SeenFeature(), FeatureType::Garage);
}

TEST_F(FeatureGatingTest, SeenFeaturesRoundTripThroughTheSavedProfile) {
    Statistics()->SeenFeature(FeatureType::DailyReward | FeatureType::Garage);
    const auto data = Statistics()->ToData();
    ASSERT_NE(data, nullptr);
    // This text is the saved format. Renaming a feature or changing the separator would make
    // profiles already saved read differently, since an unknown name empties the set.
    EXPECT_EQ(data->Text("seenFeature"), "DailyReward, Garage");
    Quorvik::Engine::StackLog errors;
    const auto read = ProfileStatistics::New(errors, data);
    EXPECT_EQ(read->SeenFeature(), FeatureType::DailyReward | FeatureType::Garage);
}

// A stored text that is not the name form reads as the empty set.
TEST(FeatureTypeTextTest, OnlyTheNameFormReads) {
    // Reading is all or nothing: one misspelt name discards the valid DailyReward beside it. Names
    // are case-sensitive, and numbers are not taken as flag values.
    const std::pair<const char*, FeatureType> cases[] = {
        {"DailyReward, Garage", FeatureType::DailyReward | FeatureType::Garage},
        {"None", FeatureType::None},
        {"", FeatureType::None},
        {"129", FeatureType::None},
        {"-1", FeatureType::None},
        {"DailyReward, Garag", FeatureType::None},
        {"dailyreward", FeatureType::None},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FeatureTypeExtension::FromText(text), expected) << text;
}

}  // namespace
