/*
 * Shows one currency conversion in the shop and starts it on a click. Setup stores the conversion
 * and writes the amount, the price and the button state; while the item is enabled, each bank
 * change runs Setup again, because a new balance can change whether the conversion is available.
 */
#include "Assets/Scripts/GUI/GUIShopConversionItem.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/Profile/IProfileBank.h"

using namespace Quorvik::Engine;

GUIShopConversionItem::GUIShopConversionItem(const GUIShopConversionItem& other)
    : GUIShopButtonItem(other), textCost(other.textCost), buttonBuy(other.buttonBuy), textMoney(other.textMoney) {}

// A virtual call in a destructor reaches this class's version, so the bank handler is removed
// here; the base destructor releases just the button.
GUIShopConversionItem::~GUIShopConversionItem() { Unsubscribe(); }

// A null conversion is valid: it clears the price, passes an empty value to the counters and
// disables the button.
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
    // Drops earlier handlers first, so enabling twice does not make one click start two
    // conversions.
    Unsubscribe();
    SubscribeButton(buttonBuy, &GUIShopConversionItem::ButtonBuy_OnClick, &GUIShopConversionItem::ButtonBuy_NonClick);
    Vantor::Ref<GUIShopConversionItem> self(this);
    handleBank = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue, MoneyValue) {
        if (GUIShopConversionItem* live = self.get(); live != nullptr && live->profile) live->Setup(live->profile);
    });
}

void GUIShopConversionItem::Unsubscribe() {
    UnsubscribeButton();
    IProfileBank::OnValueChange().Remove(handleBank);
    handleBank = {};
}
