#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/BoostType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Runtime/Engine/Values/StackLog.h"

// The store's gifts and timed boosts. Until it is built it keeps its record as read.
class ProfileStore : public ProfileRecordSection<DataStore> {
public:
    static std::shared_ptr<ProfileStore> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataStore>& data) {
        return Keep<ProfileStore>(data);
    }

    // The first boost of that type.
    bool TryBoost(BoostType boostType, ProfileBoost*& boost) const {
        boost = nullptr;
        for (const auto& item : Items<ProfileBoost>())
            if (item && item->Type() == boostType) return (boost = item.get()) != nullptr;
        return false;
    }
    // The first proposal whose boost exists and is of that type.
    bool TryProposal(BoostType boostType, ProfileStoreProposal*& proposal) const {
        proposal = nullptr;
        ProfileBoost* boost = nullptr;
        for (const auto& item : Items<ProfileStoreProposal>())
            if (item && item->TryBoost(boost) && boost->Type() == boostType) return (proposal = item.get()) != nullptr;
        return false;
    }
};

inline bool ProfileStoreProposal::TryBoost(ProfileBoost*& boost) const {
    boost = nullptr;
    ProfileStore* store = nullptr;
    return TrySegment(store) && store->TryBoost(boostType, boost);
}
