/*
 * Shows the one of three button groups that suits the cost, and redraws on enable and on each new
 * cost.
 */
#include "Assets/Scripts/GUI/GUIButtonPrice.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/ProfileBank.h"

using namespace Quorvik::Engine;

void GUIButtonPrice::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Refresh();
}

void GUIButtonPrice::Setup(const CostValue& cost) {
    costValue = cost;
    Refresh();
}

void GUIButtonPrice::Refresh() {
    // An invalid cost hides all three groups and leaves the text as it was.
    if (!costValue.IsValid()) {
        for (auto* group : {buttonFree.get(), buttonAds.get(), buttonMoney.get()}) GUIExtensions::GuiVisible(group, false);
        return;
    }
    const bool free = costValue.IsEmpty();
    // An empty cost counts as free first, so the free and money groups are not shown together.
    const bool money = !free && CostValueExtension::IsBankValue(costValue);
    GUIExtensions::GuiVisible(buttonFree.get(), free);
    GUIExtensions::GuiVisible(buttonAds.get(), CostValueExtension::IsAdsValue(costValue));
    GUIExtensions::GuiVisible(buttonMoney.get(), money);
    if (GUIText* text = textMoney.get(); text != nullptr && money)
        text->Text(costValue.Format(GUISettings::TextSpriteAsset(), false, true, false));
}
