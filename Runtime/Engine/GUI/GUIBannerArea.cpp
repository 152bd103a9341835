/*
 * Fits the element to the banner's band by supplying GUIArea's refresh with the band and its
 * anchors. It also remembers the banner record last applied, and while enabled with a dynamic
 * banner it listens for advertisement changes that ask for a new refresh.
 */
#include "Runtime/Engine/GUI/GUIBannerArea.h"

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"

namespace Quorvik::Engine {

GUIBannerArea::~GUIBannerArea() { StopListening(); }

bool GUIBannerArea::ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                                   Vantor::RectInt& band) {
    // A changed banner record counts as a change.
    return GUIArea::ResizeAreaSafe(full, safe, force || !(bannerArea == lastBanner), simulate, band);
}

Vantor::RectInt GUIBannerArea::ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool simulate) {
    return ResizeAreaSafeSpec(full, safe, bannerArea, simulate);
}

Vantor::RectInt GUIBannerArea::ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                  const Banner& banner, bool simulate) {
    return BannerPoints(full, safe, banner, simulate);
}

bool GUIBannerArea::ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                                   Anchors& anchor) {
    // Stored only when a refresh goes ahead, so an edited record keeps counting as a change until
    // then.
    lastBanner = bannerArea;
    return GUIArea::ResizeAreaFull(full, safe, band, anchor);
}

GUIArea::Anchors GUIBannerArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                     const Vantor::RectInt& band) {
    return ResizeAreaFullAnchor(full, safe, band, bannerArea.edge);
}

GUIArea::Anchors GUIBannerArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                     const Vantor::RectInt& band, Part bandEdge) {
    // Edge set 0 keeps all sides within the safe area, and true selects the band itself, not what
    // is left beside it.
    return AnchorArea(full, 0, safe, bandEdge, band, true);
}

void GUIBannerArea::OnLifecycleEnable(bool refresh) {
    GUIArea::OnLifecycleEnable(refresh);
    // Removes an earlier subscription first, so enabling twice does not leave two handlers.
    StopListening();
    // Showing or hiding a banner alters neither the record nor the window, so the handler has to
    // force the refresh. It only sets the flag, and the next OnEventUpdate does the work.
    if (bannerArea.dynamic)
        bannerHandle = AdvertisementManager::IBanner::OnAdvertisement().Add(
            [this](AdvertisementManager*, const AdvertisementConst::TypesInfo&, bool) { flagForce = -1; });
}

void GUIBannerArea::OnLifecycleDisable(bool refresh) {
    GUIArea::OnLifecycleDisable(refresh);
    StopListening();
}

void GUIBannerArea::StopListening() {
    if (bannerHandle.Valid()) AdvertisementManager::IBanner::OnAdvertisement().Remove(bannerHandle);
    bannerHandle = {};
}

}  // namespace Quorvik::Engine
