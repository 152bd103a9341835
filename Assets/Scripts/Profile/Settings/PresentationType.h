#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// How a feature is presented when it opens.
enum class PresentationType : int32_t { None = 0, Meet = 1, Info = 2 };

template <>
struct Quorvik::Engine::EnumNames<PresentationType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<PresentationType> Members[] = {
        {PresentationType::None, "None"}, {PresentationType::Meet, "Meet"}, {PresentationType::Info, "Info"}};
};
