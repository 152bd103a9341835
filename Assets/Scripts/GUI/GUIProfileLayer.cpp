/*
 * Connects the player's profile with the store, the in-game bank, rewarded ads and the alerts on
 * screen. Subscriptions last from awake to destroy, and attaching makes this layer the external
 * store of the current profile. A purchase goes through the store manager, and its complete or
 * failure event lets the profile's store section decide the grant. That event and the buy's own
 * handler may come in either order, so they share one pending slot, and the first to arrive
 * answers the caller. Rewards go into the bank first, then to league and season, and last to
 * particles, sound and vibration. Callbacks that may come late test a shared alive flag before
 * they touch the layer.
 */
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

#include "Vantor/Frame/Time.h"

#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIServerLayer.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreOffer.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Profile/IProfileStore.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Runtime/Engine/Taptic/TapticManager.h"

using namespace Quorvik::Engine;

namespace {

// Looked up on each call, so no pointer is kept across a change of profile. It can be null, which
// callers have to handle.
ProfileBank* Bank() { return ::ProfileManager::Segment<ProfileBank>(); }

// The running ad SDK's age test; false without one.
bool AgeRestricted() {
    // Asked at the moment a message is chosen, so the answer follows the manager that is running
    // then.
    auto* ondrel = Quorvik::Engine::GameLauncher::Manager<Quorvik::Third::OndrelManager>();
    return ondrel != nullptr && ondrel->IsAgeRestricted();
}

// The catalog fields of an item, kept while the wait layer comes up.
class CatalogCopy : public IStoreItemCatalog {
public:
    // Holds the strings by value, since the item passed to InitiatePurchase is only a reference
    // and the callbacks may run after it is gone. The copy serves twice: for the buy itself and,
    // once the wait layer has hidden, to find the offer whose effect is shown.
    explicit CatalogCopy(const IStoreItemCatalog& item)
        : type(item.ProductType()), id(item.ProductIdentifier()), code(item.CurrencyCode()), price(item.CurrencyPrice()) {}
    StoreProductType ProductType() const override { return type; }
    std::string ProductIdentifier() const override { return id; }
    std::string CurrencyCode() const override { return code; }
    float CurrencyPrice() const override { return price; }

private:
    StoreProductType type;
    std::string id;
    std::string code;
    float price;
};

// The first section of the current profile that grants platform purchases.
IProfileStore* ProfileStoreSection() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const auto profile = profiles ? profiles->CurrentUser() : nullptr;
    if (!profile) return nullptr;
    // The first match wins, so the order of the segments decides. The pointer is borrowed from the
    // profile; look it up again instead of storing it.
    for (const auto& segment : profile->Segments())
        if (auto* store = dynamic_cast<IProfileStore*>(segment.get())) return store;
    return nullptr;
}

// Answers a purchase's cheque mark in the same commit as the profile that holds its goods, so a
// stop in between loses neither: a failed commit leaves the mark as it was, and a restore
// replays the purchase. Until that commit the transaction is held as granted by the section
// that granted it, so a replay meanwhile does not grant it again. A refused grant gave nothing,
// and without a profile to save there is nothing to go with: the mark is committed alone.
void AnswerCheque(const StoreItemPurchase& purchase, bool result) {
    // In this pair, first is true while the transaction has no confirmed grant, and second writes
    // the mark.
    const StoreItemPurchase::Cheque& cheque = purchase.UniqueCheque();
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    auto* network = GameLauncher::Manager<NetworkManager>();
    const auto profile = profiles ? profiles->CurrentUser() : nullptr;
    // Here the mark does not wait for a profile commit; it is written at once and the preferences
    // are saved straight after.
    if (!result || !network || !profile) {
        cheque.second(result);
        PlayerPrefsUtils::Save();
        return;
    }
    // This has to pick the same section as ProfileStoreSection does, the first IProfileStore,
    // because the hold is tied to the segment that granted the goods.
    for (const auto& segment : profile->Segments()) {
        if (!dynamic_cast<IProfileStore*>(segment.get())) continue;
        StorePrefs::Cheques::Hold(purchase.ProductIdentifier(), purchase.StoreReceipt().TransactionID(), segment);
        break;
    }
    // The mark's earlier value is the inverse of first: for a new transaction first is true, so
    // before is false and undoing writes false again. For a replay of a confirmed one, before is
    // true.
    const bool before = !cheque.first;
    // One action writes the new mark and the other puts the earlier one back. Both copy the
    // cheque, so neither needs the purchase reference to live on.
    network->SaveUser(profile->UserId(), profile, false, nullptr,
                      {[cheque, result] { cheque.second(result); }, [cheque, before] { cheque.second(before); }});
}

}  // namespace

