/*
 * Runs a profile layer through purchases, restores, ads and bank payments, and checks who is
 * answered, how often, and what the balances are afterwards. A test starts a request on the layer,
 * then plays the other side by hand: it calls a callback kept by the scripted store, raises a
 * purchase event, or answers the ad the layer believes is running. Because the test decides which
 * comes first, it can try both orders of the same two events. Store callbacks and purchase events
 * are separate paths, and goods are saved later still, so answers and saved marks are collected
 * apart. Frames are stepped by hand wherever a commit or a coroutine has to move on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "tests/Assets/Scripts/Features/SeasonFixture.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Runtime/Engine/Store/StorePurchaseReceipt.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace {

using namespace Quorvik::Engine;
using FlowTests::ScriptedStore;
using Pair = std::pair<bool, bool>;

// Adds a scripted store to the flow fixture, along with builders for the offers, purchases and
// settings that the tests feed in.
class CommerceTest : public FlowTests::FlowFixture {
protected:
    // The store has to be registered in extraManagers before the base SetUp runs; the check on
    // ScriptedStore::live right after it stops a test that would otherwise go through a null
    // pointer.
    void SetUp() override {
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Store", parent)->AddComponent<ScriptedStore>();
        };
        FlowFixture::SetUp();
        ASSERT_NE(ScriptedStore::live, nullptr);
        // Tests compare whole balances, for instance 3 tickets given and 2 left, so these four
        // currencies are emptied first.
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Hints, MoneyType::Sirens})
            Take(type);
    }
    // Builds a completed purchase whose closing callback appends its value to marks. The vector is
    // held by reference, so it must outlive the purchase. The transaction is named after the
    // product: "tv_coins_small" gets "t-tv_coins_small", and two purchases of one product in a
    // test therefore carry the same transaction.
    static StoreItemPurchase Purchase(const std::string& id, StorePurchaseType type, std::vector<bool>& marks,
                                      bool unique = true) {
        return StoreItemPurchase::Purchase(type, id, StoreProductType::Consumable, "USD", 0.99, "USD", 0.99f, id,
                                           StorePurchaseReceipt("", "t-" + id, ""), false,
                                           {unique, [&marks](bool value) { marks.push_back(value); }});
    }
    // Only the product id is filled in; the other fields keep their defaults.
    static StoreSettings::StoreOffer Offer(const std::string& id) {
        StoreSettings::StoreOffer offer;
        offer.productId = id;
        return offer;
    }
    // Imports a revive price in both currencies: Revive(100, 2) asks 100 coins or 2 tickets. The
    // restored lives and moves stay fixed. A failed ASSERT leaves only this helper, not the test
    // that called it.
    static void Revive(int32_t coins, int32_t tickets) {
        auto* migrate = GameTests::GameScene::Asset<MigrateSetting>();
        ASSERT_NE(migrate, nullptr);
        migrate->ImportBundle(GameTests::Bundle({{"lose_screen_revive_config",
                                                  "{\"coinsValue\":" + std::to_string(coins) +
                                                      ",\"coinsRestoredLives\":1,\"coinsRestoredMoves\":5,"
                                                      "\"ticketsValue\":" +
                                                      std::to_string(tickets) +
                                                      ",\"ticketsRestoredLives\":1,\"ticketsRestoredMoves\":5}"}}));
    }
    static ::LevelManager* Levels() { return GameLauncher::Manager<::LevelManager>(); }
    // A grant's cheque marks are answered with the profile's next commit: frames run until
    // `count` marks are in (or two seconds pass).
    static void Committed(const std::vector<bool>& marks, size_t count) {
        // Running out of time fails nothing here, so callers compare marks themselves afterwards.
        // The steady clock keeps the limit independent of changes to the system time, and the
        // short sleep leaves room for a save running on another thread. With enough marks already
        // in, no frame is stepped.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (marks.size() < count && std::chrono::steady_clock::now() < until) {
            Vantor::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// Wraps the background routine so that a test can tell "finished" from "still waiting": ended
// turns true only after the inner routine has returned. Both parameters are references, so the
// layer and the flag must live as long as the coroutine.
Vantor::Routine Until(GUIProfileLayer& layer, bool& ended) {
    co_await layer.CoroutineBackground();
    ended = true;
}

// Purchases.

TEST_F(CommerceTest, AGrantBeforeTheBuyResultAnswersOnceWithTheGrant) {
    // Saves commit off the main thread as in the game, so the mark can be seen waiting for them.
    Quorvik::Engine::AsyncLaunched async;
    // Vectors rather than single flags, so that a second answer shows up as an extra element.
    std::vector<bool> answers, marks;
    layer->InitiatePurchase(Offer("tv_coins_small"), [&](bool ok) { answers.push_back(ok); });
    // The scripted store keeps the result callback instead of calling it. The count is asserted
    // because buys[0] is indexed further down.
    ASSERT_EQ(ScriptedStore::live->buys.size(), 1u);
    EXPECT_TRUE(layer->SkipBackgroundAdvertisement());
    // The grant overtakes the store's own result. It answers the buyer and adds the goods within
    // this call, with no frame in between.
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_coins_small", StorePurchaseType::User, marks));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
    // The mark goes with the saved goods, not before them.
    EXPECT_TRUE(marks.empty());
    Committed(marks, 1);
    EXPECT_EQ(marks, std::vector<bool>{true});
    // By the time the mark is in, the stored profile text equals the current profile, so the coins
    // are already part of the save.
    EXPECT_EQ(Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile), *Root()->ToRaw());
    // The store's result arrives last and finds the buyer already answered; a second element in
    // answers would mean the callback ran twice.
    ScriptedStore::live->buys[0](true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(layer->IsWaiting());
    EXPECT_FALSE(layer->SkipBackgroundAdvertisement());
}

// The reverse order: the store's true is enough to answer the buyer, and the grant that follows
// adds the 100 coins and its mark without calling the buyer again.
TEST_F(CommerceTest, ATrueBuyResultFirstAnswersAtOnceAndTheGrantOnlyItsMark) {
    std::vector<bool> answers, marks;
    layer->InitiatePurchase(Offer("tv_coins_small"), [&](bool ok) { answers.push_back(ok); });
    // at(0) throws if no buy was recorded, which fails the test instead of reading past the end.
    ScriptedStore::live->buys.at(0)(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_coins_small", StorePurchaseType::User, marks));
    EXPECT_EQ(answers, std::vector<bool>{true});
    Committed(marks, 1);
    EXPECT_EQ(marks, std::vector<bool>{true});
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
}

// A refusal needs no purchase event to finish: the callback gets false and the layer stops
// waiting. The failure event raised later for the same product must not add a second false.
TEST_F(CommerceTest, AFalseBuyResultAnswersFalseAtOnce) {
    std::vector<bool> answers;
    layer->InitiatePurchase(Offer("tv_coins_small"), [&](bool ok) { answers.push_back(ok); });
    ScriptedStore::live->buys.at(0)(false);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(layer->IsWaiting());
    // The refusal arriving afterwards is harmless.
    StoreManager::OnPurchaseFailure().Raise(
        StorePurchaseFailure::Failure("cancelled", StorePurchaseType::User, "tv_coins_small"));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// A completed purchase nothing can grant answers the buyer false instead of leaving it waiting.
TEST_F(CommerceTest, AnUngrantablePurchaseAnswersFalse) {
    // The answer is expected straight after Raise, with no frame stepped, so it cannot depend on a
    // commit.
    std::vector<bool> answers, marks;
    layer->InitiatePurchase(Offer("tv_unknown"), [&](bool ok) { answers.push_back(ok); });
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_unknown", StorePurchaseType::User, marks));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// A restore of another product while a purchase waits answers only its own mark.
TEST_F(CommerceTest, OnlyTheBoughtProductAnswersThePendingPurchase) {
    std::vector<bool> answers, marks;
    layer->InitiatePurchase(Offer("tv_coins_small"), [&](bool ok) { answers.push_back(ok); });
    // The purchase waiting is for coins while this event carries tickets. Matching on the product
    // id keeps answers empty, although the tickets are still granted and marked.
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_tickets_small", StorePurchaseType::Restore, marks));
    EXPECT_TRUE(answers.empty());
    Committed(marks, 1);
    EXPECT_EQ(marks, std::vector<bool>{true});
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_coins_small", StorePurchaseType::User, marks));
    EXPECT_EQ(answers, std::vector<bool>{true});
    Committed(marks, 2);
    // The extra parentheses stop the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(marks, (std::vector<bool>{true, true}));
}

// A restore has one overall answer and one mark for each product. The marks follow the grants,
// while the overall answer waits for the store's own result, which is delivered last here.
TEST_F(CommerceTest, ATwoProductRestoreAnswersTwoMarksAndLeavesNoPurchase) {
    std::optional<bool> restored;
    layer->RestorePurchase([&](bool ok) { restored = ok; });
    // A restore holds back the background ad in the same way as a purchase, until its result is
    // in.
    EXPECT_TRUE(layer->SkipBackgroundAdvertisement());
    ASSERT_EQ(ScriptedStore::live->restores.size(), 1u);
    std::vector<bool> marks;
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_coins_small", StorePurchaseType::Restore, marks));
    StoreManager::OnPurchaseComplete().Raise(Purchase("tv_tickets_small", StorePurchaseType::Restore, marks));
    Committed(marks, 2);
    EXPECT_EQ(marks, (std::vector<bool>{true, true}));
    // Restored grants must not look like a purchase in progress, even though the restore itself
    // has not ended yet.
    EXPECT_FALSE(layer->IsWaiting());
    ScriptedStore::live->restores[0](true);
    EXPECT_EQ(restored, std::optional<bool>(true));
    EXPECT_FALSE(layer->SkipBackgroundAdvertisement());
}

// A restore run again at once or a frame later, before the commit that carries the first
// grant's mark, finds the purchase granted: its goods come once, and the mark is committed with them.
TEST_F(CommerceTest, TwoRestoresBeforeTheCommitGrantThePurchaseOnce) {
    // Saves commit off the main thread as in the game: the mark waits a frame or two.
    Quorvik::Engine::AsyncLaunched async;
    ScriptedStore* store = ScriptedStore::live;
    auto* section = ::ProfileManager::Segment<ProfileStore>();
    ASSERT_NE(section, nullptr);
    // The store may have been prepared during set-up, so it is prepared here only if that has not
    // happened.
    if (!store->IsPrepare()) store->PrepareStore(section->StoreCatalog());
    // Seen by an earlier run that stopped before its goods were saved.
    StorePrefs::Receipts::Set("tv_coins_small", "t-1", true);
    // A receipt without a cheque is the state a restore replays. Once the cheque exists the same
    // restore has nothing left to grant, which the end of the test relies on.
    ASSERT_FALSE(StorePrefs::Cheques::Has("tv_coins_small", "t-1"));
    // Restores in the same frame and the next, before the save travels to its commit.
    ASSERT_TRUE(store->RestorePrefs());
    // The first grant is not committed yet, so the cheque cannot be what prevents a second one
    // here.
    ASSERT_TRUE(store->RestorePrefs());
    Vantor::Player::Step();
    ASSERT_TRUE(store->RestorePrefs());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // These purchases come from the store itself, so there is no marks vector to wait on. The loop
    // compares the stored profile text with the current one instead, and gives up after two
    // seconds, leaving the checks below to fail.
    while (Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile) != *Root()->ToRaw() &&
           std::chrono::steady_clock::now() < until) {
        Vantor::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Three restores ran, and the balance is 100 rather than 200 or 300.
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
    EXPECT_TRUE(StorePrefs::Cheques::Has("tv_coins_small", "t-1"));
    EXPECT_EQ(Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile), *Root()->ToRaw());
    // Once committed, a later restore has nothing to replay.
    ASSERT_TRUE(store->RestorePrefs());
    // A few frames give a wrongly repeated grant time to reach the balance before it is read.
    for (int i = 0; i < 5; ++i) Vantor::Player::Step();
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
}

// Advertisements.

TEST_F(CommerceTest, SkippableRewardWithFundsPaysTheSkipPriceWithoutAnAd) {
    // Three tickets cover the skip price of one, so 2 remain. The ad is loaded as well, which
    // shows that paying is preferred when the request may be skipped.
    Give(MoneyType::Tickets, 3);
    layer->rewardAllowed = layer->rewardLoaded = true;
    std::optional<Pair> answer;
    // The callback's first flag says whether an ad was used, the second whether the reward is
    // granted. Pair(false, true) is therefore a reward that was paid for.
    layer->WatchReward(true, "reward_wheel", [&](bool ad, bool granted) { answer = Pair(ad, granted); });
    EXPECT_EQ(answer, std::optional<Pair>(Pair(false, true)));
    EXPECT_EQ(Balance(MoneyType::Tickets), 2);
    EXPECT_TRUE(layer->watched.empty());
}

// A placement that is empty or only spaces still gets its callback, with a negative answer, and
// leaves no "not shown" report even though the unit is allowed. The optionals start empty, so a
// callback that never ran would not pass for a false one.
TEST_F(CommerceTest, AnEmptyPlacementAnswersNothingAndReportsNothing) {
    std::optional<Pair> answer;
    layer->rewardAllowed = true;
    layer->WatchReward(false, "  ", [&](bool ad, bool granted) { answer = Pair(ad, granted); });
    EXPECT_EQ(answer, std::optional<Pair>(Pair(false, false)));
    std::optional<bool> inter;
    layer->interAllowed = true;
    layer->WatchInterstitial("", [&](bool ok) { inter = ok; });
    EXPECT_EQ(inter, std::optional<bool>(false));
    EXPECT_TRUE(NotShown().empty());
    // An allowed unit with nothing loaded is reported.
    layer->WatchReward(false, "reward_fail", [&](bool ad, bool granted) { answer = Pair(ad, granted); });
    EXPECT_EQ(answer, std::optional<Pair>(Pair(false, false)));
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_fail"});
}

// Only one rewarded ad runs at a time. The second request gets (false, false) immediately, and the
// first keeps its callback until the ad is answered.
TEST_F(CommerceTest, ASecondRewardRequestAnswersAtOnce) {
    layer->rewardAllowed = layer->rewardLoaded = true;
    Give(MoneyType::Tickets, 3);
    std::vector<Pair> first, second;
    layer->WatchReward(false, "reward_fail", [&](bool ad, bool granted) { first.emplace_back(ad, granted); });
    EXPECT_TRUE(layer->IsRewardShowing());
    EXPECT_TRUE(layer->SkipBackgroundAdvertisement());
    layer->WatchReward(false, "reward_fail", [&](bool ad, bool granted) { second.emplace_back(ad, granted); });
    EXPECT_EQ(second, std::vector<Pair>{Pair(false, false)});
    layer->AnswerReward(true);
    EXPECT_EQ(first, std::vector<Pair>{Pair(true, true)});
    EXPECT_FALSE(layer->IsRewardShowing());
    EXPECT_FALSE(layer->SkipBackgroundAdvertisement());
    EXPECT_EQ(layer->watched, std::vector<std::string>{"reward_fail"});
    // The requests were not skippable, so the tickets stay at 3 although they would cover the
    // price.
    EXPECT_EQ(Balance(MoneyType::Tickets), 3);
}

TEST_F(CommerceTest, TheNoAdsBoostAnswersInterstitialsAndEndsTheBackgroundRoutine) {
    ASSERT_TRUE(Welcome());
    layer->interAllowed = layer->interLoaded = layer->bannerAllowed = layer->bannerLoaded = true;
    // Shown once before the boost starts, so that the later refusal can be put down to the boost
    // and not to a banner that was never ready.
    EXPECT_TRUE(layer->ShowBanner());
    ProfileBoost* boost = ::ProfileManager::GetNoAdsBoost();
    ASSERT_NE(boost, nullptr);
    // Ten minutes, far longer than the test runs, so the boost cannot lapse between the checks.
    boost->Append(std::chrono::seconds(600));
    ASSERT_TRUE(::ProfileManager::IsNoAdsBoostActive());
    std::optional<bool> inter;
    layer->WatchInterstitial("inter_victory", [&](bool ok) { inter = ok; });
    // The caller gets true so its flow carries on, while watched stays empty because no ad was
    // started.
    EXPECT_EQ(inter, std::optional<bool>(true));
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_FALSE(layer->ShowBanner());
    // Still the single banner from before the boost.
    EXPECT_EQ(layer->bannerShown, 1);
    auto* runner = Vantor::SceneObject::Create("Runner")->AddComponent<Quorvik::Engine::AsyncGlobal>();
    layer->backgroundLoaded = true;
    bool ended = false;
    // With the boost active the routine returns by itself instead of waiting for a chance to show
    // its loaded ad. The runner only provides an object to host the coroutine.
    static_cast<Vantor::Behaviour*>(runner)->StartCoroutine(Until(*layer, ended));
    Vantor::Player::Step(3);
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_TRUE(ended);
}

TEST_F(CommerceTest, AnInterstitialOverARunningLevelPausesAndRestartsIt) {
    layer->interAllowed = layer->interLoaded = true;
    Levels()->IsPlaying(true);
    std::optional<bool> inter;
    layer->WatchInterstitial("inter_restart", [&](bool ok) { inter = ok; });
    EXPECT_TRUE(Levels()->IsPause());
    EXPECT_TRUE(layer->SkipBackgroundAdvertisement());
    // The ad itself reports failure, yet the caller is answered true and the level resumes; the
    // failure appears only as one "not shown" report.
    layer->AnswerInter(false);
    EXPECT_EQ(inter, std::optional<bool>(true));
    EXPECT_FALSE(Levels()->IsPause());
    EXPECT_FALSE(layer->SkipBackgroundAdvertisement());
    ASSERT_EQ(NotShown().size(), 1u);
    // An already paused level is left alone.
    Levels()->IsPause(true);
    layer->WatchInterstitial("inter_restart", [&](bool ok) { inter = ok; });
    layer->AnswerInter(true);
    EXPECT_TRUE(Levels()->IsPause());
    Levels()->IsPause(false);
    Levels()->IsPlaying(false);
}

// The background interstitial waits while a purchase runs.
TEST_F(CommerceTest, NoBackgroundInterstitialDuringAPurchase) {
    // The profile has to be past its welcome and in play before the background routine is started;
    // otherwise an empty watched list would prove nothing about the purchase.
    ASSERT_TRUE(Welcome());
    auto* profiles = Game();
    ASSERT_NE(profiles, nullptr);
    ASSERT_TRUE(profiles->IsUserPlay());
    layer->backgroundLoaded = true;
    auto* runner = Vantor::SceneObject::Create("Runner")->AddComponent<Quorvik::Engine::AsyncGlobal>();
    // No callback is given: a purchase may be started without anyone listening for its answer.
    layer->InitiatePurchase(Offer("tv_coins_small"), nullptr);
    static_cast<Vantor::Behaviour*>(runner)->StartCoroutine(layer->CoroutineBackground());
    Vantor::Player::Step(3);
    EXPECT_TRUE(layer->watched.empty());
    // Ending the purchase is the only change made, and the same coroutine then shows its ad within
    // two frames. It was waiting, not finished, unlike under the no-ads boost.
    ScriptedStore::live->buys.at(0)(false);
    Vantor::Player::Step(2);
    EXPECT_EQ(layer->watched, std::vector<std::string>{"inter_background"});
    EXPECT_TRUE(layer->SkipBackgroundAdvertisement());
    layer->AnswerInter(true);
    EXPECT_FALSE(layer->SkipBackgroundAdvertisement());
}

// Bank.

TEST_F(CommerceTest, AHintWithSkipFundsIsAvailableWithoutAnAdAndPaysTheSkipPrice) {
    // One ticket is exactly one skip. Asking for availability answers true without an ad, and the
    // buy takes the ticket: 1 becomes 0.
    Give(MoneyType::Tickets, 1);
    layer->rewardAllowed = layer->rewardLoaded = true;
    std::optional<bool> available;
    layer->BankBonusCoreAvailable(MoneyType::Hints, "reward_core_hint", [&](bool ok) { available = ok; });
    EXPECT_EQ(available, std::optional<bool>(true));
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_TRUE(layer->BankBonusCoreBuy(MoneyType::Hints, "reward_core_hint"));
    EXPECT_EQ(Balance(MoneyType::Tickets), 0);
    // With the ticket spent a second hint is refused, and so is a request for coins.
    EXPECT_FALSE(layer->BankBonusCoreBuy(MoneyType::Hints, "reward_core_hint"));
    EXPECT_FALSE(layer->BankBonusCoreBuy(MoneyType::Coins, "reward_core_hint"));
}

// With neither hints nor tickets, availability depends on the ad: no answer comes until it ends,
// then one hint is credited and the buy spends that hint, 0 to 1 and back to 0.
TEST_F(CommerceTest, AHintWithNothingAndAnAdClaimsOneHint) {
    layer->rewardAllowed = layer->rewardLoaded = true;
    std::vector<bool> available;
    layer->BankBonusCoreAvailable(MoneyType::Hints, "reward_core_hint", [&](bool ok) { available.push_back(ok); });
    EXPECT_TRUE(available.empty());
    layer->AnswerReward(true);
    EXPECT_EQ(available, std::vector<bool>{true});
    EXPECT_EQ(Balance(MoneyType::Hints), 1);
    EXPECT_TRUE(layer->BankBonusCoreBuy(MoneyType::Hints, "reward_core_hint"));
    EXPECT_EQ(Balance(MoneyType::Hints), 0);
    // Without an ad nothing is available.
    layer->rewardLoaded = false;
    layer->BankBonusCoreAvailable(MoneyType::Sirens, "reward_core_siren", [&](bool ok) { available.push_back(ok); });
    EXPECT_EQ(available, (std::vector<bool>{true, false}));
}

// The revive price is 2 tickets. The first revive takes 3 down to 1 and ignores the loaded ad; the
// second cannot afford 2 and falls back to the ad. The ticket left over would cover a skip price
// of one, so a balance still at 1 shows that skipping was not offered.
TEST_F(CommerceTest, ReviveWithTicketsPaysThemEvenWithAnAdLoaded) {
    Revive(100, 2);
    ProfileLevel* level = Root()->Segment<ProfileLevel>();
    ASSERT_NE(level, nullptr);
    layer->rewardAllowed = layer->rewardLoaded = true;
    Give(MoneyType::Tickets, 3);
    std::optional<Pair> answer;
    layer->BankRevive(*level, "reward_defeat", [&](bool ad, bool granted) { answer = Pair(ad, granted); });
    EXPECT_EQ(answer, std::optional<Pair>(Pair(false, true)));
    EXPECT_EQ(Balance(MoneyType::Tickets), 1);
    EXPECT_TRUE(layer->watched.empty());
    // Without enough tickets the ad runs and the skip price is never used.
    answer.reset();
    layer->BankRevive(*level, "reward_defeat", [&](bool ad, bool granted) { answer = Pair(ad, granted); });
    EXPECT_EQ(layer->watched, std::vector<std::string>{"reward_defeat"});
    layer->AnswerReward(true);
    EXPECT_EQ(answer, std::optional<Pair>(Pair(true, true)));
    EXPECT_EQ(Balance(MoneyType::Tickets), 1);
}

// An ad price counts as affordable only while a rewarded ad is allowed and loaded, so the same
// level is first out of reach and then within it.
TEST_F(CommerceTest, BuyOrWatchOfAnAdsPricePaysByAGrantedAdAndAnswersOnce) {
    // A super track priced by an ad, open once the basic caret has passed its requirement.
    HardmodeTests::Import(40, 0);
    HardmodeTests::Asset<MigrateSetting>()->ImportConfig(
        HardmodeTests::Tracks(HardmodeTests::Track("superHardLevels", 1, 40, std::nullopt, "Ads", 1)));
    Statistics()->LevelsProgression(41);
    Statistics()->LevelsHard(10);
    auto hardmode = HardmodeTests::Install(
        Root(), std::make_shared<DataHardmode>(31, 1, DataList<DataHardmodeLevel>(), DataList<DataHardmodeLevel>(),
                                               DataList<DataHardmodeReward>(), DataList<DataHardmodeReward>(), 0, 0, 0, 0));
    // TryLevel hands the level back through this pointer, so it is dereferenced only after the
    // asserted success.
    ProfileHardmodeLevel* found = nullptr;
    ASSERT_TRUE(hardmode->TryLevel(LevelType::HardmodeSuper, 4, found));
    const ProfileHardmodeLevel& level = *found;
    ASSERT_TRUE(level.IsOpenAvailable());
    EXPECT_FALSE(layer->BankEnoughBuyHardmodeLevel(level));
    layer->rewardAllowed = layer->rewardLoaded = true;
    EXPECT_TRUE(layer->BankEnoughBuyHardmodeLevel(level));
    std::vector<bool> answers;
    layer->BankBuyHardmodeLevel(level, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    // Starting the ad does not open the level; only a granted answer does.
    EXPECT_FALSE(level.IsOpen());
    // A second tap while the ad runs starts nothing and is answered at once.
    layer->BankBuyHardmodeLevel(level, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    layer->AnswerReward(true);
    // The order matters: the second tap was refused before the ad that the first tap started had
    // ended.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(level.IsOpen());
    EXPECT_EQ(layer->watched, std::vector<std::string>{"reward_buy_hardmode"});
}

// After the first race the entry has its price (50 coins here); it is paid only when the race
// begins: not while short of it, and not again while the race runs.
TEST_F(CommerceTest, ARaceWhoseEntryCannotBePaidDoesNotBegin) {
    auto* race = Root()->Segment<ProfileRace>();
    ASSERT_NE(race, nullptr);
    // Sets one race as already joined, which is what gives the next entry its price.
    Statistics()->RacesJoined(1);
    EXPECT_FALSE(layer->BankBuyRace(*race));
    EXPECT_FALSE(race->IsOpen());
    Give(MoneyType::Coins, 60);
    EXPECT_TRUE(layer->BankBuyRace(*race));
    EXPECT_TRUE(race->IsOpen());
    // 60 coins less the entry of 50.
    EXPECT_EQ(Balance(MoneyType::Coins), 10);
    Give(MoneyType::Coins, 50);
    // The balance is back at 60, enough for another entry, so this refusal comes from the running
    // race and not from a lack of coins.
    EXPECT_FALSE(layer->BankBuyRace(*race));
    EXPECT_EQ(Balance(MoneyType::Coins), 60);
    // One joined beforehand plus the one that began; the two refused attempts are not counted.
    EXPECT_EQ(Statistics()->RacesJoined(), 2);
}

// One claimed cost is split over three owners: cups go to the league score (1 + 7 = 8), season
// points to the open season (3), and coins to the bank (5).
TEST_F(CommerceTest, ClaimsRaiseTheLeagueAndTheSeason) {
    auto* league = Root()->Segment<ProfileLeaderboard>();
    auto* seasons = Root()->Segment<ProfileSeasons>();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(seasons, nullptr);
    const std::string uid = Root()->UserId();
    // The board is built around the profile's own id, the same key used to look up its score after
    // the claim. A minute of remaining time keeps it running.
    league->leaderBoard = LeagueTests::Board(uid, {{uid, 1}}, {}, std::chrono::seconds(60));
    auto season = std::make_shared<ProfileSeason>(SeasonTests::Setup("season_1", 1), nullptr);
    season->open = true;
    seasons->items.insert(seasons->items.begin(), season);
    EXPECT_TRUE(layer->ClaimReward(Cost({{MoneyType::Cups, 7}, {MoneyType::Season, 3}, {MoneyType::Coins, 5}}), "test", true));
    Quorvik::Engine::ScoreBoard::Leader leader;
    ASSERT_TRUE(league->leaderBoard->User(uid, leader));
    EXPECT_EQ(std::get<2>(leader)->Score(), 8);
    EXPECT_EQ(season->progress, 3);
    // The season was inserted by hand, so it is taken out again and the section's current season
    // is cleared with it.
    seasons->items.erase(seasons->items.begin());
    seasons->season = nullptr;
    EXPECT_EQ(Balance(MoneyType::Coins), 5);
}

// A conversion the store item cannot grant gives the paid cost back.
TEST_F(CommerceTest, AFailedConversionLeavesTheBankAsItWas) {
    auto* store = Root()->Segment<ProfileStore>();
    ASSERT_NE(store, nullptr);
    // Guards front() below, which is undefined on an empty list.
    ASSERT_FALSE(store->Conversions().empty());
    ProfileStoreConversion& conversion = *store->Conversions().front();
    // Five tickets are the whole price: the exchange takes 5 to 0 and adds 500 coins.
    Give(MoneyType::Tickets, 5);
    std::optional<bool> answer;
    layer->InitiateStoreConversion(conversion, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(Balance(MoneyType::Tickets), 0);
    EXPECT_EQ(Balance(MoneyType::Coins), 500);
    // The same exchange outside any profile grants nothing.
    ProfileStoreConversion lone(conversion.setup);
    Give(MoneyType::Tickets, 5);
    layer->InitiateStoreConversion(lone, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(false));
    // The tickets are back at 5 and the coins still at 500, so a failed exchange costs nothing.
    EXPECT_EQ(Balance(MoneyType::Tickets), 5);
    EXPECT_EQ(Balance(MoneyType::Coins), 500);
}

}  // namespace
