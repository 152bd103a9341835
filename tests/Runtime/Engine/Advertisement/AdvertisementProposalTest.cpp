/*
 * Checks how advertisement units chain, refuse and describe themselves, and how the unit table
 * ties types, identifiers and switches together. The proposal tests run a started game over a fake
 * network that they script by list name: what it allows, what counts as loaded and how the next
 * watch ends. A watch answers through a callback, so the tests step the game until an optional
 * result is filled. The table test fills its table by hand, where the order of the Cache calls
 * decides the order of the answers and which type an identifier resolves to.
 */
#include <optional>

#include "Runtime/Engine/Advertisement/AdvertisementProposal.h"
#include "Runtime/Engine/Advertisement/AdvertisementTable.h"
#include "tests/Runtime/Engine/Advertisement/AdKit.h"

namespace AdTests {
namespace {

using Answer = Vantor::AdNetworkFake::WatchAnswer;

class ProposalTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        // The units go in after the base set-up and before any test calls StartGame. Two
        // interstitial lists are needed so that a chain can have a first and a second link with
        // different answers.
        network->AddUnit(Format::Reward, {"reward_default"});
        network->AddUnit(Format::Interstitial, {"inter_default"});
        network->AddUnit(Format::Interstitial, {"inter_extra"});
        network->AddUnit(Format::Banner, {"banner_default"});
    }
};

