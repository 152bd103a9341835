/*
 * Gives a snap scroll its key for a bundle page by asking the referenced bundle each time, so no
 * second copy of the type can drift.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUISnapScrollItem.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Vantor/Core/Ref.h"

// A bundle of a shop page, keyed by its bundle item's type.
class GUIScrollBundleItem : public GUISnapScrollItem<BundleType> {
public:
    Vantor::Ref<GUIUniversalOfferBundle> offerBundle;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIScrollBundleItem>(*this); }
    // A reference that resolves to nothing yields None, so the scroll can ask for the key at any
    // time.
    BundleType Type() const override {
        const GUIUniversalOfferBundle* bundle = offerBundle.get();
        return bundle != nullptr ? bundle->Type() : BundleType::None;
    }
};
