#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIShopOfferBundle.h"

// A bundle item whose bundle is chosen in the layout.
class GUIUniversalOfferBundle : public GUIShopOfferBundle {
public:
    BundleType bundleType = BundleType::None;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIUniversalOfferBundle>(*this); }
    BundleType Type() const override { return bundleType; }
};