// Takes over the scene references only. Event handles, the attached profile and a pending purchase
// stay with the source; with shared handles, one layer's Unsubscribe would cut off the other.
GUIProfileLayer::GUIProfileLayer(const GUIProfileLayer& other)
    : GUILayer(other),
      IProfileExternalStore(other),
      guiTouchBlock(other.guiTouchBlock),
      messageAlert(other.messageAlert),
      effectObtainCoins(other.effectObtainCoins),
      effectObtainTickets(other.effectObtainTickets),
      effectObtainCups(other.effectObtainCups),
      effectObtainHints(other.effectObtainHints),
      effectObtainSirens(other.effectObtainSirens) {}

// Clears the alive flag before anything else, so callbacks still held elsewhere return without
// touching the layer.
GUIProfileLayer::~GUIProfileLayer() {
    *alive = false;
    Unsubscribe();
    IProfileExternalStore* external = nullptr;
    // The profile is let go only if it still points at this layer; another layer may have attached
    // to it since, and clearing then would take away that one's store. The weak reference yields
    // nothing when the profile is already gone.
    if (const auto profile = attached.lock(); profile && profile->TryExternal(external) && external == this)
        profile->External({});
}

// Each handler keeps a reference and asks it for the layer when the event fires, so an event that
// comes after the layer is gone does nothing. Every handle stored here needs its counterpart in
// Unsubscribe.
GUIBehaviour::Event GUIProfileLayer::OnLifecycleAwake() {
    Vantor::Ref<GUIProfileLayer> self(this);
    launchHandle = GameLauncher::OnGameDidLaunch().Add([self] {
        if (GUIProfileLayer* layer = self.get()) layer->GameLauncher_OnGameDidLaunch();
    });
    stopHandle = GameLauncher::OnGameWillStop().Add([self] {
        if (GUIProfileLayer* layer = self.get()) layer->GameLauncher_OnGameWillStop();
    });
    backgroundHandle = GameLauncher::OnGameBackground().Add([self] {
        if (GUIProfileLayer* layer = self.get()) layer->GameLauncher_OnGameBackground();
    });
    foregroundHandle = GameLauncher::OnGameForeground().Add([self] {
        if (GUIProfileLayer* layer = self.get()) layer->GameLauncher_OnGameForeground();
    });
    // The engine's ProfileManager is written out in full because the using directive above would
    // make the bare name ambiguous with the global class.
    prepareHandle = Quorvik::Engine::ProfileManager::OnPrepareUser().Add([self](ProfileUser<>* user) {
        if (GUIProfileLayer* layer = self.get()) layer->ProfileManager_OnPrepareUser(user);
    });
    loadHandle = Quorvik::Engine::ProfileManager::OnLoadUser().Add([self](ProfileUser<>* user) {
        if (GUIProfileLayer* layer = self.get()) layer->ProfileManager_OnLoadUser(user);
    });
    unloadHandle = Quorvik::Engine::ProfileManager::OnUnloadUser().Add([self](ProfileUser<>* user) {
        if (GUIProfileLayer* layer = self.get()) layer->ProfileManager_OnUnloadUser(user);
    });
    destroyHandle = Quorvik::Engine::ProfileManager::OnDestroyUser().Add([self](ProfileUser<>* user) {
        if (GUIProfileLayer* layer = self.get()) layer->ProfileManager_OnDestroyUser(user);
    });
    popupShowHandle = GUIPopup::Events().OnWillShow.Add([self](GUIPopup* popup) {
        if (GUIProfileLayer* layer = self.get()) layer->GUIPopup_OnWillShow(popup);
    });
    popupHideHandle = GUIPopup::Events().OnDidHide.Add([self](GUIPopup* popup) {
        if (GUIProfileLayer* layer = self.get()) layer->GUIPopup_OnDidHide(popup);
    });
    completeHandle = StoreManager::OnPurchaseComplete().Add([self](const StoreItemPurchase& purchase) {
        if (GUIProfileLayer* layer = self.get()) layer->StoreManager_OnPurchaseComplete(purchase);
    });
    failureHandle = StoreManager::OnPurchaseFailure().Add([self](const StorePurchaseFailure& failure) {
        if (GUIProfileLayer* layer = self.get()) layer->StoreManager_OnPurchaseFailure(failure);
    });
    debugHandle = Dev::OnDebugAdd([self](IDevDebug& debug) {
        if (GUIProfileLayer* layer = self.get()) layer->Dev_OnDebug(debug);
    });
    // Input starts unblocked, whatever state the scene object was saved in.
    GuiTouchBlock(false);
    return GUILayer::OnLifecycleAwake();
}

