#pragma once

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

class RectTransform;
class SceneObject;

// Something a rectangle mask clips: it is told the mask's rectangle (in the root canvas's
// space) each clipping pass and decides itself whether it is culled.
class IClippable {
public:
    virtual ~IClippable() = default;
    virtual SceneObject* clippableObject() = 0;
    virtual RectTransform* clippableRect() = 0;
    // The masks above changed: find the enclosing mask again.
    virtual void RecalculateClipping() = 0;
    virtual void Cull(Rect clipRect, bool validRect) = 0;
    virtual void SetClipRect(Rect clipRect, bool validRect) = 0;
    virtual void SetClipSoftness(Vector2 clipSoftness) = 0;
};

// Something drawn through a stencil: told when stencil masks above it change.
class IMaskable {
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

}  // namespace Vantor
