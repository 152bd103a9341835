/*
 * Fills the shop with offers and decides which items are visible. The static SetupItems does the
 * work on lists handed to it: coin and ticket items match offers by position, bundle items by
 * type. ShowScreen registers for completed purchases and hooks up the analytics before the first
 * fill, and a completed purchase that is not consumable runs the same fill again. HideScreen,
 * destruction and a repeated ShowScreen all release the listeners through Unsubscribe.
 */
#include "Assets/Scripts/GUI/GUIScreenShop.h"

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferTickets.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
// Touches the scene object only when its own state differs, so refilling an unchanged shop causes
// no needless activation calls.
void Shown(Vantor::Component* item, bool active) {
    if (Vantor::Object::IsAlive(item) && item->sceneObject() != nullptr && item->sceneObject()->activeSelf() != active)
        item->sceneObject()->SetActive(active);
}

template <class Offer>
void Pair(const GUIScreenShop::Items& items, const std::vector<std::shared_ptr<Offer>>& offers) {
    // Walks the items, not the offers: with three items and two offers, the item at index 2 fails
    // the size test and is hidden. Offers beyond the last item are not shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        GUIShopOfferItem* item = items[i].get();
        if (item == nullptr) continue;
        // The size test must come first, since it guards the index used by the two tests after it.
        // An inactive offer hides its own item and does not move later offers up.
        const bool active = i < offers.size() && offers[i] && offers[i]->IsActive();
        Shown(item, active);
        if (active) item->Setup(offers[i]);
    }
}

bool OnSale(const GUIShopOfferBundle& item, const ProfileStoreOfferBundle& offer) {
    if (!offer.IsActive()) return false;
    // These six types all hang on the garage feature, which must be both open and available, and
    // their own FeatureDepends is not consulted. Other types need only the feature they name, or
    // none.
    switch (item.Type()) {
        case BundleType::Starter:
        case BundleType::Luxury:
        case BundleType::Premium:
        case BundleType::LuxuryDiscounted:
        case BundleType::PremiumDiscounted:
        case BundleType::StarterDiscounted: return GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::Garage);
        default: {
            const FeatureType depends = item.FeatureDepends();
            return depends == FeatureType::None || GUIProfileLayer::IsFeatureAvailable(depends);
        }
    }
}
}  // namespace

GUIScreenShop::GUIScreenShop(const GUIScreenShop& other)
    : GUIAbstractScreen(other),
      guiOfferCoins(other.guiOfferCoins),
      guiOfferTickets(other.guiOfferTickets),
      guiOfferBundles(other.guiOfferBundles) {}

// The completion event is static, so a listener left behind would outlast the screen. After
// OnLifecycleDestroy has run, this second call works on an already reset handle.
GUIScreenShop::~GUIScreenShop() { Unsubscribe(); }

void GUIScreenShop::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractScreen::OnLifecycleDestroy();
}

void GUIScreenShop::SetupItems(const Items& coins, const Items& tickets, const Bundles& bundles, ProfileStore* store) {
    // Without a store every item is hidden, so no offer from an earlier fill remains on sale.
    if (store == nullptr) {
        for (const auto* list : {&coins, &tickets})
            for (const auto& item : *list) Shown(item.get(), false);
        for (const auto& item : bundles) Shown(item.get(), false);
        return;
    }
    SetupItems(coins, tickets, bundles, store->OffersCoins(), store->OffersTickets(), store->OffersBundles());
}

void GUIScreenShop::SetupItems(const Items& coins, const Items& tickets, const Bundles& bundles,
                               const std::vector<std::shared_ptr<ProfileStoreOfferCoins>>& coinOffers,
                               const std::vector<std::shared_ptr<ProfileStoreOfferTickets>>& ticketOffers,
                               const std::vector<std::shared_ptr<ProfileStoreOfferBundle>>& bundleOffers) {
    Pair(coins, coinOffers);
    Pair(tickets, ticketOffers);
    // The sale rules ask the profile layer about features. With no layer no offer is looked up, so
    // every bundle item ends up hidden.
    const bool flow = GUIProfileLayer::Instance() != nullptr;
    for (const auto& held : bundles) {
        GUIShopOfferBundle* item = held.get();
        if (item == nullptr) continue;
        std::shared_ptr<ProfileStoreOfferBundle> offer;
        if (flow && StoreSettings::IsBundleTypeEnabled(item->Type()))
            for (const auto& candidate : bundleOffers)
                if (candidate && candidate->TypeBundle() == item->Type()) {
                    // The first offer of the item's type decides. If that one is inactive the item
                    // is hidden, even when a later offer of the same type is active.
                    offer = candidate;
                    break;
                }
        const bool shown = offer && OnSale(*item, *offer);
        Shown(item, shown);
        if (shown) item->Setup(offer);
    }
}

// Empty references come through as null pointers, so the result has as many entries as the three
// lists together: 6, 3 and 4 items give 13. Users of the list must expect nulls.
std::vector<GUIShopOfferItem*> GUIScreenShop::AllItems(const Items& coins, const Items& tickets, const Bundles& bundles) {
    std::vector<GUIShopOfferItem*> all;
    for (const auto* list : {&coins, &tickets})
        for (const auto& item : *list) all.push_back(item.get());
    for (const auto& item : bundles) all.push_back(item.get());
    return all;
}

void GUIScreenShop::Setup(ProfileStore* store) { SetupItems(guiOfferCoins, guiOfferTickets, guiOfferBundles, store); }

void GUIScreenShop::ShowScreen(Action callback) {
    Vantor::Ref<GUIScreenShop> self(this);
    // The open event is sent from the base class's completion callback, before the caller's own
    // callback runs, and only if the screen still exists.
    GUIAbstractScreen::ShowScreen([self, callback = std::move(callback)] {
        if (GUIScreenShop* live = self.get()) live->analytics->SendShopOpenEvent();
        if (callback) callback();
    });
    Unsubscribe();
    handleComplete = AbstractStoreItem::OnComplete.Add([self](AbstractStoreItem* item, CostValue) {
        GUIScreenShop* live = self.get();
        auto* offer = dynamic_cast<ProfileStoreOffer*>(item);
        // Buying a consumable leaves its offer on sale, so only other product types need a refill.
        // Completed items that are not store offers are ignored by the cast.
        if (live == nullptr || offer == nullptr || offer->ProductType() == StoreProductType::Consumable) return;
        live->Setup(::ProfileManager::Segment<ProfileStore>());
    });
    analytics->Subscribe(AllItems(guiOfferCoins, guiOfferTickets, guiOfferBundles));
    Setup(::ProfileManager::Segment<ProfileStore>());
}

void GUIScreenShop::HideScreen(Action callback) {
    // Unlike a purchase refill, hiding also discards the prepared open event data, so the next
    // opening does not reuse it.
    Unsubscribe();
    analytics->ClearShopOpenEventData();
    GUIAbstractScreen::HideScreen(std::move(callback));
}

void GUIScreenShop::Unsubscribe() {
    AbstractStoreItem::OnComplete.Remove(handleComplete);
    handleComplete = {};
    if (analytics) analytics->Unsubscribe();
}
