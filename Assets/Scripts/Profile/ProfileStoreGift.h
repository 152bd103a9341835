#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Values/TimeTable.h"

// A free gift of the shop: it pays its current step after a rewarded advertisement, then waits
// the next step's cooldown. A table without steps is never ready and pays nothing.
class ProfileStoreGift : public AbstractStoreItem {
public:
    using TimeTable = Quorvik::Engine::TimeTable;

    static inline Vantor::Event<ProfileStoreGift*> OnUpdate;
    static inline Vantor::Event<ProfileStoreGift*> OnReach;
    // The badge group refreshed when a gift becomes ready and when it is claimed.
    static constexpr const char* BadgeGroup = "gift_store";

    static std::vector<std::shared_ptr<ProfileStoreGift>> New(const std::vector<StoreSettings::StoreGift>& settings,
                                                              const DataList<DataStoreGift>& data);
    ProfileStoreGift(StoreSettings::StoreGift setup, int32_t rewardNumber, TimeTable rewardTimer);

    const std::string& Identifier() const { return identifier; }
    TimeTable Timer() const { return rewardTimer; }
    bool IsReached() const;
    bool IsWaiting() const { return !setup.rewards.empty() && !rewardTimer.Reach(); }
    CostValue ProductValue() const override;
    bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) override;
    void Update(TimeSpan date, TimeSpan delta, bool offline);
    std::shared_ptr<DataStoreGift> ToData() const;

    std::string identifier;
    StoreSettings::StoreGift setup;
    int32_t rewardNumber = 0;
    TimeTable rewardTimer;
};