// The destructor unsubscribes too; by then the handles are empty and the second pass does nothing.
void GUIProfileLayer::OnLifecycleDestroy() {
    GuiTouchBlock(false);
    Unsubscribe();
    GUILayer::OnLifecycleDestroy();
}

void GUIProfileLayer::Unsubscribe() {
    using Profiles = Quorvik::Engine::ProfileManager;
    // Resets the handle after removal, which is what lets Unsubscribe run more than once.
    const auto remove = [](auto& event, Vantor::EventHandle& handle) {
        if (handle.Valid()) event.Remove(handle);
        handle = {};
    };
    remove(GameLauncher::OnGameDidLaunch(), launchHandle);
    remove(GameLauncher::OnGameWillStop(), stopHandle);
    remove(GameLauncher::OnGameBackground(), backgroundHandle);
    remove(GameLauncher::OnGameForeground(), foregroundHandle);
    remove(Profiles::OnPrepareUser(), prepareHandle);
    remove(Profiles::OnLoadUser(), loadHandle);
    remove(Profiles::OnUnloadUser(), unloadHandle);
    remove(Profiles::OnDestroyUser(), destroyHandle);
    remove(GUIPopup::Events().OnWillShow, popupShowHandle);
    remove(GUIPopup::Events().OnDidHide, popupHideHandle);
    remove(StoreManager::OnPurchaseComplete(), completeHandle);
    remove(StoreManager::OnPurchaseFailure(), failureHandle);
    // Debug handlers are added and removed through functions of Dev rather than an event object,
    // so the helper above does not fit.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
}

void GUIProfileLayer::GuiTouchBlock(bool value) {
    if (Vantor::RectTransform* block = guiTouchBlock.get()) block->sceneObject()->SetActive(value);
}

// Returns whether a profile was there to attach to, and says nothing about the store: true also
// comes back when the store section or the store manager is absent.
bool GUIProfileLayer::Attach() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const std::shared_ptr<ProfileUser<>> profile = profiles ? profiles->CurrentUser() : nullptr;
    if (!profile) return false;
    profile->External(static_cast<IProfileExternalStore*>(this));
    // Remembered weakly, so the destructor can undo the link without keeping the profile alive.
    attached = profile;
    auto* store = profile->Segment<ProfileStore>();
    StoreManager* manager = nullptr;
    if (store && GameLauncher::Manager(manager)) {
        // The catalog is handed over before the connection is opened. Both steps test the
        // manager's state, so attaching again, for example after a change of profile, does not
        // repeat them.
        if (!manager->IsPrepare()) manager->PrepareStore(store->StoreCatalog());
        if (!manager->IsConnect()) manager->ConnectStore(true);
    }
    return true;
}

bool GUIProfileLayer::AvailablePurchase(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product) {
    // Cleared first, so that without a store manager the caller is not left holding an earlier
    // product.
    product = nullptr;
    StoreManager* manager = nullptr;
    return GameLauncher::Manager(manager) && manager->GetBuy(item, product);
}

