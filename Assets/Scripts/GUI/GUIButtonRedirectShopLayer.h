#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIButtonRedirectShop.h"

// The currency bar's shop button over a level: it opens the shop layer over the current screen.
class GUIButtonRedirectShopLayer : public GUIButtonRedirectShop {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonRedirectShopLayer>(*this); }

    void Redirect() override;
};
