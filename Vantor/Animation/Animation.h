#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// A legacy clip: local positions of the animated object keyed over `length` seconds.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    // (time in seconds, local position), in time order.
    std::vector<std::pair<float, Vector3>> positionKeys;

    // Linear between keys, held before the first and after the last.
    Vector3 Evaluate(float time) const;
};

// The playback state of the one clip.
struct AnimationState {
    float time = 0.0f;
    float speed = 1.0f;
    bool enabled = false;
    float length = 0.0f;

    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length; }
};

// The legacy animation component with a single clip: nothing moves unless it is sampled, so
// the owner drives the clip's time itself.
class Animation : public Cloneable<Animation, Behaviour> {
public:
    std::shared_ptr<AnimationClip> clip;

    AnimationState& state();
    bool isPlaying() const { return playing; }
    // Starts the clip from its beginning and applies that pose.
    void Play();
    void Stop();
    // Applies the pose of the state's time while the state is enabled.
    void Sample();

private:
    AnimationState clipState;
    bool playing = false;
};

}  // namespace Vantor
