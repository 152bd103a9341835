/*
 * Declares an area that covers the banner's band and refreshes when the window, the safe area or
 * its own banner record changes. The overrides without a banner argument pass bannerArea or its
 * edge to the overloads that take one, so a subclass can change the geometry there.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIArea.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// The band of the window an advertisement banner takes, so a backdrop can sit behind it. With a
// dynamic banner it follows the facade's banner changes while enabled.
class GUIBannerArea : public GUIArea {
public:
    GUIBannerArea() = default;
    // The copy gets no subscription, because the handler is bound to the original object; it
    // subscribes when it is enabled itself.
    GUIBannerArea(const GUIBannerArea& other) : GUIArea(other), bannerArea(other.bannerArea) {}
    // Unsubscribes, since the handler holds a raw pointer to this object.
    ~GUIBannerArea() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBannerArea>(*this); }

    // Edits are picked up by the next refresh, but `dynamic` decides about listening only at
    // enable.
    Banner bannerArea;

protected:
    bool ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                        Vantor::RectInt& band) override;
    Vantor::RectInt ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool simulate) override;
    virtual Vantor::RectInt ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                               const Banner& banner, bool simulate);
    bool ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                        Anchors& anchor) override;
    Anchors ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                 const Vantor::RectInt& band) override;
    virtual Anchors ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                         const Vantor::RectInt& band, Part bandEdge);

    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

    Banner lastBanner;

private:
    void StopListening();

    // Valid only while subscribed; StopListening resets it and can be called repeatedly.
    Vantor::EventHandle bannerHandle;
};

}  // namespace Quorvik::Engine
