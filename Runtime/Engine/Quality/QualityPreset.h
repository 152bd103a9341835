#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace Quorvik::Engine {

// One set of graphics settings.
struct QualityPreset {
    int32_t reduce = 0;        // resolution reduction in percent (0 = full screen resolution)
    int32_t framerate = 0;     // target frame rate; below 1 means synchronised to the display
    int32_t antialiasing = 0;  // anti-aliasing sample count, 0 to 4
    bool shadows = false;

    friend bool operator==(const QualityPreset&, const QualityPreset&) = default;
    // Whether any of the presets equals this one in all four fields; none: false.
    bool Equal(std::initializer_list<QualityPreset> presets) const {
        for (const QualityPreset& preset : presets)
            if (preset == *this) return true;
        return false;
    }
};

// The stored form: one member per field.
inline void to_json(nlohmann::json& j, const QualityPreset& preset) {
    j = nlohmann::json{{"reduce", preset.reduce},
                       {"framerate", preset.framerate},
                       {"antialiasing", preset.antialiasing},
                       {"shadows", preset.shadows}};
}
inline void from_json(const nlohmann::json& j, QualityPreset& preset) {
    j.at("reduce").get_to(preset.reduce);
    j.at("framerate").get_to(preset.framerate);
    j.at("antialiasing").get_to(preset.antialiasing);
    j.at("shadows").get_to(preset.shadows);
}

// The built-in presets.
struct QualityInfo {
    static constexpr QualityPreset PresetHigh{0, -1, 4, true};
    static constexpr QualityPreset PresetMedium{10, 60, 2, false};
    static constexpr QualityPreset PresetLow{20, 30, 0, false};
};

}  // namespace Quorvik::Engine
