#include "App/Trevalo/PlayShopItems.h"

#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"

namespace Trevalo {

namespace {
template <class Item, class Record>
void Bind(const std::vector<Vantor::Ref<Item>>& items, const std::vector<std::shared_ptr<Record>>& records) {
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
    Setup();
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
