#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

// The role a unit plays within its kind; there is no value 0.
enum class AdChannel : int32_t { Main = 1, Reserve = 2, Postbid = 3, SecondInter = 4 };

}  // namespace QX::Ads

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::AdChannel> {
    using E = QX::Ads::AdChannel;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Main, "Main"}, {E::Reserve, "Reserve"}, {E::Postbid, "Postbid"}, {E::SecondInter, "SecondInter"}};
};
