#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Math/Color.h"

namespace Vantor {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

// A colour gradient: colour keys and alpha keys over 0..1, each evaluated on its own and
// clamped to its end keys outside them. Blend interpolates linearly between neighbouring keys;
// Fixed takes the first key at or after the time. The default is opaque white throughout.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }
    // Keys are sorted by time; an empty list counts as white (or alpha 1).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace Vantor