// Shows the wait layer, buys, hides the layer and then reports. If the grant event comes first, it
// answers the caller and leaves its verdict in tempGrant; if the buy's handler comes first, the
// caller gets the store's ok. A refusal at the start shows no wait layer and no message.
void GUIProfileLayer::InitiatePurchase(const IStoreItemCatalog& item, Callback callback) {
    StoreManager* manager = nullptr;
    // One purchase at a time: a second one while the first waits is refused, not lost.
    if (!GameLauncher::Manager(manager) || waiting) {
        if (callback) callback(false);
        return;
    }
    auto copy = std::make_shared<CatalogCopy>(item);
    // Set before the store is asked, because the complete and failure events recognise this
    // purchase by comparing product identifiers.
    tempProduct = copy->ProductIdentifier();
    // A verdict from an earlier purchase must not decide this one. A missing callback is replaced
    // below by one that does nothing, since with an empty slot the events would not count the
    // purchase as ours and tempGrant would stay unset.
    tempGrant.reset();
    // Answered once: whoever answers first takes the completion out of its slot.
    tempPurchase = callback ? std::move(callback) : Callback([](bool) {});
    adsSkipBackground = true;
    waiting = true;
    // The manager may go away while the wait layer comes up, so it is held by reference and asked
    // for again just before the buy.
    Vantor::Ref<StoreManager> store(manager);
    GUILayer::Show<GUIServerLayer>([this, alive = alive, store, copy] {
        if (!*alive) return;
        auto handler = [this, alive, copy](bool ok) {
            if (!*alive) return;
            // The result is handled only after the wait layer has hidden, so effect and message
            // are not started underneath it.
            GUILayer::Hide<GUIServerLayer>([this, alive, copy, ok] {
                if (!*alive) return;
                // Both flags fall before Finish runs the caller's callback, so that callback can
                // already start the next purchase.
                adsSkipBackground = false;
                waiting = false;
                // A grant that came first decides what the buy shows; the caller has its answer.
                const bool result = ok && tempGrant.value_or(true);
                // The verdict was read above and must not reach the next purchase. Without one the
                // store's ok stands alone; ok true with a refused grant gives false, so no effect
                // plays and the failure text is shown.
                tempGrant.reset();
                if (result) EffectStoreItemPurchase(*copy);
                // Passing ok rather than result is no difference to the caller: a verdict in
                // tempGrant means Finish has already emptied the slot, and without a verdict the
                // two are equal.
                Finish(ok);
                MessagePurchaseResult(result);
            });
        };
        if (StoreManager* live = store.get()) {
            live->TryBuy(*copy, handler);
        } else {
            // A lost manager takes the same way out as a failed buy, so the wait layer is hidden
            // and the caller is answered.
            handler(false);
        }
    });
}

// Leaves tempPurchase alone: restored goods arrive through the complete event and are granted
// there, while the callback carries just the ok that RestoreBuy reports.
void GUIProfileLayer::RestorePurchase(Callback callback) {
    StoreManager* manager = nullptr;
    if (!GameLauncher::Manager(manager)) {
        if (callback) callback(false);
        return;
    }
    adsSkipBackground = true;
    Vantor::Ref<StoreManager> store(manager);
    GUILayer::Show<GUIServerLayer>([this, alive = alive, store, callback = std::move(callback)] {
        if (!*alive) return;
        auto handler = [this, alive, callback](bool ok) {
            GUILayer::Hide<GUIServerLayer>([this, alive, callback, ok] {
                // The flag guards only the member write; the caller hears the result even when the
                // layer is gone.
                if (*alive) adsSkipBackground = false;
                if (callback) callback(ok);
            });
        };
        if (StoreManager* live = store.get()) {
            live->RestoreBuy(handler);
        } else {
            handler(false);
        }
    });
}

bool GUIProfileLayer::BundlePurchased(BundleType type) {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    return statistics && statistics->BundlePurchased(type);
}

