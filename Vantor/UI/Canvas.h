#pragma once

#include <cstdint>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Callbacks.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SubtreeComponents.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

class UIBehaviour;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// An interface canvas: render mode, scale factor, reference pixels per unit, target display.
// Setters count their calls so that callers' change detection can be asserted.
class Canvas : public Cloneable<Canvas, Behaviour> {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode value) { renderMode_ = value; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value);
    int32_t targetDisplay() const { return targetDisplay_; }
    void SetTargetDisplay(int32_t value) { targetDisplay_ = value; }
    // A nested canvas that overrides sorting draws at its own order over lower orders, wherever
    // it stands in the hierarchy; others draw at their parent canvas's order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t value) { sortingOrder_ = value; }

    // No canvas on any ancestor.
    bool isRootCanvas() const;
    // The outermost canvas of this one's ancestry (itself when root).
    Canvas* rootCanvas() const;
    // The size of the screen it renders to (display 0).
    Vector2 renderingDisplaySize() const;

    // Raised each rendered frame just before the canvases render, after the before-render
    // callbacks; the clipping pass follows it. Not cleared by Reset: subscribers remove
    // themselves.
    static inline Callbacks<> willRenderCanvases;
    // The player's canvas step: the notification, then the clipping pass.
    static void RenderCanvases();

    int32_t scaleFactorSets() const { return scaleFactorSets_; }
    int32_t referencePixelsPerUnitSets() const { return referencePixelsPerUnitSets_; }

protected:
    // Switching a canvas on or off changes the canvas hierarchy of everything below it.
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int32_t targetDisplay_ = 0;
    bool overrideSorting_ = false;
    int32_t sortingOrder_ = 0;
    int32_t scaleFactorSets_ = 0;
    int32_t referencePixelsPerUnitSets_ = 0;
    SubtreeComponents<UIBehaviour> below_;  // who hears its changes
};

}  // namespace Vantor
