/*
 * Blends two sound settings records section by section. The record Lerp hands t unchanged to one
 * overload per section, and each clamps it and mixes its own fields, so a single section can be
 * blended alone with the same result. The outcome is a new value and neither input changes.
 */
#include "Runtime/Engine/Audio/AudioData.h"

#include <algorithm>
#include <cmath>

namespace Quorvik::Engine {

// These defaults are constant-initialised, so initialisers in other files can copy them whatever
// the order.
const AudioData::Data AudioData::DefaultData{};
const AudioData::SourceData AudioData::DefaultSourceData{};
const AudioData::ChorusData AudioData::DefaultChorusData{};
const AudioData::DistortionData AudioData::DefaultDistortionData{};
const AudioData::EchoData AudioData::DefaultEchoData{};
const AudioData::HighpassData AudioData::DefaultHighpassData{};
const AudioData::LowpassData AudioData::DefaultLowpassData{};

namespace {
float Clamp(float t) { return std::clamp(t, 0.0f, 1.0f); }
// With a 0.2, b 1.0 and t 0.25 this gives 0.4.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

AudioData::Data AudioData::Lerp(const Data& left, const Data& right, float t) {
    return {Lerp(left.source, right.source, t),         Lerp(left.chorus, right.chorus, t),
            Lerp(left.distortion, right.distortion, t), Lerp(left.echo, right.echo, t),
            Lerp(left.highpass, right.highpass, t),     Lerp(left.lowpass, right.lowpass, t)};
}

AudioData::SourceData AudioData::Lerp(const SourceData& left, const SourceData& right, float t) {
    t = Clamp(t);
    // One inactive end makes the result inactive, and a receiver such as AudioObject then skips
    // the section and keeps the values it had. The 0 fills the priority slot by position, so the
    // order here must follow the struct's fields.
    return {left.active && right.active, 0, Mix(left.volume, right.volume, t), Mix(left.pitch, right.pitch, t)};
}

AudioData::ChorusData AudioData::Lerp(const ChorusData& left, const ChorusData& right, float t) {
    t = Clamp(t);
    return {left.active && right.active,
            0,
            Mix(left.dryMix, right.dryMix, t),
            Mix(left.wetMix1, right.wetMix1, t),
            Mix(left.wetMix2, right.wetMix2, t),
            Mix(left.wetMix3, right.wetMix3, t),
            Mix(left.delay, right.delay, t),
            Mix(left.rate, right.rate, t),
            Mix(left.depth, right.depth, t)};
}

AudioData::DistortionData AudioData::Lerp(const DistortionData& left, const DistortionData& right, float t) {
    t = Clamp(t);
    return {left.active && right.active, 0, Mix(left.distortionLevel, right.distortionLevel, t)};
}

AudioData::EchoData AudioData::Lerp(const EchoData& left, const EchoData& right, float t) {
    t = Clamp(t);
    // Mixed as float and rounded only at the end: 500 and 505 at 0.5 give 502.5, stored as 502.
    const float delay = Mix(static_cast<float>(left.delay), static_cast<float>(right.delay), t);
    return {left.active && right.active,
            0,
            static_cast<int32_t>(std::nearbyint(delay)),
            Mix(left.decayRatio, right.decayRatio, t),
            Mix(left.dryMix, right.dryMix, t),
            Mix(left.wetMix, right.wetMix, t)};
}

AudioData::HighpassData AudioData::Lerp(const HighpassData& left, const HighpassData& right, float t) {
    t = Clamp(t);
    return {left.active && right.active, 0, Mix(left.cutoffFrequency, right.cutoffFrequency, t),
            Mix(left.highpassResonance, right.highpassResonance, t)};
}

AudioData::LowpassData AudioData::Lerp(const LowpassData& left, const LowpassData& right, float t) {
    t = Clamp(t);
    return {left.active && right.active, 0, Mix(left.cutoffFrequency, right.cutoffFrequency, t),
            Mix(left.lowpassResonance, right.lowpassResonance, t)};
}

}  // namespace Quorvik::Engine
