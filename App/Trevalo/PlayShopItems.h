#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIShopConversionItem.h"
#include "Assets/Scripts/GUI/GUIShopGiftItem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

namespace Trevalo {

// Play's gift and conversion items of a shop page: no view of the game fills them, so this
// sets each up, whenever the page shows, with the store item of its identifier.
class PlayShopItems : public Quorvik::Engine::GUIBehaviour {
public:
    std::vector<Vantor::Ref<GUIShopGiftItem>> gifts;
    std::vector<Vantor::Ref<GUIShopConversionItem>> conversions;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<PlayShopItems>(*this); }

    void Setup();
    // The popup the shop layer stands over; empty over a bare screen. A gift's presentation
    // would replace that popup, so the layer does not offer its gift over one.
    static std::string PopupUnder();

protected:
    void OnLifecycleEnable(bool refresh) override;
};

}  // namespace Trevalo
