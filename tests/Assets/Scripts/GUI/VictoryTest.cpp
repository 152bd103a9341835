/*
 * Runs a victory with the board popup from Start until the layer hides, and checks what is paid,
 * when, and how often. The usual path is Start, the end of the show animation, a press and then
 * Claim: the balance changes at the press, while the interstitial after the victory and the hiding
 * of the layer wait for the claim's delays. Some tests take away the layer, the popup or the
 * callbacks to see what still happens, and the last ones check LevelRewards with prepared profile
 * sections. Tests that show the popup in a loop hide it and finish its animation at the end of
 * each pass, so that it can be shown again.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/VictoryFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"

namespace {

using namespace Quorvik::Engine;
using Strings = std::vector<std::string>;
using VictoryTests::VictoryTest;


TEST_F(VictoryTest, TheBankIsTakenAtTheStartAndThePopupShowsWithIt) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(victory->IsOpen());
    EXPECT_EQ(popup->Bank().BankInitial().Format(false), GUIVictoryLayer::BankValue(layer).Format(false));
    EXPECT_EQ(popup->Bank().ValueReward().Format(false), Cost({{MoneyType::Coins, 25}}).Format(false));
    EXPECT_EQ(popup->Bank().Source(), "victory_main");
    // Starting pays nothing: the 25 coins are so far just a figure in the popup's bank, and a
    // press on one of its buttons grants them.
    EXPECT_EQ(Balance(MoneyType::Coins), 40);
}

TEST_F(VictoryTest, WithoutTheVictoryLayerNothingStarts) {
    Vantor::Object::DestroyImmediate(victory->sceneObject());
    victory = nullptr;
    EXPECT_FALSE(Start());
    EXPECT_FALSE(popup->IsOpen());
    // Finishing the animation shows that the refused start left no show pending that could still
    // open the popup.
    animation->Finish();
    EXPECT_FALSE(popup->IsOpen());
}

// The buttons go live at the end of the show, or the pre-victory delay after it when that
// interstitial is configured and loaded; the interstitial itself comes once they are live.
TEST_F(VictoryTest, TheButtonsGoLiveAfterTheShowOrThePreVictoryDelay) {
    struct Case {
        bool before, loaded;
        float delay;
    };
    // Only the case with both flags waits. An interstitial that is configured but not loaded, or
    // loaded but not configured, must cost the player no delay.
    for (const Case& c : {Case{false, true, 0.0f}, Case{true, false, 0.0f}, Case{true, true, 0.7f}}) {
        SCOPED_TRACE(std::to_string(c.before) + std::to_string(c.loaded));
        Interstitial(c.before, c.loaded);
        layer->watched.clear();
        ASSERT_TRUE(Start());
        animation->Finish();
        if (c.delay > 0.0f) {
            EXPECT_FLOAT_EQ(GUISettings::VictoryDelayBeforeOpenInter(), c.delay);
            // Six tenths pass first, and the press made then must be dropped, not kept for later.
            // The 0.15 s frame below brings the total to 0.75 s, past the delay of 0.7 s.
            Pass(c.delay - 0.1f);
            EXPECT_FALSE(Shown(popup->buttonNext.get()));
            Press(popup->buttonNext.get());
            EXPECT_FALSE(popup->InSequence());
            EXPECT_TRUE(layer->watched.empty());
            Frame(0.15f);
        }
        EXPECT_TRUE(Shown(popup->buttonNext.get()));
        EXPECT_FALSE(Shown(popup->buttonAds.get()));
        EXPECT_EQ(layer->watched, c.before && c.loaded ? Strings{"inter_before_victory"} : Strings{});
        // Where an interstitial was opened it is answered before the press, so the claim does not
        // start with an ad still pending.
        if (layer->interAnswer) layer->AnswerInter(true);
        Press(popup->buttonNext.get());
        EXPECT_TRUE(popup->InSequence());
        Claim();
        // Interstitial has turned the one after the victory off, so the layer hides at the end of
        // the claim without waiting for an answer.
        EXPECT_FALSE(victory->IsOpen());
        GUIPopup::Hide();
        animation->Finish();
    }
}

TEST_F(VictoryTest, WithTheOfferSkipShowsAfterItsDelayAndWithoutItNever) {
    Offer(false);
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_FALSE(popup->IsAdsAllow());
    // A whole second beyond the delay shows that skip is absent and not merely late.
    Pass(GUISettings::ButtonSkipAdDelay() + 1.0f);
    EXPECT_FALSE(Shown(popup->buttonSkip.get()));
    GUIPopup::Hide();
    animation->Finish();

    Offer(true);
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_TRUE(popup->IsAdsAllow());
    EXPECT_TRUE(Shown(popup->buttonAds.get()));
    EXPECT_FALSE(Shown(popup->buttonNext.get()));
    // The wait stops a tenth short of the delay, and the single frame below goes 0.05 s past it,
    // which pins the moment from both sides.
    Pass(GUISettings::ButtonSkipAdDelay() - 0.1f);
    EXPECT_FALSE(Shown(popup->buttonSkip.get()));
    Frame(0.15f);
    EXPECT_TRUE(Shown(popup->buttonSkip.get()));
    // The offer's pacing restarts once it was made.
    EXPECT_EQ(::ProfileManager::PrefsProposalDoubleReward.Value(), MigrateSetting::DoubleRewardConfig().rewardPerVictory);
}

// The bank holds the reward once however often next and skip are pressed, and the victory
// transition starts once.
TEST_F(VictoryTest, NextAndSkipAreIgnoredAfterTheFirstPress) {
    Offer(true);
    layer->interLoaded = true;
    // This replaces the config set by the fixture. With the interstitial after the victory on,
    // transitions can be counted: a second one would add another entry to the watched list.
    Migrate("interstitial_config", "{\"interBeforeVictory\":false,\"interAfterVictory\":true}");
    ASSERT_TRUE(Start());
    animation->Finish();
    Pass(GUISettings::ButtonSkipAdDelay());
    Press(popup->buttonSkip.get());
    // The reward is in the balance as soon as skip is pressed, 40 + 25 = 65, before any of the
    // claim's delays has passed.
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    Press(popup->buttonNext.get());
    Press(popup->buttonAds.get());
    // Presses that reach the handlers anyway (a bank change may make the multiply button live again).
    layer->rewardAllowed = layer->rewardLoaded = true;
    // With a ticket in the bank and an ad loaded, both ways to multiply are open, so an unguarded
    // handler would either spend the ticket or start an ad. The checks below rule out both.
    Give(MoneyType::Tickets, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    // Calling the handlers directly leaves the state of the buttons out of it, so it is the
    // popup's own guard against a second claim that is tested.
    popup->ButtonSkip_OnClick(nullptr);
    popup->ButtonNext_OnClick(nullptr);
    popup->ButtonAds_OnClick(nullptr);
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_EQ(Balance(MoneyType::Tickets), 1);
    // No second claim started: it would find its callbacks spent.
    EXPECT_FALSE(LoggedText("Check victory sequence"));
    EXPECT_FALSE(popup->buttonNext->Interact());
    Claim();
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    // The interstitial after the victory, then the layer hides.
    EXPECT_EQ(layer->watched, Strings{"inter_victory"});
    // The layer stays open while the interstitial is unanswered, and an answer of false closes it
    // too: it waits for the answer, not for a success.
    EXPECT_TRUE(victory->IsOpen());
    layer->AnswerInter(false);
    EXPECT_FALSE(victory->IsOpen());
    // Another full claim's worth of time shows that no second transition was queued behind the
    // first.
    Claim();
    EXPECT_EQ(layer->watched, Strings{"inter_victory"});
}

// A doubled claim grants the multiplied reward once, by ad or by the skip price; a refused ad
// grants the plain reward.
TEST_F(VictoryTest, TheMultipliedRewardIsGrantedOnce) {
    struct Case {
        bool tickets, adShown;
        int32_t coins;
        Strings doubled;
        std::string source;
    };
    const float factor = AdsSettings::VictoryRewardMultiplier();
    // The cast drops any fraction, and the result is the whole reward, not an extra on top of the
    // plain one. With a factor of 2 the balance would go from 40 to 40 + 50 = 90.
    const int32_t doubled = static_cast<int32_t>(25 * factor);
    for (const Case& c : {Case{false, true, 40 + doubled, {"ads"}, "victory_multiplied_ads"},
                          Case{true, false, 40 + doubled, {"ticket"}, "victory_multiplied_tickets"},
                          Case{false, false, 40 + 25, {}, "victory_main"}}) {
        SCOPED_TRACE(c.source + (c.adShown ? " shown" : ""));
        // The cases share one fixture, so the balances are set anew and the bus is emptied; the
        // reward event of the last case would otherwise be counted in this one.
        Take(MoneyType::Coins);
        Take(MoneyType::Tickets);
        Give(MoneyType::Coins, 40);
        if (c.tickets) Give(MoneyType::Tickets, 3);
        bus.Clear();
        layer->rewardAllowed = true;
        layer->rewardLoaded = true;
        Offer(true);
        ASSERT_TRUE(Start());
        animation->Finish();
        EXPECT_TRUE(popup->buttonAds->Interact());
        Press(popup->buttonAds.get());
        // With tickets in hand the skip price is paid and no ad is opened, so there is nothing to
        // answer. In the last case the ad is refused: the plain 25 coins are paid and no
        // multiplied reward is reported.
        if (!c.tickets) layer->AnswerReward(c.adShown);
        Press(popup->buttonAds.get());
        Press(popup->buttonNext.get());
        EXPECT_EQ(Balance(MoneyType::Coins), c.coins);
        EXPECT_EQ(bus.Values(::AnalyticsManager::EventVictoryReward, "source"), c.doubled);
        EXPECT_EQ(popup->Bank().Source(), c.source);
        if (c.tickets) {
            // The skip price has left the bank before the counting: the popup's bank starts from it.
            EXPECT_EQ(Balance(MoneyType::Tickets), 2);
            // Of the 3 tickets one is spent, and both figures must already say 2. Had they been
            // taken before the payment, the counting would show a ticket the player no longer has.
            for (const CostValue* bank : {&popup->Bank().BankInitial(), &popup->Bank().BankVictory()}) {
                MoneyValue tickets;
                ASSERT_TRUE(bank->TryGet(CurrencyValue::Type(MoneyType::Tickets), tickets));
                EXPECT_EQ(tickets.Precision(), 2);
            }
        }
        Claim();
        // The claim only counts the money up on screen; the balance must be the same as right
        // after the press.
        EXPECT_EQ(Balance(MoneyType::Coins), c.coins);
        GUIPopup::Hide();
        animation->Finish();
    }
}

// The remote multiplier: one not finite or not above 0 is refused with a warning and the earlier
// one (2) pays; a watched Multiply pays at least the plain reward, a product past 32 bits at the top.
TEST_F(VictoryTest, AWatchedMultiplyPaysByAGoodMultiplierAndNeverLessThanThePlainReward) {
    struct Case {
        const char* multiplier;
        bool warned;
        int32_t coins;
    };
    auto* ads = GameTests::GameScene::Asset<AdsSettings>();
    ASSERT_NE(ads, nullptr);
    auto remote = [ads](const std::string& multiplier) {
        ads->ImportBundle(GameTests::Bundle({{"pelvane_ads_settings_setup", "{\"victoryRewardMultiplier\":" + multiplier + "}"}}));
    };
    // Log lines pile up over the cases, so the count is taken before and after each import and the
    // difference is compared.
    auto warnings = [this] {
        int count = 0;
        for (const auto& line : Logged()) count += line.find("victoryRewardMultiplier") != std::string::npos ? 1 : 0;
        return count;
    };
    // On a reward of 9 coins, a refused value pays by the earlier 2, giving 18; 1 is accepted and
    // pays 9; 2.5 makes 22.5, paid as 22; 1e30 is accepted too and pays the largest 32-bit value.
    for (const Case& c : {Case{"-2", true, 18}, Case{"0", true, 18}, Case{"1", false, 9}, Case{"2.5", false, 22},
                          Case{"1e30", false, 2147483647}}) {
        SCOPED_TRACE(c.multiplier);
        // Each case first imports 2, so the earlier multiplier is known and does not depend on the
        // case before.
        remote("2");
        const int before = warnings();
        remote(c.multiplier);
        EXPECT_EQ(warnings() - before, c.warned ? 1 : 0);
        // The huge multiplier is stored as it came: the limit applies to the product when it is
        // paid, not to the setting.
        EXPECT_EQ(AdsSettings::VictoryRewardMultiplier(), c.warned ? 2.0f : std::stof(c.multiplier));
        // With the coins emptied first, the balance at the end is the payment itself.
        Take(MoneyType::Coins);
        Level()->SetMoney(Cost({{MoneyType::Coins, 9}}));
        layer->rewardAllowed = layer->rewardLoaded = true;
        Offer(true);
        ASSERT_TRUE(Start());
        animation->Finish();
        Press(popup->buttonAds.get());
        layer->AnswerReward(true);
        Claim();
        EXPECT_EQ(Balance(MoneyType::Coins), c.coins);
        GUIPopup::Hide();
        animation->Finish();
    }
}

// A victory whose popup is not registered is still banked once and still leaves the level.
TEST_F(VictoryTest, WithoutItsPopupTheVictoryIsBankedAndGoesOn) {
    Vantor::Object::DestroyImmediate(popup->sceneObject());
    popup = nullptr;
    // Start still reports success. The reward is paid and the layer closed within the call, so no
    // frame passes and no button is pressed before the checks.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    EXPECT_FALSE(victory->IsOpen());
    EXPECT_TRUE(LoggedText("GUIPopupVictoryBoardNew"));
}

TEST_F(VictoryTest, APressOnTheLockedMultiplyButtonReportsTheMissingAd) {
    Offer(true);
    // An ad is allowed but none is loaded, and the fixture has left no tickets, so neither way to
    // pay for the multiply is open and the button stays locked.
    layer->rewardAllowed = true;
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_FALSE(popup->buttonAds->Interact());
    popup->ButtonAds_NonDown(nullptr);
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_victory"});
    EXPECT_EQ(bus.Values(::AnalyticsManager::EventAdsNotShown, "ad_format"), std::vector<std::string>{"reward"});
    // A bank change that makes the offer affordable makes the button live.
    Give(MoneyType::Tickets, 1);
    EXPECT_TRUE(popup->buttonAds->Interact());
    // The same handler on a live button reports nothing, so the list still holds the one entry
    // from the locked press.
    popup->ButtonAds_NonDown(nullptr);
    EXPECT_EQ(NotShown().size(), 1u);
}

TEST_F(VictoryTest, AClaimWithoutTheSequenceOnlyWarns) {
    // The popup is given a bank but none of the callbacks that the victory layer would attach. The
    // claim then ends in a warning, and the 9 coins do not reach the balance of 40.
    GUIPopup::Show<GUIPopupVictoryBoardNew>([](GUIPopupVictoryBoardNew* shown) {
        shown->Prepare(VictoryBank::NewReward(Cost({{MoneyType::Coins, 1}}), Cost({{MoneyType::Coins, 9}}), "test"));
    });
    animation->Finish();
    Press(popup->buttonNext.get());
    Claim();
    EXPECT_TRUE(LoggedText("Check victory sequence"));
    EXPECT_EQ(Balance(MoneyType::Coins), 40);
}

TEST_F(VictoryTest, ALeaderboardWithoutABoardShowsTheCharacter) {
    ASSERT_NE(Root()->Segment<ProfileLeaderboard>(), nullptr);
    // Both contents start in the opposite state to the one expected, the character having been
    // hidden in SetUp, so the test fails if the popup leaves them alone.
    popup->contentLeaderboard->sceneObject()->SetActive(true);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(popup->contentCharacter->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->contentLeaderboard->sceneObject()->activeSelf());
}

// The live-feature sections as their features will answer.
class AvailableSeason : public ProfileSeason {
public:
    bool IsAvailable() const override { return true; }
};
class SeasonsWithSeason : public ProfileSeasons {
public:
    // Hands out a bare pointer to the season this section owns, so the section must outlive
    // whoever uses it.
    bool Season(ProfileSeason*& current) const override {
        current = season.get();
        return true;
    }
    std::shared_ptr<AvailableSeason> season = std::make_shared<AvailableSeason>();
};
class VictoryMoneyTest : public VictoryTest {
protected:
    // Puts section in the place of the profile's section of type Base.
    template <class Base>
    static void Install(const std::shared_ptr<Base>& section) {
        // The profile gives out its sections as const, and the cast lets the test swap one in
        // place. The match is by dynamic type, so a section derived from Base is found as well; if
        // none matches, nothing changes and no error is raised. The list no longer keeps the old
        // section alive, so fetch pointers to it again after the swap.
        auto& list = const_cast<ProfileUser<>::SegmentList&>(Root()->Segments());
        for (auto& segment : list)
            if (dynamic_cast<Base*>(segment.get()) != nullptr) segment = section;
    }
    // Costs are compared as text, so a failed check prints the amounts.
    static std::string Text(const CostValue& cost) { return cost.Format(false); }
};

TEST_F(VictoryMoneyTest, SeasonPointsCountTwiceWithTheSeasonRewardBoostAtOne) {
    auto seasons = std::make_shared<SeasonsWithSeason>();
    // The 7 is what the player already has and the 5 below is what the level pays. Different
    // numbers keep the bank and the reward apart in the checks.
    seasons->season->progress = 7;
    Install<ProfileSeasons>(seasons);
    Level()->season = MoneyValue::New(MoneyType::Season, 5);
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 5}})));
    // The store's season-reward boost, of value 1, running.
    ProfileBoost* boost = nullptr;
    ASSERT_TRUE(Root()->Segment<ProfileStore>()->TryBoost(BoostType::SeasonReward, boost));
    ASSERT_FALSE(boost->IsActive());
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 5}})));
    // A running boost of value 1 turns the 5 season points into 10 and leaves the 25 coins as they
    // are; owning it without activating it changed nothing above.
    boost->Activate(TimeSpan(std::chrono::seconds(300)));
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 10}})));
    // The season's own points are part of the money before the reward.
    EXPECT_EQ(Text(GUIVictoryLayer::BankValue(layer)), Text(layer->BankValue() + Cost({{MoneyType::Season, 7}})));
    // The popup must get the boosted reward as well, which shows that Start works out its bank by
    // the same rules as LevelRewards.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Text(popup->Bank().ValueReward()), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 10}})));
}

TEST_F(VictoryMoneyTest, MonthlyAndHardModeLevelsAddTheirTracksRewards) {
    // The month's fourth level pays 3 Monthly on top.
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\nm,30,Calendar,1,4\n");
    GameTests::Monthly::Asset()->ImportConfig(GameTests::Monthly::Downloads(
        "{\"monthlyLevels\":[{\"id\":\"a\",\"number\":1},{\"id\":\"b\",\"number\":2},{\"id\":\"c\",\"number\":3},"
        "{\"id\":\"d\",\"number\":4,\"rewardType1\":\"Monthly\",\"rewardValue1\":3}]}"));
    auto monthly = ProfileMonthly::New(StackLog::Empty(), nullptr);
    Install<ProfileMonthly>(monthly);
    // The calendar and the level list have to be imported before the month is created, so that its
    // fourth level carries the 3 Monthly.
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    // A super track holding level 4 only, which pays 2 hard points.
    MigrateSetting::Level setup;
    setup.Number = setup.Reference = 4;
    setup.Reward = Cost({{MoneyType::Hard, 2}});
    auto super = std::make_shared<ProfileHardmodeLevel>(setup, 4, LevelType::HardmodeSuper, true, false);
    // The super level goes into the second level list and the first stays empty, so the basic
    // track has no level 4. That is why the HardmodeBasic case below pays the 25 coins and nothing
    // more.
    Install<ProfileHardmode>(std::make_shared<ProfileHardmode>(1, 1, ProfileHardmode::LevelList{}, ProfileHardmode::LevelList{super},
                                                               ProfileHardmode::RewardList{}, ProfileHardmode::RewardList{}, 0,
                                                               0, 0, 0));
    // One number serves both features: 4 picks the month's fourth level or the super level,
    // depending on the type set in the loop.
    Level()->number = 4;
    struct Case {
        LevelType type;
        CostValue reward;
    };
    // A track reward is the level's own amount plus the flat amount per game from the settings,
    // for example 3 plus the monthly game reward, and it is added to the 25 coins.
    for (const Case& c :
         {Case{LevelType::Monthly, Cost({{MoneyType::Coins, 25}, {MoneyType::Monthly, 3 + GUISettings::MonthlyChallengeGameReward()}})},
          Case{LevelType::HardmodeSuper, Cost({{MoneyType::Coins, 25}, {MoneyType::Hard, 2 + GUISettings::HardModeGameReward()}})},
          Case{LevelType::HardmodeBasic, Cost({{MoneyType::Coins, 25}})}}) {
        SCOPED_TRACE(EnumUtils::Name(c.type));
        Level()->type = c.type;
        EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(c.reward));
    }
    // A null level is valid input and gives a zero cost.
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(nullptr)), Text(CostValue::Zero({})));
}

}  // namespace
