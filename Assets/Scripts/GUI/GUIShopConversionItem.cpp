#include "Assets/Scripts/GUI/GUIShopConversionItem.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/Profile/IProfileBank.h"

using namespace Quorvik::Engine;

GUIShopConversionItem::GUIShopConversionItem(const GUIShopConversionItem& other)
    : GUIPoolItem(other), identifier(other.identifier), textCost(other.textCost), buttonBuy(other.buttonBuy), textMoney(other.textMoney) {}

GUIShopConversionItem::~GUIShopConversionItem() { Unsubscribe(); }

void GUIShopConversionItem::Setup(const std::shared_ptr<ProfileStoreConversion>& conversion) {
    profile = conversion;
    std::vector<::GUIMoney*> counters;
    for (const auto& money : textMoney) counters.push_back(money.get());
    GUIMoneyExtenstion::SetupValues(counters, conversion ? conversion->ProductValue() : CostValue::None, false);
    if (GUIText* text = textCost.get())
        text->Text(conversion ? conversion->Cost().Format(GUISettings::TextSpriteAsset(), false, true, false) : std::string());
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (GUIButton* buy = buttonBuy.get()) buy->Interact(conversion && layer != nullptr && layer->AvailableStoreConversion(*conversion));
}

void GUIShopConversionItem::ButtonBuy_OnClick() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (profile && layer != nullptr) layer->InitiateStoreConversion(*profile, nullptr);
}

void GUIShopConversionItem::ButtonBuy_NonClick() { GUIProfileLayer::MessageBankNotEnough(); }

void GUIShopConversionItem::OnLifecycleEnable(bool refresh) {
    GUIPoolItem::OnLifecycleEnable(refresh);
    Unsubscribe();
    Vantor::Ref<GUIShopConversionItem> self(this);
    if (GUIButton* buy = buttonBuy.get()) {
        handleClick = buy->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIShopConversionItem* live = self.get()) live->ButtonBuy_OnClick();
        });
        handleNonClick = buy->NonClick.Add([self](Vantor::PointerEventData*) {
            if (GUIShopConversionItem* live = self.get()) live->ButtonBuy_NonClick();
        });
        subscribed = buttonBuy;
    }
    handleBank = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue, MoneyValue) {
        if (GUIShopConversionItem* live = self.get(); live != nullptr && live->profile) live->Setup(live->profile);
    });
}

void GUIShopConversionItem::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIPoolItem::OnLifecycleDisable(refresh);
}

void GUIShopConversionItem::OnLifecycleDestroy() {
    Unsubscribe();
    GUIPoolItem::OnLifecycleDestroy();
}

void GUIShopConversionItem::Unsubscribe() {
    if (GUIButton* buy = subscribed.get()) {
        buy->OnClick.Remove(handleClick);
        buy->NonClick.Remove(handleNonClick);
    }
    subscribed = nullptr;
    IProfileBank::OnValueChange().Remove(handleBank);
    handleClick = handleNonClick = handleBank = {};
}
