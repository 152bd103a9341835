/*
 * Builds keyframe curves and samples them. The factories and the key constructor all end in
 * SetKeys, which sorts by time, while AddKey inserts at the sorted position, so both routes keep
 * the order that the binary search in Evaluate relies on. Evaluate deals with the ends first and
 * then blends one segment from the two keys around the time.
 */
#include "Vantor/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below a division by zero.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stable, so keys sharing a time keep their given order; unlike AddKey, this path keeps
    // duplicates.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    // lower_bound stops at the first key not earlier than the new one, so a key with the same time
    // can only be here.
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key later than time closes the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), Earlier);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent) || span <= 0.0f) return k0.value;
    // Tangents are slopes per unit of time, hence the factor span in the sum. Linear(0, 0, 2, 4)
    // at time 1 has s = 0.5 and slope 2: 0 + 0.5 + 2 - 0.5 = 2.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace Vantor
