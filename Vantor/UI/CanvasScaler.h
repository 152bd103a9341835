/*
 * Holds the scaler's settings as plain public fields with defaults; nothing here computes a scale,
 * checks a value or notifies anyone.
 */
#pragma once

#include <cstdint>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

// How a canvas is scaled: the settings of the engine's canvas scaler, held as set.
class CanvasScaler : public Cloneable<CanvasScaler, Behaviour> {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit : int32_t { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // Separate from the canvas's own scale factor, which also starts at 1 but changes through
    // Canvas::SetScaleFactor; writing this field leaves that one and its call count alone.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float dynamicPixelsPerUnit = 1.0f;
};

}  // namespace Vantor
