#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"

class ProfileBoost;

// A boost proposal: extends its boost, free for the first uses, then after a rewarded advertisement.
class ProfileStoreProposal : public AbstractStoreItem {
public:
    static std::vector<std::shared_ptr<ProfileStoreProposal>> New(const std::vector<StoreSettings::StoreProposal>& rows);
    explicit ProfileStoreProposal(StoreSettings::StoreProposal setup);

    const std::string& Identifier() const { return identifier; }
    BoostType Type() const { return setup.boostType; }
    // Seconds; for the speed boost the remote duration when it is set.
    int32_t BoostTime() const;
    bool CanSkip() const { return setup.canSkip; }
    bool IsAvailable() const;
    bool TryBoost(ProfileBoost*& boost) const;
    bool UseFreeBoost();
    int32_t FreeBoostsRemains() const;
    CostValue ProductValue() const override { return CostValue::None; }
    bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) override;

    std::string identifier;
    StoreSettings::StoreProposal setup;
};
