#pragma once

namespace Quorvik::Engine {

// The glide of a drag: the drag speed is smoothed while dragging and decays after release.
struct InertiaValue {
    static constexpr float DecelerationVelocity = 1.0f;
    static constexpr float ThresholdVelocity = 0.1f;

    float decelerationVelocity = 0.0f;  // fraction of speed kept per second, times 10 000
    float thresholdVelocity = 0.0f;     // below this speed the glide stops
    float velocity = 0.0f;
    bool isDrag = false;

    InertiaValue() = default;
    InertiaValue(float deceleration, float threshold) : decelerationVelocity(deceleration), thresholdVelocity(threshold) {}

    void Velocity(float speed) { velocity = speed; }
    float Velocity() const { return velocity; }
    bool IsDrag() const { return isDrag; }
    void IsDrag(bool drag) { isDrag = drag; }

    // A zero setting stands for "never": it is replaced, also in the field, by the largest float.
    float Deceleration();
    float Threshold();

    // One glide step: false while dragging (zero step) and on the frame the glide stops.
    bool Inertia(float deltaTime, float& deltaPosition);
    // While dragging, smooths the speed toward this frame's drag speed; deltaTime must be positive.
    void Move(float deltaTime, float deltaPosition);
};

}  // namespace Quorvik::Engine