// Finds who can grant the product and passes on cheque.first, so the section can tell a new
// transaction from a replay. The section's verdict comes back through answer, which settles the
// mark first and the buyer second.
void GUIProfileLayer::StoreManager_OnPurchaseComplete(const StoreItemPurchase& purchase) {
    const auto cheque = purchase.UniqueCheque();
    // Only the product bought here answers the pending purchase; a restore or replay of another
    // product answers its own mark alone.
    const bool ours = tempPurchase && purchase.ProductIdentifier() == tempProduct;
    // Copies the purchase, as the section may answer later. The mark is settled before the alive
    // test, because a grant has to be recorded even when the layer is gone. A refused new
    // transaction (result false, first true) is marked false; a refused replay (both false) leaves
    // the mark untouched.
    auto answer = [this, alive = alive, purchase, cheque, ours](bool result, bool mark = true) {
        // A failed replay must not clear the confirmation of an earlier grant.
        if (mark && cheque.second && (result || cheque.first)) AnswerCheque(purchase, result);
        if (!*alive || !ours) return;
        // The verdict is of use only while the buy's handler has yet to run; once waiting is false
        // nothing would read it before the next purchase resets it.
        if (waiting) tempGrant = result;
        Finish(result);
    };
    IProfileStore* section = ProfileStoreSection();
    // Without a store section the mark stays unanswered, so the transaction comes back once a
    // profile can grant it; only the buyer hears false.
    if (!section) {
        answer(false, false);
        return;
    }
    if (auto* store = dynamic_cast<ProfileStore*>(section)) {
        ProfileStoreOffer* offer = nullptr;
        // Nothing can grant an unknown product: the buyer hears false rather than nothing.
        if (!store->TryOffer(purchase.ProductIdentifier(), offer)) {
            // Unlike the case without a section, this one also answers the mark of a new
            // transaction.
            answer(false);
            return;
        }
        // ProfileStore is told in addition whether this is a restore; other sections get the call
        // below without that flag.
        store->ProcessPurchase(purchase.ProductIdentifier(), true, cheque.first,
                               purchase.PurchaseType() == StorePurchaseType::Restore, answer);
        return;
    }
    section->ProcessPurchase(purchase.ProductIdentifier(), true, cheque.first, answer);
}

void GUIProfileLayer::StoreManager_OnPurchaseFailure(const StorePurchaseFailure& failure) {
    IProfileStore* section = ProfileStoreSection();
    // Nothing is answered here in this case, so the caller waits for the handler given to TryBuy
    // to reach Finish.
    if (!section) return;
    const bool ours = tempPurchase && failure.ProductIdentifier() == tempProduct;
    // A failed purchase has no cheque to settle; the section is told of the failure and its
    // verdict goes to the buyer if the product matches.
    section->ProcessPurchase(failure.ProductIdentifier(), false, false, [this, alive = alive, ours](bool result) {
        if (!*alive || !ours) return;
        if (waiting) tempGrant = result;
        Finish(result);
    });
}

void GUIProfileLayer::EffectStoreItemPurchase(const IStoreItemCatalog& item) {
    auto* store = ::ProfileManager::Segment<ProfileStore>();
    ProfileStoreOffer* offer = nullptr;
    // Catalog fields carry no reward amounts, so the offer is looked up by its identifier; a
    // product without an offer plays nothing.
    if (store && store->TryOffer(item.ProductIdentifier(), offer) && offer) EffectStoreItemPurchase(*offer);
}

void GUIProfileLayer::EffectStoreItemPurchase(const AbstractStoreItem& item) { EffectClaimReward(item.ProductValue()); }

// Empties both the product and the slot before calling back. The callback may therefore start a
// new purchase without having its state wiped afterwards, and a second Finish finds nothing to
// call.
void GUIProfileLayer::Finish(bool result) {
    tempProduct.clear();
    if (auto callback = std::exchange(tempPurchase, nullptr)) callback(result);
}

// Alerts.

void GUIProfileLayer::ShowAlert(const std::string& text) {
    EffectHintSystem* alert = messageAlert.get();
    // A text that is already on show is not queued again.
    if (!alert || alert->HasValue(text)) return;
    // A show waits for the next frame before it counts as on show.
    const int32_t frame = Vantor::Time::frameCount();
    if (frame == alertFrame && text == alertText) return;
    // Frame and text together drop a repeat that HasValue cannot see yet: the same text asked for
    // twice in frame 100 shows once, while a different text in that frame still shows.
    alertFrame = frame;
    alertText = text;
    alert->Show(text, nullptr);
}

