/*
 * Lays the children end to end on one time line and turns the overall value into a value for each
 * child. Time measures the slots that Lerp then reads.
 */
#include "Runtime/Engine/Curves/SequenceCurve.h"

#include <algorithm>

namespace Quorvik::Engine {

float SequenceCurve::Time(Direction direction) {
    if (cachedTime) return *cachedTime;
    cachedBeginTimes.clear();
    cachedEndTimes.clear();
    cachedDurationTimes.clear();
    float sum = 0.0f;
    for (const auto& child : curves) {
        const float duration = child ? child->Time(direction) : 0.0f;
        cachedBeginTimes.push_back(sum);
        cachedDurationTimes.push_back(duration);
        sum += duration;
        cachedEndTimes.push_back(sum);
    }
    cachedTime = sum;
    return sum;
}

void SequenceCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    AbstractCurve::Lerp(frame, target);
    // Must come before the slots are read, as the first call fills them.
    const float total = Time(frame.direction);
    const float at = frame.value.value * total;
    const std::size_t slots = std::min({curves.size(), cachedBeginTimes.size(), cachedEndTimes.size(),
                                        cachedDurationTimes.size()});
    for (std::size_t i = 0; i < slots; ++i) {
        if (!curves[i]) continue;
        const float begin = cachedBeginTimes[i];
        const float duration = cachedDurationTimes[i];
        // With durations 1 and 3, a value of 0.5 is time 2: the first child gets 1, the second (2
        // - 1) / 3. Children still to come are held at 0. A zero-length child gets 1 throughout,
        // which avoids dividing by zero.
        const float value = duration == 0.0f ? 1.0f : (std::clamp(at, begin, cachedEndTimes[i]) - begin) / duration;
        curves[i]->Lerp(Frame{frame.direction, frame.factor, PercentValue(value)}, target);
    }
}

}  // namespace Quorvik::Engine
