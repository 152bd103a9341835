/*
 * Advances the two step sequences of a sound key, each call storing its result for the next until
 * ClearBehaviourData puts both back to zero.
 */
#include "Runtime/Engine/Audio/AudioAsset.h"

#include <algorithm>

#include "Runtime/Engine/Utils/RandomUtils.h"

namespace Quorvik::Engine {

const AudioAsset::FilterLinearBehaviour AudioAsset::DefaultLinearBehaviour{AbstractCurve::Direction::Forward, 0.1f};
const AudioAsset::FilterRandomBehaviour AudioAsset::DefaultRandomBehaviour{2};

PercentValue AudioAsset::LinearFactor() {
    // Direction affects the result, not the stored factor: from 0 with step 0.1 this stores 0.1
    // and returns 0.1, or 0.9 when backward.
    const float f = PercentValue::Repeat(linearLastFactor + linearBehaviour.step, 1.0f).ToFloat();
    linearLastFactor = f;
    return PercentValue(linearBehaviour.direction == AbstractCurve::Direction::Backward ? 1.0f - f : f);
}

PercentValue AudioAsset::RandomFactor() {
    // Fewer than one step draws as one.
    const int32_t steps = std::max(randomBehaviour.steps, 1);
    int32_t k = RandomUtils::Range(steps);
    // With one step a draw can only repeat 0, so the cap ends the loop.
    for (int32_t draws = 1; draws < 50 && k == randomLastStep; ++draws) k = RandomUtils::Range(steps);
    randomLastStep = k;
    return PercentValue((1.0f / static_cast<float>(steps)) * static_cast<float>(k));
}

void AudioAsset::ClearBehaviourData() {
    linearLastFactor = 0.0f;
    randomLastStep = 0;
}

}  // namespace Quorvik::Engine
