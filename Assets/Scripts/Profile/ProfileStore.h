#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/IProfileStore.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"

class ProfileBoost;
class ProfileStoreConversion;
class ProfileStoreGift;
class ProfileStoreOffer;
class ProfileStoreOfferBundle;
class ProfileStoreOfferCoins;
class ProfileStoreOfferTickets;
class ProfileStoreProposal;

// The shop's section: gifts, conversions, boost proposals, coin, ticket and bundle offers and the
// timed boosts, rebuilt from the store settings on every load. Only the gifts' progress and the
// boosts' timers are saved.
class ProfileStore : public Quorvik::Engine::ProfileSegment, public Quorvik::Engine::IProfileStore {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using Callback = Quorvik::Engine::IProfileStore::Callback;

    static std::shared_ptr<ProfileStore> New(Quorvik::Engine::StackLog& stackLog, const std::shared_ptr<DataStore>& data);
    std::shared_ptr<DataStore> ToData() const;

    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;
    std::shared_ptr<Quorvik::Engine::StoreCatalog> StoreCatalog() const override;
    void ProcessPurchase(const std::string& identifier, bool complete, bool unique, Callback callback) override;
    // An identifier no offer carries grants nothing and answers false at once.
    void ProcessPurchase(const std::string& identifier, bool complete, bool unique, bool restore, Callback callback);

    const std::vector<std::shared_ptr<ProfileStoreGift>>& Gifts() const;
    const std::vector<std::shared_ptr<ProfileStoreConversion>>& Conversions() const;
    const std::vector<std::shared_ptr<ProfileStoreProposal>>& Proposals() const;
    const std::vector<std::shared_ptr<ProfileStoreOfferCoins>>& OffersCoins() const;
    const std::vector<std::shared_ptr<ProfileStoreOfferTickets>>& OffersTickets() const;
    const std::vector<std::shared_ptr<ProfileStoreOfferBundle>>& OffersBundles() const;
    // The coin offers, then the ticket offers, then the bundles.
    const std::vector<std::shared_ptr<ProfileStoreOffer>>& Offers() const;
    const std::vector<std::shared_ptr<ProfileBoost>>& Boosts() const;

    bool TryOffer(const std::string& identifier, ProfileStoreOffer*& offer) const;
    bool TryConversion(const std::string& identifier, ProfileStoreConversion*& conversion) const;
    bool TryProposal(const std::string& identifier, ProfileStoreProposal*& proposal) const;
    bool TryProposal(BoostType type, ProfileStoreProposal*& proposal) const;
    bool TryBoost(BoostType type, ProfileBoost*& boost) const;
    bool HasAvailableGifts() const;
    bool HasWaitingGifts() const;
    static BundleType GetStarterBundleType();
};