void GUIProfileLayer::AlertMessage(const std::string& text) {
    // Lets code without a pointer to the layer raise an alert; with no layer present the text is
    // dropped.
    if (GUIProfileLayer* layer = Instance()) layer->ShowAlert(text);
}

void GUIProfileLayer::MessagePurchaseResult(bool result) {
    AlertMessage(result ? LocalisationSettings::AlertPurchaseResultTrue() : LocalisationSettings::AlertPurchaseResultFalse());
}
void GUIProfileLayer::MessagePurchaseNotAvailable() { AlertMessage(LocalisationSettings::AlertPurchaseNotAvailable()); }
void GUIProfileLayer::MessageRewardResult(bool result) {
    AlertMessage(result ? LocalisationSettings::AlertRewardResultTrue() : LocalisationSettings::AlertRewardResultFalse());
}
void GUIProfileLayer::MessageRewardFail() {
    // The age text takes precedence when the ad manager reports a restriction; without that
    // manager the plain failure text is used.
    AlertMessage(AgeRestricted() ? LocalisationSettings::AlertRewardAgeRestricted()
                                                  : LocalisationSettings::AlertRewardResultFalse());
}
void GUIProfileLayer::MessageAdsNotLoaded() {
    AlertMessage(AgeRestricted() ? LocalisationSettings::AlertRewardAgeRestricted()
                                                  : LocalisationSettings::AlertAdsNotLoaded());
}
void GUIProfileLayer::MessageBankNotEnough() { AlertMessage(LocalisationSettings::AlertBankNotEnough()); }
void GUIProfileLayer::MessageGarageNeedMinVehicles() { AlertMessage(LocalisationSettings::AlertGarageNeedMinVehicles()); }

// Store items paid in game.

bool GUIProfileLayer::AvailableStoreGift(const ProfileStoreGift& gift) const {
    RewardReport report;
    // The order matters: AvailableReward fills the report, so loaded may be read only after it.
    return gift.IsReached() && AvailableReward(report) && report.loaded;
}

void GUIProfileLayer::InitiateStoreGift(ProfileStoreGift& gift, Callback callback) {
    if (!AvailableStoreGift(gift)) {
        if (callback) callback(false);
        return;
    }
    // The ad's callback comes after this function has returned, so it keeps a pointer. The alive
    // flag vouches for the layer only; the gift has to exist until the callback has run.
    ProfileStoreGift* target = &gift;
    WatchReward(false, AnalyticsSettings::PlacementRewardStoreGift(),
                [this, target, callback, alive = alive](bool, bool rewarded) {
                    if (!*alive || !rewarded) {
                        if (callback) callback(false);
                        return;
                    }
                    // Read before the purchase is processed, so popup and effect show the same
                    // amount whatever processing does to the gift.
                    const CostValue value = target->ProductValue();
                    auto process = [this, target, callback, alive, value] {
                        target->ProcessPurchase(true, true, [this, callback, alive, value](bool ok) {
                            if (ok && *alive) EffectClaimReward(value);
                            if (callback) callback(ok);
                        });
                    };
                    // With a bank layer the goods are granted when its popup runs process; without
                    // one they are granted at once.
                    if (GUIBankLayer* bank = GUILayer::Layer<GUIBankLayer>()) {
                        bank->PopupGiftMoney(value, process);
                    } else {
                        process();
                    }
                });
}

bool GUIProfileLayer::AvailableStoreConversion(const ProfileStoreConversion& conversion) const {
    return BankEnoughBuy(conversion.Cost());
}

void GUIProfileLayer::InitiateStoreConversion(ProfileStoreConversion& conversion, Callback callback) {
    // Kept by value, so a refund returns exactly what was paid even if the conversion's cost
    // changes in between.
    const CostValue cost = conversion.Cost();
    // The price is taken before the goods are given, and BankBuy checks and pays in one call, so
    // no separate availability test is needed.
    if (!BankBuy(cost, ::AnalyticsManager::EventSpendShopConversion())) {
        if (callback) callback(false);
        return;
    }
    ProfileStoreConversion* target = &conversion;
    conversion.ProcessPurchase(true, true, [this, target, cost, callback, alive = alive](bool ok) {
        if (*alive) {
            if (ok) {
                EffectStoreItemPurchase(*target);
            } else if (ProfileBank* bank = Bank()) {
                // The exchange gave nothing: the paid cost goes back, with no analytics gain.
                bank->Reward(cost, ::AnalyticsManager::EventSpendShopConversion(), false);
            }
        }
        if (callback) callback(ok);
    });
}

