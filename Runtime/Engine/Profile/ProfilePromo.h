#pragma once

#include "Runtime/Engine/Promo/PromoValue.h"

namespace Quorvik::Engine {

template <typename TData>
class ProfileUser;
template <>
class ProfileUser<void>;
class IProfilePromo;

// A promotion a profile received: the profile, what on it carries promotions, and the value.
struct ProfilePromo {
    ProfileUser<void>* source = nullptr;
    IProfilePromo* data = nullptr;
    PromoValue value;
};

}  // namespace Quorvik::Engine
