/*
 * Makes one conversion item per settings row, in row order, and pays its product into the bank
 * when a purchase is both complete and unique.
 */
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"

#include "Assets/Scripts/Profile/ProfileBank.h"

std::vector<std::shared_ptr<ProfileStoreConversion>> ProfileStoreConversion::New(
    const std::vector<StoreSettings::StoreConversion>& rows) {
    std::vector<std::shared_ptr<ProfileStoreConversion>> list;
    for (const auto& row : rows) list.push_back(std::make_shared<ProfileStoreConversion>(row));
    return list;
}

ProfileStoreConversion::ProfileStoreConversion(StoreSettings::StoreConversion row)
    : identifier(row.identifier), setup(std::move(row)) {}

bool ProfileStoreConversion::ProcessPurchaseReward(bool complete, bool unique, CostValue& value) {
    auto* bank = Section<ProfileBank>();
    // Checked before anything is paid; on false, value stays as the caller passed it.
    if (!complete || !unique || !bank) return false;
    value = ProductValue();
    bank->Reward(value, "shop_conversion", true);
    return true;
}
