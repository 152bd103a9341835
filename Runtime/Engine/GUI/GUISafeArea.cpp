#include "Runtime/Engine/GUI/GUISafeArea.h"

namespace Quorvik::Engine {

bool GUISafeArea::ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                                 Vantor::RectInt& spec) {
    return GUIBannerArea::ResizeAreaSafe(full, safe, force || disableEdges != lastEdges, simulate, spec);
}

bool GUISafeArea::ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& spec,
                                 Anchors& anchor) {
    lastEdges = disableEdges;
    return GUIBannerArea::ResizeAreaFull(full, safe, spec, anchor);
}

GUIArea::Anchors GUISafeArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                   const Vantor::RectInt& spec, Part specEdge) {
    return AnchorArea(full, disableEdges, safe, specEdge, spec, false);
}

}  // namespace Quorvik::Engine
