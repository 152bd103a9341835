/*
 * Fills the gift and conversion items of a shop page from the profile's store each time the page
 * is enabled. OnLifecycleEnable first decides, inside a shop layer, whether the gifts show, then
 * Setup pairs each item with the store record of the same identifier through Bind. Without a store
 * segment the held items are set up with null instead.
 */
#include "App/Trevalo/PlayShopItems.h"

#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {

namespace {
template <class Item, class Record>
void Bind(const std::vector<Vantor::Ref<Item>>& items, const std::vector<std::shared_ptr<Record>>& records) {
    // The first record with the item's identifier wins, and null records are passed over. An item
    // without a match still gets its Setup call, with an empty pointer.
    for (const auto& held : items) {
        Item* item = held.get();
        if (item == nullptr) continue;
        std::shared_ptr<Record> found;
        for (const auto& record : records)
            if (record && record->Identifier() == item->Identifier()) {
                found = record;
                break;
            }
        item->Setup(found);
    }
}
}  // namespace

void PlayShopItems::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // The shop layer's page shows with each opening of the layer: each opening decides its gift.
    if (GetComponentInParent<GUIShopLayer>(true) != nullptr) {
        // One answer serves the whole page, so its gifts appear or hide together.
        const bool offered = PopupUnder().empty();
        for (const auto& gift : gifts)
            if (GUIShopGiftItem* item = gift.get()) Quorvik::Engine::GUIExtensions::GuiSetActive(item, offered);
    }
    Setup();
}

std::string PlayShopItems::PopupUnder() {
    Quorvik::Engine::GUIPopup* popup = nullptr;
    // A popup still in transition counts as well as an open one.
    if (!Quorvik::Engine::GUIPopup::Active(popup) || popup == nullptr || !(popup->IsOpen() || popup->InTransition())) return {};
    return popup->sceneObject() != nullptr ? popup->sceneObject()->name() : std::string();
}

void PlayShopItems::Setup() {
    const auto* store = ::ProfileManager::Segment<ProfileStore>();
    if (store == nullptr) {
        for (const auto& gift : gifts)
            if (gift) gift->Setup(nullptr);
        for (const auto& conversion : conversions)
            if (conversion) conversion->Setup(nullptr);
        return;
    }
    Bind(gifts, store->Gifts());
    Bind(conversions, store->Conversions());
}

}  // namespace Trevalo