// The return value says whether the boost was started, not whether it was granted; that comes
// through the callback. A true can still be followed by a refused reward.
bool GUIProfileLayer::InitiateStoreProposal(ProfileStoreProposal& proposal, Callback callback) {
    if (!proposal.IsAvailable()) {
        if (callback) callback(false);
        return false;
    }
    // A free boost takes the place of the ad, so it is tried before ad availability is tested.
    if (proposal.UseFreeBoost()) {
        proposal.ProcessPurchase(true, true, std::move(callback));
        return true;
    }
    if (!AvailableReward()) {
        if (callback) callback(false);
        return false;
    }
    ProfileStoreProposal* target = &proposal;
    WatchReward(proposal.CanSkip(), AnalyticsSettings::PlacementRewardProposalBoost(proposal.Type()),
                [target, callback, alive = alive](bool, bool rewarded) {
                    if (!*alive) return;
                    // Also called for an ad that earned nothing, with rewarded false, so the
                    // proposal itself handles the refusal and gets the callback.
                    target->ProcessPurchase(rewarded, true, callback);
                });
    return true;
}

// Bank primitives.

CostValue GUIProfileLayer::BankValue() const {
    const ProfileBank* bank = Bank();
    // Without a bank the balance reads as zero, so callers need no case of their own for a missing
    // profile.
    return bank ? bank->ValueCost() : CostValue::Zero({});
}

bool GUIProfileLayer::BankEnoughBuy(const CostValue& cost) const {
    CostValue missing;
    return BankEnoughBuy(cost, missing);
}

bool GUIProfileLayer::BankEnoughBuy(const MoneyValue& money) const { return BankEnoughBuy(CostValue::New({money})); }

// Writes missing only when the answer is false. With a cost of 100 coins and 30 in the bank it
// becomes 70; without a bank it is the whole cost. When the bank suffices, the caller's value
// stays as it was.
bool GUIProfileLayer::BankEnoughBuy(const CostValue& cost, CostValue& missing) const {
    const ProfileBank* bank = Bank();
    if (!bank) {
        missing = cost;
        return false;
    }
    if (bank->EnoughBuy(cost)) return true;
    missing = cost - bank->ValueCost();
    return false;
}

bool GUIProfileLayer::BankBuy(const CostValue& cost, const std::string& source) {
    CostValue missing;
    return BankBuy(cost, source, missing);
}

bool GUIProfileLayer::BankBuy(const CostValue& cost, const std::string& source, CostValue& missing) {
    ProfileBank* bank = Bank();
    // The bank needs no null test of its own: BankEnoughBuy is false without one, and the short
    // circuit then skips Buy. Spending counts towards tasks only after Buy has succeeded.
    if (!BankEnoughBuy(cost, missing) || !bank->Buy(cost, source)) return false;
    ::ProfileManager::UpdateTaskSpendMoney(cost);
    return true;
}

bool GUIProfileLayer::BankReward(const CostValue& cost, const std::string& source) {
    ProfileBank* bank = Bank();
    if (!bank) return false;
    // The last argument records the gain in analytics, which the refund of a failed conversion
    // turns off.
    bank->Reward(cost, source, true);
    return true;
}

