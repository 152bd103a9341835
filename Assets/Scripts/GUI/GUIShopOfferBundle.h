#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/GUI/GUIShopOfferItem.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Vantor/Core/SceneObject.h"

class ProfileStoreOfferBundle;

// A bundle offer of the shop: the offer item with its price before the discount and the time of
// the boost the bundle grants. Which bundle it shows is the subclass's.
class GUIShopOfferBundle : public GUIShopOfferItem {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> priceBeforeDiscount;
    float discountPercent = 0.5f;
    Vantor::Ref<Quorvik::Engine::GUIText> textBoostTime;
    Vantor::Ref<Vantor::SceneObject> carBoostIcon;
    Vantor::Ref<Vantor::SceneObject> noAdsTimeIcon;

    GUIShopOfferBundle() = default;
    GUIShopOfferBundle(const GUIShopOfferBundle& other);

    void Setup(const std::shared_ptr<ProfileStoreOffer>& offer) override;
    virtual BundleType Type() const = 0;
    // The feature the bundle's sale depends on; None for a bundle always on sale.
    FeatureType FeatureDepends() const;
    // The bundle bound, or null.
    ProfileStoreOfferBundle* Bundle() const;

    // The price before a discount, in cents: price / (1 - discount) in decimal arithmetic (the
    // discount at 7 significant digits), rounded half away from zero; none for a discount
    // outside [0, 1) or a price that does not read.
    static std::optional<int64_t> PriceBeforeDiscountCents(double price, float discount);
    // "12.48 USD" from cents.
    static std::string FormatCents(int64_t cents, const std::string& code);
};
