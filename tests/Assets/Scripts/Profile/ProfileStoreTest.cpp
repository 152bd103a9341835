/*
 * Exercises the store section of a player profile together with the bank, garage and statistics
 * sections it pays into, then the settings rows the store is built from. The fixture loads a scene
 * with test resources, builds the four sections and joins them under one profile root. Purchases
 * go in through the store or through a single item, and the results are read back from balances,
 * boost timers, vehicles, purchase marks and analytics events. Time is handed to the store as
 * explicit spans, so cooldowns and boosts can be stepped to the second. The settings tests at the
 * end need no profile: they load their own scene or parse rows directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Runtime/Engine/Sheet/TableArray.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsStage.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;
using std::chrono::seconds;

namespace {

// Wraps one key and its JSON text as a bundle with a single entry, the form that the settings'
// ImportBundle takes for remote values.
GameTests::Bundle Texts(const std::string& key, const std::string& json) {
    return GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{{key, json}});
}

// Members are constructed in declaration order, and the order matters: the scene with its
// resources comes before the sections, and root comes before the analytics stage that takes its
// address. They are destroyed in reverse, so the scene outlives the sections.
class ProfileStoreTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/store/Resources"};
    StackLog errors;
    std::shared_ptr<ProfileStatistics> statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
    // Bank and garage start without a saved record. Tests therefore compare coins with the balance
    // they read first instead of assuming a starting amount.
    std::shared_ptr<ProfileBank> bank = ProfileBank::New(errors, nullptr);
    std::shared_ptr<ProfileGarage> garage = ProfileGarage::New(errors, nullptr);
    // Left empty here because Build creates it, with or without saved data.
    std::shared_ptr<ProfileStore> store;
    ProfileUser<void> root;

    GameTests::AnalyticsStage analytics{&root};

    // Each test starts from a store without saved data; a test that needs a saved state calls
    // Build again with its own record.
    void SetUp() override { Build(nullptr); }
    // The ad-free grants on the bus: "duration_type duration source_bundle_id".
    std::vector<std::string> Grants() const {
        std::vector<std::string> grants;
        for (const auto* event : analytics.bus.Named("no_ads_granted")) {
            std::string line;
            // Joins the raw field values with single spaces in the order the event lists them,
            // leaving out the price. A one-day grant by the pack reads "fixed 86400
            // tv_speed_up_pack".
            for (const auto& field : event->EnumerateFields())
                if (field.PropertyName() != "price_usd") line += (line.empty() ? "" : " ") + field.RawValue();
            grants.push_back(line);
        }
        return grants;
    }

    // Replaces the store and initialises the root again around the same statistics, bank and
    // garage, so balances carry over a second Build. Gifts, boosts and offers must be looked up
    // again afterwards, because earlier references belong to the replaced store.
    void Build(const std::shared_ptr<DataStore>& data) {
        store = ProfileStore::New(errors, data);
        root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, bank, store, garage});
    }
    int32_t Balance(MoneyType type) const { return bank->Get(CurrencyValue::Type(EnumUtils::Name(type))).Precision(); }
    // Returns the store's own gift, not a copy, so claims and timer changes made through the
    // reference are seen by the store.
    ProfileStoreGift& Gift(const std::string& id) {
        for (const auto& gift : store->Gifts())
            if (gift->Identifier() == id) return *gift;
        // A reference has no empty value to return, so an unknown identifier ends the test with an
        // exception.
        throw std::runtime_error("no gift " + id);
    }
    // The reference is to the boost that the store updates, which lets a test set its timer
    // directly and then step it with Pass.
    ProfileBoost& Boost(BoostType type) {
        ProfileBoost* boost = nullptr;
        EXPECT_TRUE(store->TryBoost(type, boost));
        return *boost;
    }
    // The identifier must name a bundle offer: the cast gives null for an offer of another kind.
    ProfileStoreOfferBundle& Bundle(const std::string& id) {
        ProfileStoreOffer* offer = nullptr;
        EXPECT_TRUE(store->TryOffer(id, offer));
        return *dynamic_cast<ProfileStoreOfferBundle*>(offer);
    }
    // Runs a purchase by product identifier and returns what the callback reported. The defaults
    // describe a new, unique purchase that is not a restore.
    bool Process(const std::string& id, bool unique = true, bool restore = false) {
        bool answer = false, answered = false;
        store->ProcessPurchase(id, true, unique, restore, [&](bool ok) {
            answered = true;
            answer = ok;
        });
        // The callback writes to locals of this method, so it has to run before ProcessPurchase
        // returns. This check also tells a real false from an answer that did not come.
        EXPECT_TRUE(answered) << id;
        return answer;
    }
    // Gives the store the elapsed span in one step, so a test can cross a long cooldown without
    // waiting for it.
    void Pass(TimeSpan delta) { store->Update(&root, TimeSpan::zero(), delta, false); }
    // Adds a closed vehicle that opens on owning the named bundle. The name is plain text, so a
    // test can also pass one that matches no bundle type. The returned pointer relies on the
    // garage holding the vehicle, since the local shared pointer ends with this method.
    ProfileGarageVehicle* Vehicle(VehicleType type, const std::string& bundle) {
        GarageSettings::Vehicle row;
        row.type = type;
        row.conditionType = AccessCondition::Bundle;
        row.conditionValue = bundle;
        auto vehicle = ProfileGarageVehicle::New(row, false, false);
        garage->AppendItems(std::vector<std::shared_ptr<ProfileGarageVehicle>>{vehicle});
        return vehicle.get();
    }
};

}  // namespace

TEST_F(ProfileStoreTest, SectionBuildsItsItemsInSettingsOrder) {
    ASSERT_EQ(store->Gifts().size(), 2u);
    EXPECT_EQ(store->Conversions().size(), 1u);
    EXPECT_EQ(store->Proposals().size(), 1u);
    std::vector<std::string> offers;
    for (const auto& offer : store->Offers()) offers.push_back(offer->Identifier());
    // Offers run coins first, then tickets, then bundles. With the first ticket offer at index 2,
    // two coin offers come before it, and the bundles start at index 3.
    EXPECT_EQ(offers.front(), "tv_coins_small");
    EXPECT_EQ(offers[2], "tv_tickets_small");
    EXPECT_EQ(offers[3], "tv_speed_up_pack");
    EXPECT_EQ(store->Boosts().size(), 2u);
    std::vector<std::string> catalog;
    const auto shop = store->StoreCatalog();
    for (const auto& item : shop->Items()) catalog.push_back(item->ProductIdentifier());
    // The catalog handed to the external shop has to list the same products as the offers, one for
    // one and in the same order.
    EXPECT_EQ(catalog, offers);
    EXPECT_EQ(ProfileStore::GetStarterBundleType(), BundleType::Starter);
}

TEST_F(ProfileStoreTest, GiftPaysItsStepsAndWaitsTheNextCooldown) {
    ProfileStoreGift& gift = Gift("steps");
    int32_t reached = 0;
    // The event belongs to the class and not to one gift, so the handler must be removed before
    // the test ends; it holds a reference to the local counter.
    const auto handle = ProfileStoreGift::OnReach.Add([&](ProfileStoreGift*) { ++reached; });
    struct Step {
        int32_t pays;
        int64_t wait;
    };
    // 1 pays and waits step 2's 300 s; 2 pays and waits 900 s; 3 pays and waits step 1's 60 s.
    for (const Step step : {Step{10, 300}, Step{20, 900}, Step{30, 60}, Step{10, 300}}) {
        ASSERT_TRUE(gift.IsReached());
        const int32_t before = Balance(MoneyType::Coins);
        gift.ProcessPurchase(true, true, nullptr);
        EXPECT_EQ(Balance(MoneyType::Coins) - before, step.pays);
        EXPECT_FALSE(gift.IsReached());
        EXPECT_EQ(gift.Timer().Interval(), seconds(step.wait));
        // Stops one second short, then goes four seconds past the end: for step 1 that is 299 and
        // then 304 of 300 seconds. The surplus is not taken off the next wait, as the following
        // round is still unready at 899 of 900.
        Pass(seconds(step.wait - 1));
        EXPECT_FALSE(gift.IsReached());
        Pass(seconds(5));
        EXPECT_TRUE(gift.IsReached());
    }
    // One event for each of the four cooldowns that ran out, although the store was updated twice
    // in each round.
    EXPECT_EQ(reached, 4);
    ProfileStoreGift::OnReach.Remove(handle);
    // Not ready, not unique or not complete: nothing.
    gift.ProcessPurchase(true, true, nullptr);
    // The claim just above used the ready step, so this one falls within the cooldown. The flag
    // starts as true so that false proves the callback ran.
    bool answer = true;
    gift.ProcessPurchase(true, true, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

TEST_F(ProfileStoreTest, SavedGiftStepsAndTimersAreClamped) {
    const TimeSpan huge = TimeSpan::max() - seconds(1);
    // The saved steps lie outside their tables: 7 for a gift with three steps, and the largest
    // 32-bit number, to which one cannot be added, for a gift with none. The boost is saved with
    // 10 seconds left of a span close to the maximum.
    Build(std::make_shared<DataStore>(
        DataList<DataStoreGift>{std::make_shared<DataStoreGift>("steps", 7, TimeTable::Zero),
                                std::make_shared<DataStoreGift>("empty", 2147483647, TimeTable::Zero)},
        DataList<DataBoost>{std::make_shared<DataBoost>("CarSpeed", TimeTable(TimeSpan::zero(), huge, huge - seconds(10)))}));
    ProfileStoreGift& gift = Gift("steps");
    // Step 7 falls back to the last step, 3. The claim then pays that step's 30 coins and wraps
    // round to step 1.
    EXPECT_EQ(gift.rewardNumber, 3);
    const int32_t before = Balance(MoneyType::Coins);
    gift.ProcessPurchase(true, true, nullptr);
    EXPECT_EQ(Balance(MoneyType::Coins) - before, 30);
    EXPECT_EQ(gift.rewardNumber, 1);
    // A timer near the longest span ends instead of overflowing.
    ASSERT_TRUE(Boost(BoostType::CarSpeed).IsActive());
    // Adding 3600 seconds to the saved elapsed time would go past TimeSpan::max(), so a plain sum
    // could not be used to decide that the boost has ended.
    Pass(seconds(3600));
    EXPECT_FALSE(Boost(BoostType::CarSpeed).IsActive());
    // The saved record carries the step after the wrap, so a reload continues from step 1 and not
    // from the clamped 3.
    EXPECT_EQ(store->ToData()->gifts.front()->reward, 1);
}

// A saved timer is outside input: a gift waits at most its saved step's cooldown, and a boost
// runs at most every authored grant of its type added up (here the 300 s proposal and the
// pack's 30 minutes).
TEST_F(ProfileStoreTest, SavedTimersWaitAndRunAtMostTheirAuthoredTimes) {
    const TimeSpan forever = std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24) * 10675199);
    Build(std::make_shared<DataStore>(
        DataList<DataStoreGift>{std::make_shared<DataStoreGift>("steps", 2, TimeTable(TimeSpan::zero(), forever, TimeSpan::zero()))},
        DataList<DataBoost>{std::make_shared<DataBoost>("CarSpeed", TimeTable(TimeSpan::zero(), forever, TimeSpan::zero()))}));
    ProfileStoreGift& gift = Gift("steps");
    ProfileBoost& boost = Boost(BoostType::CarSpeed);
    // The gift is saved at step 2, whose own cooldown is 300 seconds, so the endless wait is cut
    // to that. The boost is cut to 300 + 1800 = 2100 seconds.
    EXPECT_EQ(gift.Timer().Interval(), seconds(300));
    EXPECT_EQ(boost.Timer().Left(), seconds(300 + 30 * 60));
    // The same updates drive both timers. After 300 seconds the gift is ready and the boost has
    // 1800 left; 1799 more leave it one second, and the last second ends it.
    Pass(seconds(300));
    EXPECT_TRUE(gift.IsReached());
    Pass(seconds(30 * 60 - 1));
    EXPECT_TRUE(boost.IsActive());
    Pass(seconds(1));
    EXPECT_FALSE(boost.IsActive());
    // Times within the authored ones stay as saved.
    Build(std::make_shared<DataStore>(
        DataList<DataStoreGift>{std::make_shared<DataStoreGift>("steps", 2, TimeTable(TimeSpan::zero(), seconds(300), seconds(100)))},
        DataList<DataBoost>{std::make_shared<DataBoost>("CarSpeed", TimeTable(TimeSpan::zero(), seconds(2000), seconds(100)))}));
    // A wait of 300 seconds equals the limit and 2000 is below 2100, so both tables come back
    // whole, with their 100 elapsed seconds kept.
    EXPECT_EQ(Gift("steps").Timer(), TimeTable(TimeSpan::zero(), seconds(300), seconds(100)));
    EXPECT_EQ(Boost(BoostType::CarSpeed).Timer(), TimeTable(TimeSpan::zero(), seconds(2000), seconds(100)));
}

TEST_F(ProfileStoreTest, GiftTableWithoutStepsIsNeverReadyAndGrantsNothing) {
    ProfileStoreGift& empty = Gift("empty");
    EXPECT_FALSE(empty.IsReached());
    // Without steps the gift is neither ready nor waiting. Both answers matter, because the
    // store's summary of its gifts is built on these two states.
    EXPECT_FALSE(empty.IsWaiting());
    EXPECT_TRUE(empty.ProductValue().IsEmpty());
    Pass(seconds(100000));
    EXPECT_FALSE(empty.IsReached());
    const int32_t before = Balance(MoneyType::Coins);
    bool answer = true;
    empty.ProcessPurchase(true, true, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(Balance(MoneyType::Coins), before);
    // Once the only ready gift is claimed, nothing is available. The waiting gift the store then
    // reports is this one, since the empty gift does not count as waiting.
    Gift("steps").ProcessPurchase(true, true, nullptr);
    EXPECT_FALSE(store->HasAvailableGifts());
    EXPECT_TRUE(store->HasWaitingGifts());
}

TEST_F(ProfileStoreTest, ProposalGrantsItsFreeBoostsThenNeedsAnAdvertisement) {
    ProfileStoreProposal* proposal = nullptr;
    ASSERT_TRUE(store->TryProposal("boost_speed", proposal));
    ProfileStoreProposal* byType = nullptr;
    ASSERT_TRUE(store->TryProposal(BoostType::CarSpeed, byType));
    // Lookup by identifier and by boost type must lead to the same object, or the free boosts
    // could be counted on two of them.
    EXPECT_EQ(byType, proposal);
    EXPECT_EQ(proposal->FreeBoostsRemains(), 2);
    // The request goes through the GUI layer, as this is where the choice between a free boost and
    // an advertisement is tested.
    GUIProfileLayer& layer = *Vantor::SceneObject::Create("GUIProfileLayer")->AddComponent<GUIProfileLayer>();
    for (int i = 0; i < 2; ++i) {
        bool granted = false;
        EXPECT_TRUE(layer.InitiateStoreProposal(*proposal, [&](bool ok) { granted = ok; }));
        EXPECT_TRUE(granted);
        EXPECT_FALSE(proposal->IsAvailable());
        // A running boost is not proposed again.
        EXPECT_FALSE(layer.InitiateStoreProposal(*proposal, nullptr));
        // Ends the running boost so that the next round is refused or granted for its free count
        // alone.
        Boost(BoostType::CarSpeed).Deactivate();
    }
    // The third needs a rewarded advertisement, and there is none.
    EXPECT_FALSE(layer.InitiateStoreProposal(*proposal, nullptr));
    EXPECT_FALSE(Boost(BoostType::CarSpeed).IsActive());
    EXPECT_FALSE(proposal->UseFreeBoost());
    EXPECT_EQ(proposal->FreeBoostsRemains(), 0);
    // The count is kept in the statistics section under the proposal's identifier. The refused
    // third attempt and the failed UseFreeBoost leave it at 2.
    EXPECT_EQ(statistics->ProposalFreeBoosts("boost_speed"), 2);
}

TEST_F(ProfileStoreTest, SpeedProposalTakesTheRemoteDurationWhenSet) {
    ProfileStoreProposal* proposal = nullptr;
    ASSERT_TRUE(store->TryProposal("boost_speed", proposal));
    proposal->ProcessPurchase(true, true, nullptr);
    EXPECT_EQ(Boost(BoostType::CarSpeed).Timer().Interval(), seconds(300));
    // Without this the second grant would extend the first, giving about 900 seconds instead of a
    // plain 600.
    Boost(BoostType::CarSpeed).Deactivate();
    auto* migrate = GameTests::GameScene::Asset<MigrateSetting>();
    ASSERT_NE(migrate, nullptr);
    // The proposal was built before this import and is not rebuilt, so its duration has to be read
    // from the setting at the time of use.
    migrate->ImportBundle(Texts("speed_boost_config", R"({"duration":600})"));
    EXPECT_EQ(proposal->BoostTime(), 600);
    proposal->ProcessPurchase(true, true, nullptr);
    EXPECT_EQ(Boost(BoostType::CarSpeed).Timer().Interval(), seconds(600));
}

TEST_F(ProfileStoreTest, BoostsRunDownAndExtend) {
    ProfileBoost& boost = Boost(BoostType::CarSpeed);
    std::vector<std::string> order;
    const auto a = ProfileBoost::OnActivate.Add([&](ProfileBoost*) { order.push_back("activate"); });
    const auto u = ProfileBoost::OnUpdate.Add([&](ProfileBoost*) { order.push_back("update"); });
    const auto d = ProfileBoost::OnDeactivate.Add([&](ProfileBoost*) { order.push_back("deactivate"); });

    // An empty span neither starts the boost nor raises an event.
    boost.Append(seconds(0));
    EXPECT_TRUE(order.empty());
    boost.Append(seconds(300));
    EXPECT_EQ(order, std::vector<std::string>{"activate"});
    EXPECT_EQ(boost.Timer().Left(), seconds(300));

    // Of 400 seconds 100 have passed, so 300 are left. Appending 300 gives a fresh table of 600
    // with no elapsed time, and the running boost reports an update instead of a second
    // activation.
    boost.timer = TimeTable(TimeSpan::zero(), seconds(400), seconds(100));
    order.clear();
    boost.Append(seconds(300));
    EXPECT_EQ(order, std::vector<std::string>{"update"});
    EXPECT_EQ(boost.Timer(), TimeTable(TimeSpan::zero(), seconds(600), TimeSpan::zero()));

    // Thirty seconds are left and fifty pass. Listeners get the update before the deactivation,
    // and the timer is cleared to zero instead of keeping the twenty seconds of overshoot.
    boost.timer = TimeTable(TimeSpan::zero(), seconds(100), seconds(70));
    order.clear();
    Pass(seconds(50));
    EXPECT_EQ(order, (std::vector<std::string>{"update", "deactivate"}));
    EXPECT_EQ(boost.Timer(), TimeTable::Zero);
    EXPECT_FALSE(boost.IsActive());

    // Beyond the longest span a running boost keeps what it had.
    boost.Append(TimeSpan::max() - seconds(1));
    order.clear();
    // The remaining time is one second below the maximum, so ten more would not fit. The request
    // is dropped whole, without an event, instead of being cut to the maximum.
    boost.Append(seconds(10));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(boost.Timer().Left(), TimeSpan::max() - seconds(1));

    EXPECT_EQ(store->ToData()->boosts.front()->type, "CarSpeed");
    // These events are shared by all boosts and the handlers refer to the local list, so they must
    // be gone before it is.
    ProfileBoost::OnActivate.Remove(a);
    ProfileBoost::OnUpdate.Remove(u);
    ProfileBoost::OnDeactivate.Remove(d);
}

// Follows one coin offer through a purchase, a restore and a repeated receipt, with the running
// balance and the number of failure events checked after each step.
TEST_F(ProfileStoreTest, OffersGrantOnlyUniquePurchasesThatPaySomething) {
    int32_t added = 0, failed = 0;
    const auto addHandle = ProfileBank::OnAdd.Add([&](ProfileBank*, CostValue, std::string source) {
        ++added;
        EXPECT_EQ(source, "shop_purchase");
    });
    const auto failHandle = AbstractStoreItem::OnFailure.Add([&](AbstractStoreItem*) { ++failed; });
    const int32_t coins = Balance(MoneyType::Coins);

    EXPECT_TRUE(Process("tv_coins_small"));
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 100);
    EXPECT_EQ(added, 1);
    // A restore credits without the bank's analytics; a repeated receipt grants nothing.
    EXPECT_TRUE(Process("tv_coins_small", true, true));
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 200);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(Process("tv_coins_small", false, true));
    // A refused receipt is reported twice over: false to the caller and one failure event to the
    // listeners.
    EXPECT_EQ(failed, 1);
    // A paid offer whose grant is empty fails.
    EXPECT_FALSE(Process("tv_coins_broken"));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 200);
    // No offer carries the identifier: false at once, nothing raised.
    EXPECT_FALSE(Process("tv_unknown"));
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(Process("tv_tickets_small"));
    EXPECT_EQ(Balance(MoneyType::Tickets), 5);
    // Without an external store an offer is not available and answers false at once.
    ProfileStoreOffer* offer = nullptr;
    ASSERT_TRUE(store->TryOffer("tv_coins_small", offer));
    EXPECT_FALSE(offer->IsAvailable());
    // Starts as true, so the false below shows that the callback was called and not just skipped.
    bool answer = true;
    offer->InitiatePurchase([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    ProfileBank::OnAdd.Remove(addHandle);
    AbstractStoreItem::OnFailure.Remove(failHandle);
}

TEST_F(ProfileStoreTest, ConversionRewardsItsProduct) {
    ProfileStoreConversion* conversion = nullptr;
    ASSERT_TRUE(store->TryConversion("tickets_to_coins", conversion));
    EXPECT_EQ(conversion->Cost().Values().front().Precision(), 5);
    const int32_t coins = Balance(MoneyType::Coins);
    // A new bank holds no tickets, yet the product is paid: this step grants the 500 coins without
    // needing the 5-ticket cost to be there.
    conversion->ProcessPurchase(true, true, nullptr);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 500);
}

// What the pack grants depends on what the player already owns: a day without advertisements the
// first time, a speed boost once the no-ads bundle has been bought.
TEST_F(ProfileStoreTest, PackGrantsAdFreeTimeOnceThenItsSpeedBoost) {
    auto& pack = Bundle("tv_speed_up_pack");
    EXPECT_TRUE(Process("tv_speed_up_pack"));
    EXPECT_EQ(Boost(BoostType::NoAds).Timer().Left(), seconds(86400));
    EXPECT_FALSE(Boost(BoostType::CarSpeed).IsActive());
    EXPECT_EQ(Grants(), (std::vector<std::string>{"fixed 86400 tv_speed_up_pack"}));
    EXPECT_FALSE(pack.IsActive());

    // After the no-ads bundle (which pays no money yet succeeds) the pack gives its 30 minutes.
    EXPECT_TRUE(Process("tv_no_ads_offer"));
    // A permanent grant is reported as "lifetime" with a duration of 0, so the number must be read
    // together with the type before it.
    EXPECT_EQ(Grants(), (std::vector<std::string>{"fixed 86400 tv_speed_up_pack", "lifetime 0 tv_no_ads_offer"}));
    // Ends the day granted earlier; otherwise the check that the second purchase starts no ad-free
    // time could not tell the old boost from a new one.
    Boost(BoostType::NoAds).Deactivate();
    EXPECT_TRUE(Process("tv_speed_up_pack"));
    EXPECT_FALSE(Boost(BoostType::NoAds).IsActive());
    EXPECT_EQ(Boost(BoostType::CarSpeed).Timer().Left(), std::chrono::minutes(30));
    // The speed boost adds no ad-free event, so the count stays at the two from before.
    EXPECT_EQ(Grants().size(), 2u);
}

TEST_F(ProfileStoreTest, BundleProductValueSumsItsCurrencies) {
    const CostValue value = Bundle("tv_tickets_pack").ProductValue();
    int32_t tickets = 0;
    for (const auto& money : value.Values())
        if (money.Type<MoneyType>() == MoneyType::Tickets) tickets += money.Precision();
    EXPECT_EQ(tickets, 600);
    EXPECT_EQ(value.Moneys(), 1);
    EXPECT_TRUE(Process("tv_tickets_pack"));
    EXPECT_TRUE(Process("tv_tickets_pack"));
    EXPECT_EQ(Balance(MoneyType::Tickets), 1200);
    // Buying the pack twice pays 600 tickets each time. The purchase mark is set, but for this
    // bundle it does not end the sale.
    EXPECT_TRUE(Bundle("tv_tickets_pack").IsActive());
    EXPECT_TRUE(statistics->BundlePurchased(BundleType::LoseScreenOffer));
}

TEST_F(ProfileStoreTest, TwinsShareTheirMarkAndOpenTheirVehicles) {
    ProfileGarageVehicle* starter = Vehicle(VehicleType::RaceCar, "Starter");
    ProfileGarageVehicle* discounted = Vehicle(VehicleType::JeepCar, "StarterDiscounted");
    ProfileGarageVehicle* luxury = Vehicle(VehicleType::KamaroCar, "Luxury");
    ProfileGarageVehicle* luxuryDiscounted = Vehicle(VehicleType::FiatCar, "LuxuryDiscounted");
    // "Gold" is not the name of a bundle type, so no purchase here may open this vehicle.
    ProfileGarageVehicle* nonsense = Vehicle(VehicleType::Lego, "Gold");

    EXPECT_TRUE(Process("tv_starter_offer_discounted"));
    // Buying either twin takes both off sale, so the player cannot pay for the same bundle at two
    // prices.
    EXPECT_FALSE(Bundle("tv_starter_offer").IsActive());
    EXPECT_FALSE(Bundle("tv_starter_offer_discounted").IsActive());
    EXPECT_TRUE(starter->IsOpen());
    EXPECT_TRUE(discounted->IsOpen());

    EXPECT_TRUE(Process("tv_luxury_offer"));
    EXPECT_TRUE(luxury->IsOpen());
    // Opening is not symmetric: the discounted starter purchase above opened the vehicles of both
    // names, while the full-price luxury purchase leaves the discounted one closed.
    EXPECT_FALSE(luxuryDiscounted->IsOpen());
    EXPECT_FALSE(nonsense->IsOpen());
    EXPECT_FALSE(Bundle("tv_luxury_offer_discounted").IsActive());
}

TEST_F(ProfileStoreTest, RestoredVipPaysNothingButMarksAndOpens) {
    ProfileGarageVehicle* vip = Vehicle(VehicleType::InappRoys, "VIP");
    const int32_t coins = Balance(MoneyType::Coins);
    // The receipt is not unique, which makes a coin offer fail, but restoring this bundle still
    // succeeds. It returns the mark and the vehicle and pays no coins again.
    EXPECT_TRUE(Process("tv_vip", false, true));
    EXPECT_EQ(Balance(MoneyType::Coins), coins);
    EXPECT_TRUE(statistics->BundlePurchased(BundleType::VIP));
    EXPECT_TRUE(vip->IsOpen());
    EXPECT_TRUE(Grants().empty());
    EXPECT_FALSE(Bundle("tv_vip").IsActive());
    // Owning this bundle also takes the no-ads offer off sale, although no ad-free grant was
    // reported.
    EXPECT_FALSE(Bundle("tv_no_ads_offer").IsActive());
    // The developer withdrawal puts it back on sale.
    Bundle("tv_vip").DebugProcessPurchaseReward(false);
    EXPECT_TRUE(Bundle("tv_vip").IsActive());
}

// The relation runs one way: the VIP bundle replaces the no-ads offer, but the no-ads offer does
// not replace VIP.
TEST_F(ProfileStoreTest, NoAdsLeavesVipOnSale) {
    EXPECT_TRUE(Process("tv_no_ads_offer"));
    EXPECT_TRUE(Bundle("tv_vip").IsActive());
    EXPECT_FALSE(Bundle("tv_no_ads_offer").IsActive());
}

TEST(StoreSettingsTest, SwitchesDecideWhichBundlesAreOnSale) {
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/store/Resources"};
    auto* asset = GameTests::GameScene::Asset<StoreSettings>();
    ASSERT_NE(asset, nullptr);
    // Each case gives a remote config with the bundle types it must switch on and off. Types in
    // neither list are not checked.
    struct Case {
        const char* config;
        std::vector<BundleType> on;
        std::vector<BundleType> off;
    };
    // In the first case Luxury and SpeedUpPack are off though the config does not name them. In
    // the third, Premium follows the luxury switches, and None counts as enabled.
    const Case cases[] = {
        {R"({"starterPackDiscount":false})", {BundleType::Starter, BundleType::VIP, BundleType::NoAds},
         {BundleType::StarterDiscounted, BundleType::Luxury, BundleType::SpeedUpPack}},
        {R"({"starterPackDiscount":true})", {BundleType::StarterDiscounted}, {BundleType::Starter}},
        {R"({"luxuryCarsEnabled":true,"luxuryCarsDiscount":false,"speedUpPack":true})",
         {BundleType::Luxury, BundleType::Premium, BundleType::SpeedUpPack, BundleType::None},
         {BundleType::LuxuryDiscounted, BundleType::PremiumDiscounted}},
    };
    for (const auto& c : cases) {
        asset->ImportBundle(Texts("store_config", c.config));
        // The config text and type name go into the message because all cases share this line.
        for (BundleType type : c.on) EXPECT_TRUE(StoreSettings::IsBundleTypeEnabled(type)) << c.config << EnumUtils::Name(type);
        for (BundleType type : c.off) EXPECT_FALSE(StoreSettings::IsBundleTypeEnabled(type)) << c.config << EnumUtils::Name(type);
    }
    // The same import method takes different settings depending on the entry's key. A bundle
    // without a value in this table gets 0 seconds.
    asset->ImportBundle(Texts("store_noads_boost_config", R"({"SpeedUpPack":7200})"));
    EXPECT_EQ(StoreSettings::GetNoAdsBoostTime(BundleType::SpeedUpPack), 7200);
    EXPECT_EQ(StoreSettings::GetNoAdsBoostTime(BundleType::Starter), 0);
}

TEST(StoreSettingsTest, RowsParseOnlyWhenEveryColumnDoes) {
    StoreSettings::StoreGift gift;
    EXPECT_TRUE(gift.TryParse({{"1", "Coins", "10", "60"}, {"2", "Hints", "1", "300.5"}}, "daily"));
    EXPECT_EQ(gift.identifier, "daily");
    // Step 9 is past the table, so the last step answers, the one that pays 1 hint. This is the
    // same fallback that saved gift steps rely on.
    EXPECT_EQ(gift.FindStoreGift(9).value, 1);
    EXPECT_EQ(gift.RangeStoreGifts(), std::make_pair(1, 2));
    // A gift needs an identifier as well as readable rows: good rows are refused under an empty
    // one, and so is a currency name that is not known.
    EXPECT_FALSE(StoreSettings::StoreGift().TryParse({{"1", "Coins", "10", "60"}}, ""));
    EXPECT_FALSE(StoreSettings::StoreGift().TryParse({{"1", "Gems", "10", "60"}}, "daily"));
    StoreSettings::StoreOfferBundle bundle;
    EXPECT_TRUE(bundle.TryParse({"tv_vip", "g", "a", "NonConsumable", "9.99", "USD", "Coins", "100", "VIP", "1", "2", "3", "30"}, "", 0));
    EXPECT_EQ(bundle.bundleType, BundleType::VIP);
    EXPECT_EQ(bundle.productIdGoogle, "g");
    EXPECT_EQ(bundle.speedBoostTimeMin, 30);
    // This row differs from the accepted one in the bundle type alone, so it shows that one
    // unknown name rejects the whole row.
    EXPECT_FALSE(StoreSettings::StoreOfferBundle().TryParse({"tv_vip", "g", "a", "NonConsumable", "9.99", "USD", "Coins", "100", "Gold", "1", "2", "3", "30"}, "", 0));
    StoreSettings::StoreProposal proposal;
    EXPECT_TRUE(proposal.TryParse({"boost_speed", "CarSpeed", "300", "true", "2"}, "", 0));
    EXPECT_FALSE(StoreSettings::StoreProposal().TryParse({"boost_speed", "Speed", "300", "true", "2"}, "", 0));
}

TEST(StoreSettingsTest, SheetFillsEveryTab) {
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/store/Resources"};
    auto* asset = GameTests::GameScene::Asset<StoreSettings>();
    ASSERT_NE(asset, nullptr);
    // In the GIFTS tab a line with a single name starts a gift and the rows below it are its
    // steps, until GIFTS appears again. The other tabs run to the next tab name, and the second
    // STORE closes the sheet.
    const char* text =
        "STORE\nGIFTS\ndaily\n1,Coins,10,60\n2,Coins,20,300\nweekly\n1,Tickets,1,0\nGIFTS\n"
        "CONVERSIONS\nc1,Tickets,5,Coins,500\nBOOST-SETUP\nCarSpeed,2\nNoAds,1\n"
        "BOOST-PROPOSALS\np1,CarSpeed,120,false,1\n"
        "OFFERS-COINS\ntv_coins_small,g,a,Consumable,0.99,USD,Coins,100\n"
        "OFFERS-TICKETS\ntv_tickets_small,g,a,Consumable,0.99,USD,Tickets,5\n"
        "OFFERS-BUNDLES\ntv_vip,g,a,NonConsumable,9.99,USD,Coins,100,VIP,1,2,3,30\nSTORE\n";
    asset->ImportSheet(*Quorvik::Engine::SheetTable::New(
        "TestSheet", 11, std::nullopt,
        TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus)));
    ASSERT_EQ(StoreSettings::FreeGifts().size(), 2u);
    EXPECT_EQ(StoreSettings::FreeGifts()[0].identifier, "daily");
    // The two rows under "daily" stay with it and the row under "weekly" starts the next gift, so
    // steps do not leak between gifts.
    EXPECT_EQ(StoreSettings::FreeGifts()[0].rewards.size(), 2u);
    EXPECT_EQ(StoreSettings::FreeGifts()[1].rewards[0].type, MoneyType::Tickets);
    ASSERT_EQ(StoreSettings::Conversions().size(), 1u);
    EXPECT_EQ(StoreSettings::Conversions()[0].productValue, 500);
    ASSERT_EQ(StoreSettings::SetupBoosts().size(), 2u);
    EXPECT_EQ(StoreSettings::SetupBoosts()[0].value, 2.0f);
    ASSERT_EQ(StoreSettings::Proposals().size(), 1u);
    EXPECT_EQ(StoreSettings::Proposals()[0].boostTime, 120);
    ASSERT_EQ(StoreSettings::OffersCoins().size(), 1u);
    ASSERT_EQ(StoreSettings::OffersTickets().size(), 1u);
    // The amount is returned as text, as it stood in the cell.
    EXPECT_EQ(StoreSettings::OffersTickets()[0].ItemValue(), "5");
    ASSERT_EQ(StoreSettings::OfferBundles().size(), 1u);
    EXPECT_EQ(StoreSettings::OfferBundles()[0].bundleType, BundleType::VIP);
}
