#include "Assets/Scripts/GUI/GUIProfileLayer.h"

#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Store/StoreManager.h"

using namespace Quorvik::Engine;

namespace {

const AdvertisementManager::TypesInfo& RewardTypes() {
    static const AdvertisementManager::TypesInfo types(std::vector<std::string>{"reward_default"});
    return types;
}

ProfileBank* Bank() { return ::ProfileManager::Segment<ProfileBank>(); }

}  // namespace

GUIProfileLayer::GUIProfileLayer() {
    completeHandle = StoreManager::OnPurchaseComplete().Add(
        [this](const StoreItemPurchase& purchase) { StoreManager_OnPurchaseComplete(purchase); });
}

GUIProfileLayer::~GUIProfileLayer() {
    *alive = false;
    StoreManager::OnPurchaseComplete().Remove(completeHandle);
    IProfileExternalStore* external = nullptr;
    if (const auto profile = attached.lock(); profile && profile->TryExternal(external) && external == this)
        profile->External({});
}

bool GUIProfileLayer::Attach() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const std::shared_ptr<ProfileUser<>> profile = profiles ? profiles->CurrentUser() : nullptr;
    if (!profile) return false;
    profile->External(static_cast<IProfileExternalStore*>(this));
    attached = profile;
    auto* store = profile->Segment<ProfileStore>();
    StoreManager* manager = nullptr;
    if (store && GameLauncher::Manager(manager)) {
        if (!manager->IsPrepare()) manager->PrepareStore(store->StoreCatalog());
        if (!manager->IsConnect()) manager->ConnectStore(true);
    }
    return true;
}

bool GUIProfileLayer::AvailablePurchase(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product) {
    product = nullptr;
    StoreManager* manager = nullptr;
    return GameLauncher::Manager(manager) && manager->GetBuy(item, product);
}

void GUIProfileLayer::InitiatePurchase(const IStoreItemCatalog& item, Callback callback) {
    StoreManager* manager = nullptr;
    // One purchase at a time: a second one while the first waits is refused, not lost.
    if (!GameLauncher::Manager(manager) || waiting) {
        if (callback) callback(false);
        return;
    }
    pending = std::move(callback);
    skipBackgroundAdvertisement = true;
    waiting = true;
    manager->TryBuy(item, [this, alive = alive](bool ok) {
        // A completed purchase answers through the completion event; here only the others end.
        if (*alive && !ok && waiting) Finish(false);
    });
}

void GUIProfileLayer::StoreManager_OnPurchaseComplete(const StoreItemPurchase& purchase) {
    const auto cheque = purchase.UniqueCheque();
    auto answer = [this, alive = alive, cheque](bool result) {
        // A failed replay must not clear the confirmation of an earlier grant.
        if (cheque.second && (result || cheque.first)) cheque.second(result);
        if (*alive) Finish(result);
    };
    auto* store = ::ProfileManager::Segment<ProfileStore>();
    if (!store) {
        answer(false);
        return;
    }
    store->ProcessPurchase(purchase.ProductIdentifier(), true, purchase.UniqueReceipt(),
                           purchase.PurchaseType() == StorePurchaseType::Restore, answer);
}

void GUIProfileLayer::Finish(bool result) {
    waiting = false;
    if (auto callback = std::exchange(pending, nullptr)) callback(result);
}

bool GUIProfileLayer::AvailableStoreGift(const ProfileStoreGift& gift) const {
    return gift.IsReached() && AdvertisementManager::ExistsReward(RewardTypes());
}

void GUIProfileLayer::InitiateStoreGift(ProfileStoreGift& gift, Callback callback) {
    if (!AvailableStoreGift(gift)) {
        if (callback) callback(false);
        return;
    }
    ProfileStoreGift* target = &gift;
    AdvertisementManager::WatchReward(RewardTypes(), "reward_store_gift",
                                      [target, callback, alive = alive](bool, bool rewarded) {
                                          if (!*alive || !rewarded) {
                                              if (callback) callback(false);
                                              return;
                                          }
                                          target->ProcessPurchase(true, true, callback);
                                      });
}

bool GUIProfileLayer::AvailableStoreConversion(const ProfileStoreConversion& conversion) const {
    CostValue missing;
    return BankEnoughBuy(conversion.Cost(), missing);
}

void GUIProfileLayer::InitiateStoreConversion(ProfileStoreConversion& conversion, Callback callback) {
    CostValue missing;
    if (!BankBuy(conversion.Cost(), "shop_conversion", missing)) {
        if (callback) callback(false);
        return;
    }
    conversion.ProcessPurchase(true, true, std::move(callback));
}

bool GUIProfileLayer::InitiateStoreProposal(ProfileStoreProposal& proposal, Callback callback) {
    if (!proposal.IsAvailable()) return false;
    if (proposal.UseFreeBoost()) {
        proposal.ProcessPurchase(true, true, std::move(callback));
        return true;
    }
    if (!AdvertisementManager::ExistsReward(RewardTypes())) return false;
    const std::string placement = proposal.Type() == BoostType::CarSpeed       ? "reward_boost_speed"
                                  : proposal.Type() == BoostType::SeasonReward ? "reward_boost_season_reward"
                                                                               : "reward_boost_" + EnumUtils::Name(proposal.Type());
    ProfileStoreProposal* target = &proposal;
    AdvertisementManager::WatchReward(RewardTypes(), placement, [target, callback, alive = alive](bool, bool rewarded) {
        if (!*alive) return;
        target->ProcessPurchase(rewarded, true, callback);
    });
    return true;
}

bool GUIProfileLayer::BankEnoughBuy(const CostValue& cost, CostValue& missing) const {
    const CostValue value = BankValue();
    missing = cost - value;
    const ProfileBank* bank = Bank();
    return bank && bank->EnoughBuy(cost);
}

bool GUIProfileLayer::BankBuy(const CostValue& cost, const std::string& source, CostValue& missing) {
    ProfileBank* bank = Bank();
    if (!BankEnoughBuy(cost, missing) || !bank || !bank->Buy(cost, source)) return false;
    ::ProfileManager::UpdateTaskSpendMoney(cost);
    return true;
}

void GUIProfileLayer::BankReward(const CostValue& cost, const std::string& source) {
    if (ProfileBank* bank = Bank()) bank->Reward(cost, source, true);
}

CostValue GUIProfileLayer::BankValue() const {
    const ProfileBank* bank = Bank();
    return bank ? bank->ValueCost() : CostValue::Zero({});
}
