#pragma once

#include <memory>
#include <optional>

#include "Assets/Scripts/GUI/ShopOpenEventData.h"
#include "Runtime/Engine/GUI/GUILayer.h"

// The shop opened over the current screen (from a top-up or a purchase that fell short). So far
// it keeps the shop-open record it was prepared with.
class GUIShopLayer : public Quorvik::Engine::GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopLayer>(*this); }

    void PrepareShopOpenEvent(const ShopOpenEventData& data) { openEvent = data; }
    const std::optional<ShopOpenEventData>& OpenEvent() const { return openEvent; }

private:
    std::optional<ShopOpenEventData> openEvent;
};
