#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIShopButtonItem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"

class ProfileStoreConversion;

// A conversion of one bank currency into another, bought with bank money.
class GUIShopConversionItem : public GUIShopButtonItem<GUIShopConversionItem, ProfileStoreConversion> {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textCost;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBuy;
    std::vector<Vantor::Ref<::GUIMoney>> textMoney;

    GUIShopConversionItem() = default;
    // A copy keeps the scene data; its conversion and subscriptions start over.
    GUIShopConversionItem(const GUIShopConversionItem& other);
    ~GUIShopConversionItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopConversionItem>(*this); }

    void Setup(const std::shared_ptr<ProfileStoreConversion>& conversion);

    void ButtonBuy_OnClick();
    void ButtonBuy_NonClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void Unsubscribe() override;

private:
    Vantor::EventHandle handleBank;
};
