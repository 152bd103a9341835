/*
 * Evaluates a gradient by running the same key search twice, once over the colour keys and once
 * over the alpha keys, and joining the results. Channel needs its keys sorted by time, which
 * SetKeys ensures for both lists.
 */
#include "Vantor/Math/Gradient.h"

#include <algorithm>

namespace Vantor {

namespace {

// One channel of keys: the keys' values, linearly blended or stepped.
template <class Key, class Value, class Read>
Value Channel(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    // Once exact hits have returned, a.time < time < b.time holds, so the division below cannot be
    // by zero.
    if (mode == GradientMode::Fixed || next->time == time) return read(*next);
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    const float t = (time - a.time) / (b.time - a.time);
    return read(a) + (read(b) - read(a)) * t;
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys with equal times stay in the order given.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Channel(colorKeys_, time, mode_, Color::white, [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried; only the alpha keys decide it.
    rgb.a = Channel(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return rgb;
}

}  // namespace Vantor
