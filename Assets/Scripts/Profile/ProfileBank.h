#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

// The player's balances of the five bank currencies (coins, tickets, cups, hints, sirens). A
// price is taken only when it is covered whole; every reward is booked into the statistics'
// earned totals and the daily tasks. No balance goes below zero; amounts saturate at the 32-bit limit.
class ProfileBank : public Quorvik::Engine::ProfileSegment, public Quorvik::Engine::IProfileBank {
public:
    using CostValue = Quorvik::Engine::CostValue;
    using MoneyValue = Quorvik::Engine::MoneyValue;
    using CurrencyRef = Quorvik::Engine::CurrencyValue::Ref;

    static inline Vantor::Event<ProfileBank*, CostValue, std::string> OnAdd;
    static inline Vantor::Event<ProfileBank*, CostValue, std::string> OnBuy;

    // From the saved record, or a new bank with the progress settings' start balances.
    static std::shared_ptr<ProfileBank> New(Quorvik::Engine::StackLog& stackLog, const std::shared_ptr<DataBank>& data);
    std::shared_ptr<DataBank> ToData() const;

    // One entry for every registered currency: the bank's balance, zero for the others.
    std::vector<MoneyValue> Value() const override;
    CostValue ValueCost() const { return CostValue::Zero(valuesMoney); }
    MoneyValue Get(const CurrencyRef& currency) const override;
    // A currency the bank does not keep is ignored.
    void Set(const CurrencyRef& currency, const MoneyValue& value) override;

    bool EnoughBuy(const CostValue& cost) const;
    bool Buy(const CostValue& cost, const std::string& source);
    void Reward(const CostValue& cost, const std::string& source, bool analytics);

    std::vector<MoneyValue> valuesMoney;
};

// Tests on a price or reward.
class CostValueExtension {
public:
    template <typename Predicate>
    static bool CheckMoneyValuesType(const Quorvik::Engine::CostValue& cost, Predicate predicate) {
        for (const auto& money : cost.Values()) {
            if (!money.IsEmpty() && predicate(money.Type<MoneyType>())) return true;
        }
        return false;
    }
    static bool IsAdsValue(const Quorvik::Engine::CostValue& cost);
    static bool IsBankValue(const Quorvik::Engine::CostValue& cost);
    static bool IsVehicleValue(const Quorvik::Engine::CostValue& cost);
};
