/*
 * Holds default tuning values in public fields, with getters that return them unchanged and check
 * no ranges.
 */
#pragma once

#include "Vantor/Math/AnimationCurve.h"

// The tuning of trains and carriages, shared by their templates.
class TrainSettings {
public:
    float maxSpeed = 3.0f;
    Vantor::AnimationCurve accelerationCurve = Vantor::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Mirrors the acceleration curve: it falls from 1 at time 0 to 0 at time 1, where the other
    // rises from 0 to 1.
    Vantor::AnimationCurve brakingCurve = Vantor::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float accelerationTime = 1.0f;
    float brakingDistance = 0.2f;
    float distanceClamp = 0.2f;
    float moveDelay = 0.2f;
    float moveAwaySpeedMultiplier = 2.0f;

    float MaxSpeed() const { return maxSpeed; }
    // Both curves are returned by reference, so a caller sees later changes and must not outlive
    // the settings.
    const Vantor::AnimationCurve& AccelerationCurve() const { return accelerationCurve; }
    const Vantor::AnimationCurve& BrakingCurve() const { return brakingCurve; }
    float AccelerationTime() const { return accelerationTime; }
    float BrakingDistance() const { return brakingDistance; }
    float DistanceClamp() const { return distanceClamp; }
    float MoveDelay() const { return moveDelay; }
    float MoveAwaySpeedMultiplier() const { return moveAwaySpeedMultiplier; }
};
