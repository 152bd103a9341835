#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Material.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/IClippable.h"
#include "Vantor/UI/RectMask2D.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

// The masking protocol of elements that draw through a canvas renderer of their own (models,
// particles): the rectangle mask they are registered with, culling against its rectangle, and
// the stencil of their materials. A mask destroyed meanwhile is forgotten, never read.
class GUIMaskClip {
public:
    // Registers the clippable with its enclosing mask while `joined` (maskable and active),
    // leaving (and un-culling) a mask it no longer belongs to.
    void Recalculate(Vantor::IClippable* clippable, bool joined, Vantor::CanvasRenderer* renderer);
    // Leaves the registered mask, un-culled.
    void Release(Vantor::IClippable* clippable, Vantor::CanvasRenderer* renderer);
    // Culled without a valid rectangle, or when the element's rectangle in the root canvas's
    // space does not overlap it; the flag is written only on a change.
    static void Cull(Vantor::CanvasRenderer* renderer, const Vantor::RectTransform* rect, const Vantor::Canvas* root,
                     Vantor::Rect clipRect, bool validRect);
    static void SetClipRect(Vantor::CanvasRenderer* renderer, Vantor::Rect clipRect, bool validRect);
    static void SetClipSoftness(Vantor::CanvasRenderer* renderer, Vantor::Vector2 softness);
    // The stencil depth of the rectangle below its root sort-override canvas; 0 when not maskable.
    static int32_t StencilDepth(Vantor::RectTransform* rect, bool maskable);
    // Every material gets the stencil of the depth; one that cannot take it logs
    // "Check object " + the name, and drawing goes on.
    static void Stencil(const std::vector<Vantor::Material*>& materials, int32_t depth, const Vantor::Component* owner,
                        const std::string& name);

    Vantor::RectMask2D* Mask() const { return mask.get(); }

private:
    Vantor::Ref<Vantor::RectMask2D> mask;
};

}  // namespace Quorvik::Engine
