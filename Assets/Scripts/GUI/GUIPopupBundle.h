/*
 * Binds a popup to the store bundle whose type matches its offer item and closes the popup when
 * that bundle is completed. Showing subscribes to the store items' shared completion event, binds
 * the offer and then starts the base show. Hiding, destroying and destruction each drop the
 * subscription.
 */
#pragma once

#include <memory>
#include <utility>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIShopOfferBundle.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Events/EventHandle.h"

// The popup of one special offer: its bundle item bound to the store's bundle of the item's
// type; the popup closes once that bundle is bought. T is the concrete popup.
template <class T>
class GUIPopupBundle : public GUIAbstractPopup<T> {
public:
    using Action = typename GUIAbstractPopup<T>::Action;

    Vantor::Ref<GUIShopOfferBundle> offerItem;

    GUIPopupBundle() = default;
    GUIPopupBundle(const GUIPopupBundle& other) : GUIAbstractPopup<T>(other), offerItem(other.offerItem) {}
    ~GUIPopupBundle() override { AbstractStoreItem::OnComplete.Remove(handleComplete); }

    // The first bundle of the item's type is taken. With no store or no match the item is hidden
    // and not bound.
    void Setup(ProfileStore* store) {
        GUIShopOfferBundle* item = offerItem.get();
        if (item == nullptr) return;
        std::shared_ptr<ProfileStoreOfferBundle> offer;
        if (store != nullptr)
            for (const auto& candidate : store->OffersBundles())
                if (candidate && candidate->TypeBundle() == item->Type()) {
                    offer = candidate;
                    break;
                }
        if (item->sceneObject()->activeSelf() != (offer != nullptr)) item->sceneObject()->SetActive(offer != nullptr);
        if (offer) item->Setup(offer);
    }
    // False when there is no item or it has no bundle; offer is then set to null.
    bool TryProfile(ProfileStoreOfferBundle*& offer) const {
        const GUIShopOfferBundle* item = offerItem.get();
        offer = item != nullptr ? item->Bundle() : nullptr;
        return offer != nullptr;
    }

    void ShowPopup(Action callback) override {
        // Showing twice without a hide between would otherwise leave two handlers.
        AbstractStoreItem::OnComplete.Remove(handleComplete);
        Vantor::Ref<GUIPopupBundle> self(this);
        handleComplete = AbstractStoreItem::OnComplete.Add([self](AbstractStoreItem* item, Quorvik::Engine::CostValue) {
            GUIPopupBundle* live = self.get();
            ProfileStoreOfferBundle* bound = nullptr;
            // The event is shared by all store items, so only the bundle bound at that moment
            // counts. A bundle that is still active after its completion leaves the popup open.
            if (live == nullptr || !live->TryProfile(bound) || bound != item || bound->IsActive()) return;
            live->ClosePopup(nullptr);
        });
        // Bound before the base show starts, so the item already has its offer when the popup
        // appears.
        Setup(::ProfileManager::Segment<ProfileStore>());
        GUIAbstractPopup<T>::ShowPopup(std::move(callback));
    }
    void HidePopup(Action callback) override {
        // Removed before the base hide, so a completion during the hide cannot ask for a second
        // close.
        AbstractStoreItem::OnComplete.Remove(handleComplete);
        handleComplete = {};
        GUIAbstractPopup<T>::HidePopup(std::move(callback));
    }

protected:
    void OnLifecycleDestroy() override {
        AbstractStoreItem::OnComplete.Remove(handleComplete);
        GUIAbstractPopup<T>::OnLifecycleDestroy();
    }

private:
    Vantor::EventHandle handleComplete;
};