// Banks the whole value, then passes cups and season amounts on to their own sections as well. For
// 20 coins and 5 cups, both go to the bank and the 5 also go to the league score. The result
// speaks for the bank alone, and the effect plays only if banking worked.
bool GUIProfileLayer::ClaimReward(const CostValue& cost, const std::string& source, bool effect) {
    const bool banked = BankReward(cost, source);
    for (const auto& money : cost.Values()) {
        if (money.IsEmpty()) continue;
        const MoneyType type = money.Type<MoneyType>();
        if (type == MoneyType::Cups) {
            if (auto* league = ::ProfileManager::Segment<ProfileLeaderboard>()) {
                auto* profiles = GameLauncher::Manager<::ProfileManager>();
                const auto user = profiles ? profiles->CurrentUser() : nullptr;
                // The league entry is kept by user, so the score is passed on only with a current
                // user at hand.
                if (user) league->UpdateScore(user->UserId(), user->TimeSessions(), money.Precision());
            }
        } else if (type == MoneyType::Season) {
            if (auto* seasons = ::ProfileManager::Segment<ProfileSeasons>()) seasons->UpdateActiveProgress(money.Precision());
        }
    }
    if (effect && banked) EffectClaimReward(cost);
    return banked;
}

bool GUIProfileLayer::VictoryBankReward(const VictoryBank& bank) {
    // Banked without the effect, as the victory popups play their own counting of the reward.
    return ClaimReward(bank.ValueReward(), bank.Source(), false);
}

void GUIProfileLayer::EffectClaimReward(const CostValue& cost) {
    if (auto* log = Dev::Log()) log->Message(*this, "Purchase Effect <" + cost.Format(false) + ">");
    // Sound and vibration come once per claim, not once per currency: 50 coins, 0 tickets and 1
    // hint play two particle effects and one sound. An empty value plays nothing.
    bool any = false;
    for (const auto& money : cost.Values()) {
        if (money.IsEmpty()) continue;
        any = true;
        GUIEffectParticleSystem* effect = nullptr;
        switch (money.Type<MoneyType>()) {
            case MoneyType::Coins: effect = effectObtainCoins.get(); break;
            case MoneyType::Tickets: effect = effectObtainTickets.get(); break;
            case MoneyType::Cups: effect = effectObtainCups.get(); break;
            case MoneyType::Hints: effect = effectObtainHints.get(); break;
            case MoneyType::Sirens: effect = effectObtainSirens.get(); break;
            // Other types, such as season points, have no particles here but still count for the
            // sound and vibration.
            default: break;
        }
        if (effect) effect->Play();
    }
    if (!any) return;
    AudioManager::TryPlay("gui_reward");
    TapticManager::TryVibrate(VibrateNative::Type::SuccessGUI);
}

void GUIProfileLayer::EffectRewardClaim(const CostValue& cost) {
    if (GUIProfileLayer* layer = Instance()) layer->EffectClaimReward(cost);
}

// Paying by bank or by ad.

bool GUIProfileLayer::AvailableBuyOrWatch(const CostValue& cost) const {
    // An ads cost with no ad ready is not refused yet; it falls through to the bank test, which
    // decides if the cost also counts as a bank value.
    if (CostValueExtension::IsAdsValue(cost) && AvailableReward()) return true;
    if (CostValueExtension::IsBankValue(cost)) return BankEnoughBuy(cost);
    return false;
}

// Returns true only when the bank has paid on the spot. The ad path returns false even though its
// callback may later report true, so callers must take the outcome from the callback.
bool GUIProfileLayer::BuyOrWatch(const CostValue& cost, const std::string& sourceBuy, const std::string& sourceAds,
                                 Callback callback) {
    // The test for an empty cost protects the call to front below.
    if (!AvailableBuyOrWatch(cost) || cost.Values().empty()) {
        if (callback) callback(false);
        return false;
    }
    // The first entry alone chooses between ad and bank, so the order of values in a mixed cost
    // matters.
    const MoneyType type = cost.Values().front().Type<MoneyType>();
    if (MoneyTypeExtension::IsAds(type)) {
        WatchReward(true, sourceAds, [callback](bool, bool granted) {
            if (callback) callback(granted);
        });
        return false;
    }
    if (MoneyTypeExtension::IsBankValue(type)) {
        // Pays the whole cost, not just the entry that chose this path.
        const bool paid = BankBuy(cost, sourceBuy);
        if (callback) callback(paid);
        return paid;
    }
    // Reached when the first entry is neither an ad nor a bank type; nothing is charged, and the
    // caller still gets an answer.
    if (callback) callback(false);
    return false;
}
