#pragma once

#include <cstdint>
#include <string_view>

#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"

namespace Quorvik::Engine {

class MoneyValueExtension {
public:
    // An amount of the currency registered under that name.
    static MoneyValue ExtToMoney(std::string_view currency, int32_t value) { return MoneyValue::New(currency, value); }
    template <NamedEnum T>
    static MoneyValue ExtToMoney(T currency, int32_t value) {
        return MoneyValue::New(currency, value);
    }
    // A price with one entry when the currency is registered.
    static CostValue ExtToCostNew(const MoneyValue& value) { return CostValue::New({value}); }
    // An entry for every registered currency, this amount in its own.
    static CostValue ExtToCostZero(const MoneyValue& value) { return CostValue::Zero({value}); }
};

}  // namespace Quorvik::Engine
