#include "Runtime/Engine/GUI/GUIBannerArea.h"

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"

namespace Quorvik::Engine {

GUIBannerArea::~GUIBannerArea() { StopListening(); }

bool GUIBannerArea::ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                                   Vantor::RectInt& spec) {
    // A changed banner record counts as a change.
    return GUIArea::ResizeAreaSafe(full, safe, force || !(bannerArea == lastBanner), simulate, spec);
}

Vantor::RectInt GUIBannerArea::ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool simulate) {
    return ResizeAreaSafeSpec(full, safe, bannerArea, simulate);
}

Vantor::RectInt GUIBannerArea::ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                  const Banner& banner, bool simulate) {
    return BannerPoints(full, safe, banner, simulate);
}

bool GUIBannerArea::ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& spec,
                                   Anchors& anchor) {
    lastBanner = bannerArea;
    return GUIArea::ResizeAreaFull(full, safe, spec, anchor);
}

GUIArea::Anchors GUIBannerArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                     const Vantor::RectInt& spec) {
    return ResizeAreaFullAnchor(full, safe, spec, bannerArea.edge);
}

GUIArea::Anchors GUIBannerArea::ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                                     const Vantor::RectInt& spec, Part specEdge) {
    return AnchorArea(full, 0, safe, specEdge, spec, true);
}

void GUIBannerArea::OnLifecycleEnable(bool refresh) {
    GUIArea::OnLifecycleEnable(refresh);
    StopListening();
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
