#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUISnapScrollItem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"

// The coin or ticket section of a shop page, keyed by its currency.
class GUIScrollOfferItem : public GUISnapScrollItem<MoneyType> {
public:
    MoneyType shopType = MoneyType::None;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIScrollOfferItem>(*this); }
    MoneyType Type() const override { return shopType; }
};
