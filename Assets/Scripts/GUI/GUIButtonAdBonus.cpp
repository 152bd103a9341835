/*
 * Looks up the held amount of one currency before the usual ad button setup. While that amount is
 * above zero, the bonus root replaces the others and the button is available even without an ad: 2
 * held and available false still pass true to the base.
 */
#include "Assets/Scripts/GUI/GUIButtonAdBonus.h"

#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"

using namespace Quorvik::Engine;

void GUIButtonAdBonus::Setup(bool available, Status status) {
    bonusLook = false;
    const CurrencyValue::Ref currency = CurrencyValue::Type(bonusType);
    auto* bank = ::ProfileManager::Segment<ProfileBank>();
    if (currency != nullptr && !CurrencyValue::Same(currency, CurrencyValue::None()) && bank != nullptr) {
        for (const MoneyValue& money : bank->Value()) {
            // The first entry of the currency decides; its amount is written even when it is zero.
            if (!CurrencyValue::Same(money.Currency(), currency)) continue;
            if (GUIText* text = bonusText.get()) text->Text(std::to_string(money.Precision()));
            bonusLook = money.Precision() > 0;
            break;
        }
    }
    GUIExtensions::GuiSetActive(rootBonus.get(), bonusLook);
    GUIExtensions::GuiSetActive(rootOthers.get(), !bonusLook);
    GUIButtonAd::Setup(bonusLook || available, status);
}