TEST_F(ProposalTest, RewardChainFallsBackToTwoInterstitials) {
    ASSERT_TRUE(StartGame());
    struct Case {
        const char* name;
        Answer reward;
        bool inter1, inter2;
        std::pair<bool, bool> result;
        int inters;  // interstitial watches made
    };
    // A reward ad that was shown ends the chain even without a reward, so the first row makes 0
    // interstitial watches. An interstitial that shows counts as a reward: {false, false} from the
    // reward ad and true from the second interstitial give {true, true}. The last row still makes
    // 2 watches, so the second interstitial runs even when the first one showed.
    const Case cases[] = {{"shown, not rewarded", {true, false}, false, false, {true, false}, 0},
                          {"shown and rewarded", {true, true}, false, false, {true, true}, 0},
                          {"nothing shows", {false, false}, false, false, {false, false}, 2},
                          {"second interstitial", {false, false}, false, true, {true, true}, 2},
                          {"first interstitial", {false, false}, true, false, {true, true}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AdvertisementUnitReward unit =
            AdvertisementProposal::RewardExtraInters::Unit({"reward_default"}, {"inter_default"}, {"inter_extra"});
        ASSERT_TRUE(unit.Allow());
        EXPECT_EQ(unit.Info(), "reward_default:inter_default:inter_extra");
        for (const char* type : {"reward_default", "inter_default", "inter_extra"}) network->SetLoaded(type, false);
        EXPECT_FALSE(unit.Exist());
        // One loaded list is enough for the whole chain to exist, even the last in line.
        network->SetLoaded("inter_extra", true);
        EXPECT_TRUE(unit.Exist());
        network->QueueWatch("reward_default", c.reward);
        // Answers are queued only for rows whose chain reaches the interstitials, so that the
        // other rows leave none waiting for a later row.
        if (c.inters > 0) {
            network->QueueWatch("inter_default", {c.inter1, false});
            network->QueueWatch("inter_extra", {c.inter2, false});
        }
        // The network lives through all the rows and its watch counts keep growing, so each row
        // compares differences and not totals.
        const int before = network->WatchCount("inter_default") + network->WatchCount("inter_extra");
        const int rewards = network->WatchCount("reward_default");
        // The callback writes here by reference, possibly some steps after Watch returns, so the
        // variable has to outlive the wait below.
        std::optional<std::pair<bool, bool>> result;
        unit.Watch("chest", [&](bool shown, bool status) { result = {shown, status}; });
        StepUntil([&] { return result.has_value(); });
        // An empty optional never equals a pair, so a callback that did not come fails here
        // without being read.
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(network->WatchCount("reward_default"), rewards + 1);
        EXPECT_EQ(network->WatchCount("inter_default") + network->WatchCount("inter_extra") - before, c.inters);
        // Whatever the outcome, the end of the chain must leave the game's audio running.
        EXPECT_FALSE(AudioGlobal::Pause());
    }
}

TEST_F(ProposalTest, InterChainAnswersWhetherEitherShowed) {
    ASSERT_TRUE(StartGame());
    for (const auto& [first, second, expected] :
         std::vector<std::tuple<bool, bool, bool>>{{false, true, true}, {true, false, true}, {false, false, false}}) {
        const auto unit = AdvertisementProposal::InterExtraInter::Unit({"inter_default"}, {"inter_extra"});
        ASSERT_TRUE(unit.Allow());
        EXPECT_EQ(unit.Info(), "inter_default:inter_extra");
        // The second flag of both answers stays false, so the result can only come from whether an
        // ad showed. With {true, false} the later failure must not overwrite the earlier success.
        network->QueueWatch("inter_default", {first, false});
        network->QueueWatch("inter_extra", {second, false});
        std::optional<bool> result;
        unit.Watch("level", [&](bool shown) { result = shown; });
        StepUntil([&] { return result.has_value(); });
        EXPECT_EQ(result, expected);
    }
}

TEST_F(ProposalTest, UnitsMarkWantedListsUntilTheFirstRefusal) {
    ASSERT_TRUE(StartGame());
    network->SetAllow("reward_default", false);
    const auto refused = AdvertisementProposal::RewardExtraInters::Unit({"reward_default"}, {"inter_default"}, {"inter_extra"});
    EXPECT_FALSE(refused.Allow());
    EXPECT_EQ(refused.Info(), "reward_default:inter_default:inter_extra");
    // Asking for the chain marks its lists as wanted from left to right and stops at the first one
    // refused. The reward list is marked before its refusal is known, and the two interstitial
    // lists are never reached.
    EXPECT_TRUE(network->Wanted("reward_default"));
    EXPECT_FALSE(network->Wanted("inter_default"));
    EXPECT_FALSE(network->Wanted("inter_extra"));
    bool called = false;
    // A refused unit drops the watch without answering, so a caller that waits for the callback
    // has to check Allow first. No step is made before the check, which therefore covers the call
    // itself.
    refused.Watch("p", [&](bool, bool) { called = true; });
    EXPECT_FALSE(called);

    EXPECT_FALSE(AdvertisementProposal::Inter::Empty({"inter_default"}).Allow());
    // This has to be checked before the next call: the plain Empty leaves the list unmarked, while
    // the one given true marks it as wanted although it still allows nothing.
    EXPECT_FALSE(network->Wanted("inter_default"));
    EXPECT_FALSE(AdvertisementProposal::Inter::Empty({"inter_default"}, true).Allow());
    EXPECT_TRUE(network->Wanted("inter_default"));
    EXPECT_TRUE(AdvertisementProposal::Inter::Unit({"inter_default"}).Allow());
    // The refusal set at the top of the test still holds for this list; the next line asks for a
    // list that was never added to the network.
    EXPECT_FALSE(AdvertisementProposal::Reward::Unit({"reward_default"}).Allow());
    EXPECT_FALSE(AdvertisementProposal::Reward::Unit({"missing"}).Allow());
    // A banner unit is live even with nothing to show.
    const auto banner = AdvertisementProposal::Banner::Unit({"banner_default", "x"});
    EXPECT_TRUE(banner.Allow());
    EXPECT_FALSE(banner.Exist());
    // Types within one list are joined by a plus sign, while the lists of a chain are joined by
    // colons, as in the refused unit above.
    EXPECT_EQ(banner.Info(), "banner_default+x");
    EXPECT_FALSE(AdvertisementProposal::Banner::Empty({"banner_default"}).Allow());
    // Show records the wish to display a banner even though Exist has just answered false.
    banner.Show("lobby");
    EXPECT_TRUE(AdvertisementManager::DisplayBanner());
}

class TableTest : public LaunchTests::LaunchFixture {};

TEST_F(TableTest, CachesTypesAndIdentifiersWithTheirSwitches) {
    AdvertisementTable table("manager.ondrel.debug");
    table.CacheReward({"reward_default", "id1"});
    // The repeated pair must leave one entry. The same identifier under reward_extra is a
    // different pair and is kept there too, while the blank identifier in the call after it adds
    // no unit.
    table.CacheReward({"reward_default", "id1"});
    table.CacheReward({"reward_extra", "id1"});
    table.CacheReward({"reward_extra", " "});
    // inter_b goes in ahead of inter_a so that the expected lists below can tell insertion order
    // from sorted order.
    table.CacheInter({"inter_b", "i2"});
    table.CacheInter({"inter_a", "i1"});
    table.CacheInter({"inter_a", "i3"});
    table.CacheBanner({"", "b1"});
    EXPECT_EQ(table.RewardUnits("reward_default"), std::vector<std::string>{"id1"});
    EXPECT_EQ(table.RewardUnits("reward_extra"), std::vector<std::string>{"id1"});
    EXPECT_TRUE(table.RewardUnits("none").empty());
    EXPECT_EQ(table.InterTypes(), (std::vector<std::string>{"inter_b", "inter_a"}));
    std::string type;
    // id1 sits under two reward types, and the lookup answers with the one cached first.
    ASSERT_TRUE(table.RewardTypes("id1", type));
    EXPECT_EQ(type, "reward_default");
    EXPECT_FALSE(table.RewardTypes("nope", type));
    ASSERT_TRUE(table.BannerTypes("b1", type));
    EXPECT_EQ(type, "");
    std::vector<std::string> inters;
    // The switch belongs to the type and not to the identifier: i1 and i3 have separate rows but
    // share the key that ends in inter_a.
    for (const auto& [unit, dev] : table.InterUnits()) inters.push_back(unit.first + "/" + unit.second + "/" + dev.Key());
    EXPECT_EQ(inters, (std::vector<std::string>{"inter_b/i2/manager.ondrel.debug.inter.inter_b",
                                                "inter_a/i1/manager.ondrel.debug.inter.inter_a",
                                                "inter_a/i3/manager.ondrel.debug.inter.inter_a"}));
    const DevValue* dev = nullptr;
    ASSERT_TRUE(table.RewardDevs("reward_default", dev));
    EXPECT_EQ(dev->Key(), "manager.ondrel.debug.reward.reward_default");
    ASSERT_TRUE(table.BannerDevs("", dev));
    EXPECT_EQ(dev->Key(), "manager.ondrel.debug.banner.");
    // With an output argument the answer says whether the type is known. Without one it says
    // whether the type is switched on, and a type the table never saw counts as on.
    EXPECT_FALSE(table.InterDevs("missing", dev));
    EXPECT_TRUE(table.BannerDevs("unlisted"));
    // The switch is honoured in a debug build: off for the type, so off for its identifiers.
    dev = nullptr;
    table.RewardDevs("reward_default", dev);
    dev->Set(false);
    // id1 resolves to reward_default, whose switch was just turned off through the pointer the
    // table handed out. i2 belongs to inter_b, which keeps its own switch.
    EXPECT_FALSE(table.RewardDevs("id1"));
    EXPECT_TRUE(table.InterDevs("i2"));
}

}  // namespace
}  // namespace AdTests
