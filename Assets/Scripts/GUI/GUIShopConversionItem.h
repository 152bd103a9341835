#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIPool.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileStoreConversion;

// A conversion of one bank currency into another, bought with bank money.
class GUIShopConversionItem : public Quorvik::Engine::GUIPoolItem {
public:
    std::string identifier;
    Vantor::Ref<Quorvik::Engine::GUIText> textCost;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBuy;
    std::vector<Vantor::Ref<::GUIMoney>> textMoney;

    GUIShopConversionItem() = default;
    // A copy keeps the scene data; its conversion and subscriptions start over.
    GUIShopConversionItem(const GUIShopConversionItem& other);
    ~GUIShopConversionItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopConversionItem>(*this); }

    const std::string& Identifier() const { return identifier; }
    void Setup(const std::shared_ptr<ProfileStoreConversion>& conversion);
    ProfileStoreConversion* Profile() const { return profile.get(); }

    void ButtonBuy_OnClick();
    void ButtonBuy_NonClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<ProfileStoreConversion> profile;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick, handleNonClick, handleBank;
};
