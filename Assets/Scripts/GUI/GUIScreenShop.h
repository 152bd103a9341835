#pragma once

#include <optional>

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/ShopOpenEventData.h"

// The shop screen. So far it keeps the shop-open record it was prepared with.
class GUIScreenShop : public GUIAbstractScreen<GUIScreenShop> {
public:
    void PrepareShopOpenEvent(const ShopOpenEventData& data) { openEvent = data; }
    const std::optional<ShopOpenEventData>& OpenEvent() const { return openEvent; }

private:
    std::optional<ShopOpenEventData> openEvent;
};
