/*
 * Keeps an element registered with the rectangle mask above it and applies clipping, culling and
 * stencil to its renderer and materials. Recalculate and Release manage the held mask, which is
 * the only state; the static functions write what they are given. Leaving a mask also un-culls the
 * renderer, so that a flag left by the old mask does not keep the element hidden.
 */
#include "Runtime/Engine/GUI/Mask/GUIMaskClip.h"

#include <algorithm>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Utils/Scene/MaskableUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/MaskUtilities.h"

namespace Quorvik::Engine {

namespace {

// Negative widths or heights turned into the same box with positive ones.
Vantor::Rect Normalised(Vantor::Rect rect) {
    // For example, x 10 with width -4 becomes x 6 with width 4.
    if (rect.width < 0.0f) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

// The comparisons assume positive sizes, hence the normalising. They are strict, so boxes that
// only touch, such as 0 to 10 and 10 to 20, do not overlap.
bool Overlaps(Vantor::Rect a, Vantor::Rect b) {
    a = Normalised(a);
    b = Normalised(b);
    return b.x < a.x + a.width && b.x + b.width > a.x && b.y < a.y + a.height && b.y + b.height > a.y;
}

// Out of every mask: drawn whole.
void Uncull(Vantor::CanvasRenderer* renderer) {
    if (renderer == nullptr) return;
    if (renderer->cull()) renderer->SetCull(false);
    if (renderer->hasRectClipping()) renderer->DisableRectClipping();
}

}  // namespace

// The old mask is left before the new one is joined. If the mask is unchanged and active, the cull
// flag is kept and AddClippable is simply called again.
void GUIMaskClip::Recalculate(Vantor::IClippable* clippable, bool joined, Vantor::CanvasRenderer* renderer) {
    Vantor::RectMask2D* next = joined ? Vantor::MaskUtilities::GetRectMaskForClippable(clippable) : nullptr;
    Vantor::RectMask2D* held = mask.get();
    if (held != nullptr && (held != next || !held->IsActive())) held->RemoveClippable(clippable);
    // Leaving a mask, or one destroyed meanwhile, un-culls.
    if (held == nullptr || held != next || !held->IsActive()) Uncull(renderer);
    if (next != nullptr && next->IsActive()) next->AddClippable(clippable);
    // An inactive mask is remembered without being joined; a later call that finds it active joins
    // it.
    mask = next;
}

void GUIMaskClip::Release(Vantor::IClippable* clippable, Vantor::CanvasRenderer* renderer) {
    if (Vantor::RectMask2D* held = mask.get()) held->RemoveClippable(clippable);
    mask.reset();
    Uncull(renderer);
}

void GUIMaskClip::Cull(Vantor::CanvasRenderer* renderer, const Vantor::RectTransform* rect, const Vantor::Canvas* root,
                       Vantor::Rect clipRect, bool validRect) {
    if (renderer == nullptr) return;
    // An invalid clip rectangle culls whatever the element's position; with a valid one, a missing
    // element rectangle means it is drawn.
    bool cull = !validRect;
    if (!cull && rect != nullptr) cull = !Overlaps(clipRect, MaskableUtils::RectRootCanvas(rect, root));
    if (renderer->cull() != cull) renderer->SetCull(cull);
}

// An invalid rectangle switches clipping off; hiding the element in that case is left to Cull.
void GUIMaskClip::SetClipRect(Vantor::CanvasRenderer* renderer, Vantor::Rect clipRect, bool validRect) {
    if (renderer == nullptr) return;
    if (validRect) renderer->EnableRectClipping(clipRect);
    else renderer->DisableRectClipping();
}

void GUIMaskClip::SetClipSoftness(Vantor::CanvasRenderer* renderer, Vantor::Vector2 softness) {
    if (renderer != nullptr) renderer->SetClippingSoftness(softness);
}

int32_t GUIMaskClip::StencilDepth(Vantor::RectTransform* rect, bool maskable) {
    if (!maskable || rect == nullptr || rect->sceneObject() == nullptr) return 0;
    // Below the nearest canvas that sorts on its own (the root canvas in this model).
    Vantor::Canvas* canvas = rect->sceneObject()->GetComponentInParent<Vantor::Canvas>(false);
    Vantor::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    return Vantor::MaskUtilities::GetStencilDepth(rect, root != nullptr ? root->transform() : nullptr);
}

void GUIMaskClip::Stencil(const std::vector<Vantor::Material*>& materials, int32_t depth, const Vantor::Component* owner,
                          const std::string& name) {
    for (Vantor::Material* material : materials) {
        // The condition itself sets the stencil; null materials are skipped without a log.
        if (material == nullptr || MaskableUtils::SetStencilMaterial(material, depth)) continue;
        if (auto* log = Dev::Log()) log->Warning(owner, "Check object " + name);
    }
}

}  // namespace Quorvik::Engine
