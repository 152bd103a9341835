#pragma once

#include <cstdint>
#include <initializer_list>

#include "Runtime/Engine/Json/JsonAttribute.h"

namespace Quorvik::Engine {

// One set of graphics settings.
struct QualityPreset {
    int32_t reduce = 0;        // resolution reduction in percent (0 = full screen resolution)
    int32_t framerate = 0;     // target frame rate; below 1 means synchronised to the display
    int32_t antialiasing = 0;  // anti-aliasing sample count, 0 to 4
    bool shadows = false;

    friend bool operator==(const QualityPreset&, const QualityPreset&) = default;
    // The stored form: one member per field.
    static void JsonFields(JsonAttribute::Table<QualityPreset>& table) {
        table.Json("reduce", &QualityPreset::reduce);
        table.Json("framerate", &QualityPreset::framerate);
        table.Json("antialiasing", &QualityPreset::antialiasing);
        table.Json("shadows", &QualityPreset::shadows);
    }
    // Whether any of the presets equals this one in all four fields; none: false.
    bool Equal(std::initializer_list<QualityPreset> presets) const {
        for (const QualityPreset& preset : presets)
            if (preset == *this) return true;
        return false;
    }
};

// The built-in presets.
struct QualityInfo {
    static constexpr QualityPreset PresetHigh{0, -1, 4, true};
    static constexpr QualityPreset PresetMedium{10, 60, 2, false};
    static constexpr QualityPreset PresetLow{20, 30, 0, false};
};

}  // namespace Quorvik::Engine
