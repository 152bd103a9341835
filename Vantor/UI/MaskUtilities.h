#pragma once

#include <cstdint>

#include "Vantor/Math/Rect.h"

namespace Vantor {

class Canvas;
class Component;
class IClippable;
class RectMask2D;
class RectTransform;
class Transform;

// The interface's mask lookups and notifications.
class MaskUtilities {
public:
    // The nearest active rectangle mask on the clippable's object or above it; null without one.
    static RectMask2D* GetRectMaskForClippable(IClippable* clippable);
    // Active stencil masks on the objects from `transform` up to `stopAfter` (included).
    static int32_t GetStencilDepth(Transform* transform, Transform* stopAfter);
    // The box around the rectangle's world corners in the canvas's local space (world space without one).
    static Rect RectInCanvas(const RectTransform* rect, const Canvas* canvas);
    // Every clippable at and below the component's object looks for its mask again.
    static void Notify2DMaskStateChanged(Component* mask);
    // Every maskable at and below the component's object recalculates its stencil.
    static void NotifyStencilStateChanged(Component* mask);
};

}  // namespace Vantor
