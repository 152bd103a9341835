/*
 * Lets a banner-aware area run past the safe area on chosen edges: a changed edge mask forces the
 * next pass, and the anchors are then computed with that mask.
 */
#include "Runtime/Engine/GUI/GUISafeArea.h"

namespace Quorvik::Engine {

bool GUISafeArea::ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                                 Vantor::RectInt& band) {
    return GUIBannerArea::ResizeAreaSafe(full, safe, force || disableEdges != lastEdges, simulate, band);
}

bool GUISafeArea::ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                                 Anchors& anchor) {
    // Records the mask this pass uses; until disableEdges changes again, ResizeAreaSafe adds no
    // force of its own.
    lastEdges = disableEdges;
    return GUIBannerArea::ResizeAreaFull(full, safe, band, anchor);
}

GUIArea::Anchors GUISafeArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                   const Vantor::RectInt& band, Part bandEdge) {
    return AnchorArea(full, disableEdges, safe, bandEdge, band, false);
}

}  // namespace Quorvik::Engine
