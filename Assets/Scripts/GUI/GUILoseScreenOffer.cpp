/*
 * Picks the store bundle a defeat popup shows and passes on the purchase of the lose-screen one.
 * Setup chooses by the purchase record in the profile, drops an inactive bundle and shows the root
 * and the matching view. Apart from that, while enabled, the component listens to the completion
 * event shared by store items. A purchase does not run Setup here, so the shown bundle changes
 * with the next Setup call.
 */
#include "Assets/Scripts/GUI/GUILoseScreenOffer.h"

#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

using namespace Quorvik::Engine;

namespace {
constexpr const char* Sender = "GUILoseScreenOffer";

// The first match in store order wins; null entries are skipped, and null comes back when no offer
// has the type.
std::shared_ptr<ProfileStoreOfferBundle> FirstBundle(const ProfileStore& store, BundleType type) {
    for (const auto& offer : store.OffersBundles())
        if (offer && offer->TypeBundle() == type) return offer;
    return nullptr;
}
}  // namespace

GUILoseScreenOffer::~GUILoseScreenOffer() { AbstractStoreItem::OnComplete.Remove(completeHandle); }

void GUILoseScreenOffer::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Dropping the earlier handler first keeps one subscription when enabling runs again without a
    // disable between; two would raise the event twice per purchase.
    AbstractStoreItem::OnComplete.Remove(completeHandle);
    Vantor::Ref<GUILoseScreenOffer> self(this);
    completeHandle = AbstractStoreItem::OnComplete.Add([self](AbstractStoreItem* item, CostValue) {
        auto* offer = self.get();
        // The event carries the general item type, so the cast gives null for a null item or one
        // that is not an offer bundle.
        auto* bought = dynamic_cast<ProfileStoreOfferBundle*>(item);
        if (offer != nullptr && bought != nullptr && bought->TypeBundle() == BundleType::LoseScreenOffer)
            offer->OnLoseScreenOfferBought.Raise();
    });
}

void GUILoseScreenOffer::OnLifecycleDisable(bool refresh) {
    AbstractStoreItem::OnComplete.Remove(completeHandle);
    completeHandle = {};
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUILoseScreenOffer::Setup() {
    // Cleared first, so a disabled type or a missing profile segment leaves no bundle from an
    // earlier call.
    bundle = nullptr;
    const bool enabled = StoreSettings::IsBundleTypeEnabled(BundleType::LoseScreenOffer);
    auto* log = Dev::Log();
    if (log) log->Message(Sender, "LoseScreenOffer/isEnabled: " + std::string(enabled ? "True" : "False"));
    auto* store = ::ProfileManager::Segment<ProfileStore>();
    auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    if (enabled && store != nullptr && statistics != nullptr) {
        const bool bought = statistics->BundlePurchased(BundleType::LoseScreenOffer);
        // The enabled check is for the lose-screen type in both cases, so switching that type off
        // hides the quick-start pack here too.
        bundle = FirstBundle(*store, bought ? BundleType::QuickStartPack : BundleType::LoseScreenOffer);
        if (log)
            log->Message(Sender, "LoseScreenOffer/bundle: " + std::string(bundle ? bundle->setup->productId : "null") +
                                  ", type: " + EnumUtils::Name(bundle ? bundle->TypeBundle() : BundleType::None) +
                                  ", IsActive: " + (bundle && bundle->IsActive() ? "True" : "False"));
    }
    // Comes after the log line, which therefore still names a bundle that was found but is
    // inactive.
    if (!bundle || !bundle->IsActive()) bundle = nullptr;
    GUIExtensions::GuiSetActive(root.get(), bundle != nullptr);
    if (bundle == nullptr) return;
    for (const auto& held : guiOfferBundles) {
        GUIShopOfferBundle* view = held.get();
        if (view == nullptr) continue;
        const bool match = view->Type() == bundle->TypeBundle();
        if (match) view->Setup(bundle);
        GUIExtensions::GuiSetActive(view, match);
    }
}
