#pragma once

#include "Runtime/Engine/Values/PercentValue.h"

namespace Quorvik::Engine {

// A zoom position between the far (-0.5) and the near (0.5) state, middle at 0. Its zoom
// reads 1 at far, 1.5 at middle and 2 at near; its factor 0 at far and 1 at near.
struct CameraZoom {
    static const CameraZoom Far;
    static const CameraZoom Middle;
    static const CameraZoom Near;

    float value = 0.0f;

    // Clamped to far..near; a value that is not finite gives the middle.
    static CameraZoom New(float value);
    static CameraZoom NewZoom(float zoom) { return New(ZoomToValue(zoom)); }
    static CameraZoom NewFactor(PercentValue factor) { return New(FactorToValue(factor.value)); }
    static float ValueToZoom(float v) { return v + 1.5f; }
    static float ZoomToValue(float z) { return z - 1.5f; }
    static float ValueToPercent(float v) { return v + 0.5f; }
    static float FactorToValue(float f) { return f - 0.5f; }

    float Zoom() const { return ValueToZoom(value); }
    PercentValue Factor() const { return PercentValue(ValueToPercent(value)); }
    bool Far2Middle() const { return value >= -0.5f && value <= 0.0f; }
    bool Middle2Near() const { return value >= 0.0f && value <= 0.5f; }

    friend bool operator<(CameraZoom a, CameraZoom b) { return a.value < b.value; }
    friend bool operator==(CameraZoom a, CameraZoom b) { return a.value == b.value; }
};

}  // namespace Quorvik::Engine
