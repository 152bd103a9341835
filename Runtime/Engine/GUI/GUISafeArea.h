/*
 * Declares a banner area whose layout also depends on a set of edge flags, overriding three resize
 * steps of its base so that a change of the flags alone forces a pass.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBannerArea.h"

namespace Quorvik::Engine {

// The display's safe area less the banner band; the edges in `disableEdges` reach the full window.
class GUISafeArea : public GUIBannerArea {
public:
    GUISafeArea() = default;
    // Leaves lastEdges at 0, so a copy with disableEdges 3 compares 3 with 0 and asks for a forced
    // pass even if its source was already laid out.
    GUISafeArea(const GUISafeArea& other) : GUIBannerArea(other), disableEdges(other.disableEdges) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUISafeArea>(*this); }

    // Edge flags.
    int32_t disableEdges = 0;

protected:
    bool ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                        Vantor::RectInt& band) override;
    bool ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                        Anchors& anchor) override;
    Anchors ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                                 Part bandEdge) override;

    int32_t lastEdges = 0;
};

}  // namespace Quorvik::Engine
