#pragma once

#include <cstdint>

#include <string_view>

#include "Runtime/Engine/Values/EnumUtils.h"

// The lobby map: New shows the scrolling map.
enum class BackgroundMapType : int32_t { Old = 0, New = 1 };

template <>
struct Quorvik::Engine::EnumNames<BackgroundMapType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<BackgroundMapType> Members[] = {{BackgroundMapType::Old, "Old"},
                                                                {BackgroundMapType::New, "New"}};
};

class BackgroundMapTypeExtension {
public:
    // "Old" or "New" in any letter case; otherwise Old and false.
    static bool ExtTryBackgroundMapType(std::string_view stringType, BackgroundMapType& mapType);
};
