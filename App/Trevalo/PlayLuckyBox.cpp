/*
 * Writes one line for an open lucky box whose outcome is not settled yet, reading both offers from
 * the popup at the moment of the call.
 */
#include "App/Trevalo/PlayLuckyBox.h"

#include <cmath>
#include <cstdint>

#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

namespace Trevalo {

void PlayLuckyBox::Draw(std::ostream& out) {
    GUIPopupLuckyBox* popup = nullptr;
    if (!Quorvik::Engine::GUIPopup::Active(popup) || !popup->IsOpen() || popup->Settled()) return;
    out << "Lucky box  " << popup->baseRewardAmount << " coins (press NextButton)";
    GUIMultiplierWidget* widget = popup->multiplierWidget.get();
    if (widget != nullptr && widget->Hovered() != nullptr) {
        const double factor = GUIMultiplierExtensions::AsMathFactor(widget->CurrentMultiplier());
        // The factor loses its fraction in print, but the coins use it whole and round up: 25
        // coins at 1.5 give 38.
        out << ", cursor on x" << static_cast<int32_t>(factor) << ": "
            << static_cast<int32_t>(std::ceil(factor * popup->baseRewardAmount)) << " coins for an ad (press MultiplyButton)";
    }
    out << "\n";
}

}  // namespace Trevalo
