/*
 * Declares a shop item that keeps its own copy of a settings row and derives cost and product from
 * it on request.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"

// A conversion of one currency into another; the flow controller takes the cost first.
class ProfileStoreConversion : public AbstractStoreItem {
public:
    static std::vector<std::shared_ptr<ProfileStoreConversion>> New(const std::vector<StoreSettings::StoreConversion>& rows);
    explicit ProfileStoreConversion(StoreSettings::StoreConversion setup);

    const std::string& Identifier() const { return identifier; }
    CostValue Cost() const { return setup.Cost(); }
    CostValue ProductValue() const override { return setup.Product(); }
    // Keeps no record of a payout, so a repeated call with both flags set pays again.
    bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) override;

    // Must stay declared before setup: the constructor copies it from the row that setup then
    // takes over.
    std::string identifier;
    StoreSettings::StoreConversion setup;
};
