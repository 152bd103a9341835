/*
 * Defines the kinds of product a store item can be and pairs each with its name for the enum
 * helpers; a new kind needs an entry in both lists.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

enum class StoreProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

template <>
struct EnumNames<StoreProductType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<StoreProductType> Members[] = {{StoreProductType::Consumable, "Consumable"},
                                                               {StoreProductType::NonConsumable, "NonConsumable"},
                                                               {StoreProductType::Subscription, "Subscription"}};
};

}  // namespace Quorvik::Engine
