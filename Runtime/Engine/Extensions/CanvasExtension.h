#pragma once

#include <utility>

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/CanvasScaler.h"

namespace Quorvik::Engine {

// Scaling of interface canvases and clipping of canvas renderers, safe on missing objects.
// A scale pair is (scale factor, reference pixels per unit).
class CanvasExtension {
public:
    using Pair = std::pair<float, float>;

    // Set only when the value is positive.
    static void ExtScaleFactor(Vantor::Canvas* canvas, float value);
    static void ExtReferencePixelsPerUnit(Vantor::Canvas* canvas, float value);
    static void ExtScale(Vantor::Canvas* canvas, Pair pair);
    // Each only when it differs from its previous value.
    static void ExtScale(Vantor::Canvas* canvas, Pair pair, Pair previous);
    static void ExtScale(Vantor::Canvas* canvas, const Vantor::CanvasScaler* scaler);
    static Pair ExtScale(Vantor::Canvas* canvas, const Vantor::CanvasScaler* scaler, Pair previous);

    // The pair the scaler asks for: (0, 0) without both, or for a canvas that is not a root.
    static Pair ExtHandle(const Vantor::CanvasScaler* scaler);
    static Pair ExtHandleWorldCanvas(const Vantor::CanvasScaler* scaler);
    static Pair ExtHandleConstantPixelSize(const Vantor::CanvasScaler* scaler);
    static Pair ExtHandleConstantPhysicalSize(const Vantor::CanvasScaler* scaler);
    static Pair ExtHandleScaleWithScreenSize(const Vantor::CanvasScaler* scaler);

    static bool ExtCull(const Vantor::CanvasRenderer* renderer);
    static void ExtCull(Vantor::CanvasRenderer* renderer, bool value);
    static void ExtEnableRectClipping(Vantor::CanvasRenderer* renderer, Vantor::Rect rect);
    static void ExtDisableRectClipping(Vantor::CanvasRenderer* renderer);
    static void ExtClippingSoftness(Vantor::CanvasRenderer* renderer, Vantor::Vector2 softness);

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * the smallest float).
    static bool Approximately(float a, float b);
};

}  // namespace Quorvik::Engine
