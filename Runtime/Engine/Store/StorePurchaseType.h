/*
 * Marks how a store purchase came about with one of three exclusive values, and names them for the
 * shared enum helpers, not as combinable flags.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

enum class StorePurchaseType : int32_t { Default = 0, User = 1, Restore = 2 };

template <>
struct EnumNames<StorePurchaseType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<StorePurchaseType> Members[] = {
        {StorePurchaseType::Default, "Default"}, {StorePurchaseType::User, "User"}, {StorePurchaseType::Restore, "Restore"}};
};

}  // namespace Quorvik::Engine
