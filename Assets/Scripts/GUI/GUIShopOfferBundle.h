#pragma once

#include <memory>

#include "Assets/Scripts/Profile/BundleType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"

class ProfileStoreOfferBundle;

// A shop view of one bundle type. So far it keeps the bundle it was set up with.
class GUIShopOfferBundle : public Quorvik::Engine::GUIBehaviour {
public:
    GUIShopOfferBundle() = default;
    GUIShopOfferBundle(const GUIShopOfferBundle& other) : GUIBehaviour(other), type(other.type) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopOfferBundle>(*this); }

    BundleType Type() const { return type; }
    void Setup(const std::shared_ptr<ProfileStoreOfferBundle>& value) { bundle = value; }
    ProfileStoreOfferBundle* Bundle() const { return bundle.get(); }

    BundleType type = BundleType::None;

private:
    std::shared_ptr<ProfileStoreOfferBundle> bundle;
};
