#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"

// The discounted starter bundle offer, shown and reported as the starter one.
class GUIPopupBundleStarterDiscounted : public GUIPopupBundleStarter {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIPopupBundleStarterDiscounted>(*this); }
};
