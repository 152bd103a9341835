#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUIShopOfferBundle.h"
#include "Assets/Scripts/GUI/GUIShopOfferItem.h"
#include "Assets/Scripts/GUI/ShopScreenAnalytics.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileStore;
class ProfileStoreOfferBundle;
class ProfileStoreOfferCoins;
class ProfileStoreOfferTickets;

// The shop tab of the lobby: coin, ticket and bundle offers from the store section. A bought
// bundle leaves it as soon as its purchase completes.
class GUIScreenShop : public GUIAbstractScreen<GUIScreenShop> {
public:
    using Items = std::vector<Vantor::Ref<GUIShopOfferItem>>;
    using Bundles = std::vector<Vantor::Ref<GUIShopOfferBundle>>;

    Items guiOfferCoins;
    Items guiOfferTickets;
    Bundles guiOfferBundles;

    GUIScreenShop() = default;
    // A copy keeps the scene data; its analytics and subscriptions start over.
    GUIScreenShop(const GUIScreenShop& other);
    ~GUIScreenShop() override;

    void PrepareShopOpenEvent(const ShopOpenEventData& data) { analytics->PrepareShopOpenEvent(data); }
    const std::optional<ShopOpenEventData>& OpenEvent() const { return analytics->OpenEventData(); }
    ShopScreenAnalytics& Analytics() { return *analytics; }
    void Setup(ProfileStore* store);
    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;

    // The fill the screen and the shop layer share: coin and ticket items paired with the
    // offers in order, bundle items by their type under the sale rules.
    static void SetupItems(const Items& coins, const Items& tickets, const Bundles& bundles, ProfileStore* store);
    static void SetupItems(const Items& coins, const Items& tickets, const Bundles& bundles,
                           const std::vector<std::shared_ptr<ProfileStoreOfferCoins>>& coinOffers,
                           const std::vector<std::shared_ptr<ProfileStoreOfferTickets>>& ticketOffers,
                           const std::vector<std::shared_ptr<ProfileStoreOfferBundle>>& bundleOffers);
    // The coin, ticket and bundle items, in that order.
    static std::vector<GUIShopOfferItem*> AllItems(const Items& coins, const Items& tickets, const Bundles& bundles);

protected:
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    std::unique_ptr<ShopScreenAnalytics> analytics = std::make_unique<ShopScreenAnalytics>();
    Vantor::EventHandle handleComplete;
};
