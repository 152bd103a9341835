/*
 * Offers a timed boost and counts its free uses. UseFreeBoost only spends a use in the statistics,
 * while ProcessPurchaseReward is what extends the boost, so the two are separate steps for the
 * caller. The boost itself is found through the store that holds the proposal.
 */
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"

#include <chrono>

#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"

std::vector<std::shared_ptr<ProfileStoreProposal>> ProfileStoreProposal::New(
    const std::vector<StoreSettings::StoreProposal>& rows) {
    std::vector<std::shared_ptr<ProfileStoreProposal>> list;
    for (const auto& row : rows) list.push_back(std::make_shared<ProfileStoreProposal>(row));
    return list;
}

// The identifier is copied before the row is moved. This relies on identifier being declared ahead
// of setup in the class.
ProfileStoreProposal::ProfileStoreProposal(StoreSettings::StoreProposal row)
    : identifier(row.identifier), setup(std::move(row)) {}

int32_t ProfileStoreProposal::BoostTime() const {
    if (setup.boostType == BoostType::CarSpeed) {
        const int32_t remote = MigrateSetting::SpeedBoostConfig().duration;
        // A remote duration of 0 or less counts as not set, and the row's own time is used.
        if (remote >= 1) return remote;
    }
    return setup.boostTime;
}

bool ProfileStoreProposal::TryBoost(ProfileBoost*& boost) const {
    boost = nullptr;
    auto* store = dynamic_cast<ProfileStore*>(segment);
    return store && store->TryBoost(setup.boostType, boost);
}

bool ProfileStoreProposal::IsAvailable() const {
    ProfileBoost* boost = nullptr;
    // A running boost makes its proposal unavailable until it ends.
    return TryBoost(boost) && !boost->IsActive();
}

int32_t ProfileStoreProposal::FreeBoostsRemains() const {
    auto* statistics = Section<ProfileStatistics>();
    if (!statistics) return setup.freeBoosts;
    // The subtraction is done in 64 bits so it cannot overflow. With 3 free boosts and 5 recorded
    // as used, the result -2 is reported as 0.
    const int64_t left = static_cast<int64_t>(setup.freeBoosts) - statistics->ProposalFreeBoosts(identifier);
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

bool ProfileStoreProposal::UseFreeBoost() {
    auto* statistics = Section<ProfileStatistics>();
    if (!statistics || FreeBoostsRemains() <= 0) return false;
    const int32_t used = statistics->ProposalFreeBoosts(identifier);
    if (used >= setup.freeBoosts) return false;
    statistics->ProposalFreeBoosts(identifier, used + 1);
    return true;
}

bool ProfileStoreProposal::ProcessPurchaseReward(bool complete, bool unique, CostValue& value) {
    ProfileBoost* boost = nullptr;
    // A repeated receipt must not extend the boost a second time.
    if (!complete || !unique || !TryBoost(boost)) return false;
    boost->Append(std::chrono::seconds(BoostTime()));
    value = CostValue::None;
    return true;
}
