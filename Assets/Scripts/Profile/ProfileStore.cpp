/*
 * Assembles the shop from the store settings, lays saved gift and boost data over it, and finds
 * items by identifier or boost type. Items of different kinds go in through AppendItems and come
 * back as typed lists through Items, which the lookups, the per-frame update and the save all
 * read. A purchase is resolved to an offer, which then does the granting and answers the callback.
 * Nothing but gifts and boosts goes into the saved data, so a change to the settings reaches the
 * other items at the next load.
 */
#include "Assets/Scripts/Profile/ProfileStore.h"

#include <algorithm>
#include <chrono>

#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferTickets.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

using namespace Quorvik::Engine;

namespace {

// Each offer receives its own shared copy of the row, so it does not depend on how long the
// settings list lives.
template <typename T>
std::vector<std::shared_ptr<T>> MoneyOffers(const std::vector<StoreSettings::StoreOfferMoney>& rows) {
    std::vector<std::shared_ptr<T>> list;
    for (const auto& row : rows) list.push_back(std::make_shared<T>(std::make_shared<StoreSettings::StoreOfferMoney>(row)));
    return list;
}

// The first match wins when identifiers repeat, and null entries are skipped. A miss sets found to
// null, so a caller's old pointer does not survive. The pointer does not own the item and must not
// outlive the store's hold on it.
template <typename T, typename P>
bool Find(const std::vector<std::shared_ptr<T>>& list, P test, T*& found) {
    for (const auto& item : list) {
        if (item && test(*item)) {
            found = item.get();
            return true;
        }
    }
    found = nullptr;
    return false;
}

}  // namespace

std::shared_ptr<ProfileStore> ProfileStore::New(StackLog&, const std::shared_ptr<DataStore>& data) {
    // Empty lists stand in for a null record, so a first start runs through the same building code
    // as a load.
    static const DataList<DataStoreGift> noGifts;
    static const DataList<DataBoost> noBoosts;
    auto store = std::make_shared<ProfileStore>();
    store->AppendItems(ProfileStoreGift::New(StoreSettings::FreeGifts(), data ? data->gifts : noGifts));
    store->AppendItems(ProfileStoreConversion::New(StoreSettings::Conversions()));
    store->AppendItems(ProfileStoreProposal::New(StoreSettings::Proposals()));
    // Coins, tickets, bundles: this order is the one Offers() promises, and TryOffer returns the
    // first match in it.
    store->AppendItems(MoneyOffers<ProfileStoreOfferCoins>(StoreSettings::OffersCoins()));
    store->AppendItems(MoneyOffers<ProfileStoreOfferTickets>(StoreSettings::OffersTickets()));
    store->AppendItems(ProfileStoreOfferBundle::New(StoreSettings::OfferBundles()));
    // Adds up the time that one purchase of each matching proposal and bundle would give, as a
    // measure for the boosts built below. Negative settings count as 0 so they cannot shorten the
    // sum. NoAds proposals of 600 s and 1800 s with a single bundle of 86400 s give 88800 s.
    const auto longest = [](BoostType type) {
        TimeSpan sum{0};
        for (const auto& row : StoreSettings::Proposals())
            if (row.boostType == type) sum += std::chrono::seconds(std::max(ProfileStoreProposal(row).BoostTime(), 0));
        for (const auto& bundle : StoreSettings::OfferBundles()) {
            if (type == BoostType::NoAds) sum += std::chrono::seconds(std::max(StoreSettings::GetNoAdsBoostTime(bundle.bundleType), 0));
            // Bundles state this time in minutes, unlike the seconds above; the chrono types do
            // the conversion.
            if (type == BoostType::CarSpeed) sum += std::chrono::minutes(std::max(bundle.speedBoostTimeMin, 0));
        }
        return sum;
    };
    // The function captures nothing, so it stays valid even if it is kept after this call returns.
    store->AppendItems(ProfileBoost::New(StoreSettings::SetupBoosts(), data ? data->boosts : noBoosts, longest));
    return store;
}

// Written from the live items, and gifts are created per settings row, so saved progress of a gift
// whose row has gone is lost at the next save.
std::shared_ptr<DataStore> ProfileStore::ToData() const {
    DataList<DataStoreGift> gifts;
    for (const auto& gift : Gifts()) gifts.push_back(gift->ToData());
    DataList<DataBoost> boosts;
    for (const auto& boost : Boosts()) boosts.push_back(boost->ToData());
    return std::make_shared<DataStore>(std::move(gifts), std::move(boosts));
}

void ProfileStore::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    // A copy of the list is walked: gift updates raise events, and a listener that changes the
    // store would otherwise invalidate the iterators. The copied pointers also keep the items
    // alive. The boosts are copied after the gifts have run, so they reflect such changes.
    const auto gifts = Gifts();
    for (auto it = gifts.rbegin(); it != gifts.rend(); ++it) (*it)->Update(date, delta, offline);
    const auto boosts = Boosts();
    for (auto it = boosts.rbegin(); it != boosts.rend(); ++it) (*it)->Update(date, delta, offline);
}

