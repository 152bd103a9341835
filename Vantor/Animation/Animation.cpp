/*
 * Interpolates a clip's position keys and writes the result to the object's local position.
 */
#include "Vantor/Animation/Animation.h"

#include "Vantor/Core/Transform.h"

namespace Vantor {

Vector3 AnimationClip::Evaluate(float time) const {
    if (positionKeys.empty()) return {};
    if (time <= positionKeys.front().first) return positionKeys.front().second;
    for (size_t i = 1; i < positionKeys.size(); ++i) {
        const auto& [t1, p1] = positionKeys[i];
        if (time > t1) continue;
        const auto& [t0, p0] = positionKeys[i - 1];
        const float span = t1 - t0;
        // Keys at 1 and 3 seconds sampled at 1.5 give k = 0.25, a quarter of the way to the later
        // key.
        const float k = span > 0.0f ? (time - t0) / span : 1.0f;
        return {p0.x + (p1.x - p0.x) * k, p0.y + (p1.y - p0.y) * k, p0.z + (p1.z - p0.z) * k};
    }
    return positionKeys.back().second;
}

AnimationState& Animation::state() {
    // Refreshed on each access, so replacing or clearing the clip cannot leave an old length in
    // the state.
    clipState.length = clip ? clip->length : 0.0f;
    return clipState;
}

void Animation::Play() {
    AnimationState& current = state();
    current.time = 0.0f;
    // Must be set before Sample, which does nothing while the state is disabled.
    current.enabled = true;
    playing = clip != nullptr;
    Sample();
}

// Does not sample, so the object stays at its last applied position.
void Animation::Stop() {
    AnimationState& current = state();
    current.enabled = false;
    current.time = 0.0f;
    playing = false;
}

void Animation::Sample() {
    const AnimationState& current = state();
    if (!clip || !current.enabled) return;
    transform()->SetLocalPosition(clip->Evaluate(current.time));
}

}  // namespace Vantor