std::shared_ptr<StoreCatalog> ProfileStore::StoreCatalog() const { return StoreSettings::Catalog(); }

void ProfileStore::ProcessPurchase(const std::string& identifier, bool complete, bool unique, Callback callback) {
    // Purchases that come through the engine interface count as new ones, not restored ones.
    ProcessPurchase(identifier, complete, unique, false, std::move(callback));
}

void ProfileStore::ProcessPurchase(const std::string& identifier, bool complete, bool unique, bool restore,
                                   Callback callback) {
    ProfileStoreOffer* offer = nullptr;
    // Only offers are searched, so the identifier of a gift, conversion or proposal ends here as
    // unknown. The callback may be empty and is otherwise called before this method returns.
    if (!TryOffer(identifier, offer)) {
        if (auto* log = Dev::Log()) log->Error("ProfileStore", "Purchase of an unknown product <" + identifier + ">");
        if (callback) callback(false);
        return;
    }
    // From here the offer owns the callback, which has been moved away and must not be used again.
    offer->ProcessPurchase(complete, unique, restore, std::move(callback));
}

// These accessors return references, not copies; a loop whose body may change the store should
// copy the list first, as Update does.
const std::vector<std::shared_ptr<ProfileStoreGift>>& ProfileStore::Gifts() const { return Items<ProfileStoreGift>(); }
const std::vector<std::shared_ptr<ProfileStoreConversion>>& ProfileStore::Conversions() const {
    return Items<ProfileStoreConversion>();
}
const std::vector<std::shared_ptr<ProfileStoreProposal>>& ProfileStore::Proposals() const {
    return Items<ProfileStoreProposal>();
}
const std::vector<std::shared_ptr<ProfileStoreOfferCoins>>& ProfileStore::OffersCoins() const {
    return Items<ProfileStoreOfferCoins>();
}
const std::vector<std::shared_ptr<ProfileStoreOfferTickets>>& ProfileStore::OffersTickets() const {
    return Items<ProfileStoreOfferTickets>();
}
const std::vector<std::shared_ptr<ProfileStoreOfferBundle>>& ProfileStore::OffersBundles() const {
    return Items<ProfileStoreOfferBundle>();
}
const std::vector<std::shared_ptr<ProfileStoreOffer>>& ProfileStore::Offers() const { return Items<ProfileStoreOffer>(); }
const std::vector<std::shared_ptr<ProfileBoost>>& ProfileStore::Boosts() const { return Items<ProfileBoost>(); }

bool ProfileStore::TryOffer(const std::string& identifier, ProfileStoreOffer*& offer) const {
    return Find(Offers(), [&](const ProfileStoreOffer& item) { return item.Identifier() == identifier; }, offer);
}
bool ProfileStore::TryConversion(const std::string& identifier, ProfileStoreConversion*& conversion) const {
    return Find(Conversions(), [&](const ProfileStoreConversion& item) { return item.Identifier() == identifier; },
                conversion);
}
bool ProfileStore::TryProposal(const std::string& identifier, ProfileStoreProposal*& proposal) const {
    return Find(Proposals(), [&](const ProfileStoreProposal& item) { return item.Identifier() == identifier; }, proposal);
}
// Matches by the boost the proposal resolves to, not by its settings row, so a proposal without a
// boost is passed over. If several share a type, the first in list order is returned.
bool ProfileStore::TryProposal(BoostType type, ProfileStoreProposal*& proposal) const {
    return Find(Proposals(),
                [&](const ProfileStoreProposal& item) {
                    ProfileBoost* boost = nullptr;
                    return item.TryBoost(boost) && boost->Type() == type;
                },
                proposal);
}
bool ProfileStore::TryBoost(BoostType type, ProfileBoost*& boost) const {
    return Find(Boosts(), [&](const ProfileBoost& item) { return item.Type() == type; }, boost);
}

// A gift without rewards does not count, since IsReached is false for it.
bool ProfileStore::HasAvailableGifts() const {
    for (const auto& gift : Gifts())
        if (gift->IsReached()) return true;
    return false;
}
bool ProfileStore::HasWaitingGifts() const {
    for (const auto& gift : Gifts())
        if (gift->IsWaiting()) return true;
    return false;
}

// Starter is the fallback and its own enabled state is not checked, so the result alone does not
// show that the bundle is on offer.
BundleType ProfileStore::GetStarterBundleType() {
    return StoreSettings::IsBundleTypeEnabled(BundleType::StarterDiscounted) ? BundleType::StarterDiscounted
                                                                             : BundleType::Starter;
}
