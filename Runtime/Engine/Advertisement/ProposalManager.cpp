#include "Runtime/Engine/Advertisement/ProposalManager.h"

#include <algorithm>
#include <cctype>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Store/StoreManager.h"

namespace Quorvik::Engine {

namespace {
bool Filled(const ProposalManager::Text& text) {
    return text && !std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

const PrefsValue<TimeSpan>& ProposalManager::PrefsAdvertisementInterTime() {
    static const PrefsValue<TimeSpan> value = PrefsValue<>::TimeSpan("advertisement.inter.time");
    return value;
}
const PrefsValue<int32_t>& ProposalManager::PrefsAdvertisementInterResults() {
    static const PrefsValue<int32_t> value = PrefsValue<>::Int("advertisement.inter.result");
    return value;
}
const PrefsValue<int32_t>& ProposalManager::PrefsAdvertisementInter2Inter() {
    static const PrefsValue<int32_t> value = PrefsValue<>::Int("advertisement.inter2.inter");
    return value;
}
const PrefsValue<float>& ProposalManager::PrefsAdvertisementInterBackground() {
    static const PrefsValue<float> value = PrefsValue<>::Float("advertisement.inter.background");
    return value;
}

// ---- static entries ----

ProposalManager* ProposalManager::Manager() { return GameLauncher::Manager<ProposalManager>(); }

bool ProposalManager::AdvertisementReward(Text& reward, Text& inter1, Text& inter2) {
    reward = inter1 = inter2 = std::nullopt;
    auto* manager = Manager();
    return manager && manager->AdvertisementRewardAvailable(reward, inter1, inter2);
}
bool ProposalManager::AdvertisementInter(Text& inter) {
    inter = std::nullopt;
    auto* manager = Manager();
    return manager && manager->AdvertisementInterAvailable(inter);
}
bool ProposalManager::AdvertisementInter2Inter(Text& inter) {
    inter = std::nullopt;
    auto* manager = Manager();
    return manager && manager->AdvertisementInter2InterAvailable(inter);
}
bool ProposalManager::AdvertisementBanner(Text& banner) {
    banner = std::nullopt;
    auto* manager = Manager();
    return manager && manager->AdvertisementBannerAvailable(banner);
}
bool ProposalManager::AdvertisementInterBackground(Text& inter) {
    inter = std::nullopt;
    auto* manager = Manager();
    return manager && manager->AdvertisementInterBackgroundAvailable(inter);
}
void ProposalManager::GameVictory() {
    if (auto* manager = Manager()) manager->GameLoopVictory();
}
void ProposalManager::GameDefeat() {
    if (auto* manager = Manager()) manager->GameLoopDefeat();
}

// ---- the base's answers ----

void ProposalManager::GameLoopVictory() { AdvertisementInterDecrement(); }
void ProposalManager::GameLoopDefeat() { AdvertisementInterDecrement(); }

bool ProposalManager::AdvertisementRewardAvailable(Text& reward, Text& inter1, Text& inter2) {
    reward = inter1 = inter2 = std::nullopt;
    return false;
}
bool ProposalManager::AdvertisementInterAvailable(Text& inter) {
    inter = std::nullopt;
    return false;
}
bool ProposalManager::AdvertisementInter2InterAvailable(Text& inter) {
    inter = std::nullopt;
    return false;
}
bool ProposalManager::AdvertisementBannerAvailable(Text& banner) {
    banner = std::nullopt;
    return false;
}
bool ProposalManager::AdvertisementInterBackgroundAvailable(Text& inter) {
    inter = std::nullopt;
    return false;
}
bool ProposalManager::AdvertisementBannerPlacement(const Text& banner) { return Filled(banner); }
bool ProposalManager::AdvertisementInterPlacement(const Text& inter) { return Filled(inter); }
bool ProposalManager::AdvertisementInter2InterPlacement(const Text& inter2inter) { return Filled(inter2inter); }
bool ProposalManager::AdvertisementRewardPlacement(const Text& reward) { return Filled(reward); }

void ProposalManager::AdvertisementInterReset() {
    PrefsAdvertisementInterTime().Value(TimeSpan::zero());
    PrefsAdvertisementInterResults().Value(0);
}
void ProposalManager::AdvertisementInterIncrement() {
    PrefsAdvertisementInterResults().Value(PrefsAdvertisementInterResults().Value() + 1);
}
void ProposalManager::AdvertisementInterDecrement() {
    PrefsAdvertisementInterResults().Value(PrefsAdvertisementInterResults().Value() - 1);
}
void ProposalManager::AdvertisementInterChange(TimeSpan value) { PrefsAdvertisementInterTime().Value(value); }
void ProposalManager::AdvertisementInter2InterReset() { PrefsAdvertisementInter2Inter().Value(0); }
void ProposalManager::AdvertisementInter2InterIncrement() {
    PrefsAdvertisementInter2Inter().Value(PrefsAdvertisementInter2Inter().Value() + 1);
}
void ProposalManager::AdvertisementInter2InterDecrement() {
    PrefsAdvertisementInter2Inter().Value(PrefsAdvertisementInter2Inter().Value() - 1);
}
void ProposalManager::AdvertisementInterBackgroundReset() { PrefsAdvertisementInterBackground().Value(0.0f); }
void ProposalManager::AdvertisementInterBackgroundChange(TimeSpan value) {
    PrefsAdvertisementInterBackground().Value(std::chrono::duration<float>(value).count());
}

bool ProposalManager::ProfileLoaded() {
    auto* profile = GameLauncher::Manager<ProfileManager>();
    return profile && profile->IsUserLoad();
}

void ProposalManager::GameLauncher_OnGameBackground() {
    if (ProfileLoaded()) timeSceneOnBackground = DateGlobal::UtcNow();
}

void ProposalManager::GameLauncher_OnGameForeground() {
    // The length of the last stay, not a sum.
    if (ProfileLoaded()) AdvertisementInterBackgroundChange(DateGlobal::UtcNow() - timeSceneOnBackground);
}

void ProposalManager::AdvertisementManager_OnRewardAdvertisement(AdvertisementManager*, const AdvertisementConst::TypesInfo&,
                                                                 const std::string&, bool) {
    AdvertisementInterReset();
    AdvertisementInterBackgroundReset();
}

void ProposalManager::AdvertisementManager_OnInterAdvertisement(AdvertisementManager*,
                                                                const AdvertisementConst::TypesInfo& types,
                                                                const std::string&) {
    const Text text = types.Info();
    if (AdvertisementInterPlacement(text)) AdvertisementInter2InterIncrement();
    if (AdvertisementInter2InterPlacement(text)) AdvertisementInter2InterReset();
    AdvertisementInterReset();
    AdvertisementInterBackgroundReset();
}

void ProposalManager::StoreManager_OnPurchaseFailure(const StorePurchaseFailure&) { AdvertisementInterBackgroundReset(); }
void ProposalManager::StoreManager_OnPurchaseComplete(const StoreItemPurchase&) { AdvertisementInterBackgroundReset(); }

// ---- lifecycle ----

Vantor::Routine ProposalManager::LaunchManager() {
    co_await AbstractManager::LaunchManager();
    timeSceneOnBackground = DateTime{};
    AdvertisementInterBackgroundReset();
}

void ProposalManager::StartManager() {
    AbstractManager::StartManager();
    Unsubscribe();
    // The handlers hold the manager weakly: one freed without its stop step is skipped.
    Vantor::Ref<ProposalManager> self(this);
    background = GameLauncher::OnGameBackground().Add([self] {
        if (auto* m = self.get()) m->GameLauncher_OnGameBackground();
    });
    foreground = GameLauncher::OnGameForeground().Add([self] {
        if (auto* m = self.get()) m->GameLauncher_OnGameForeground();
    });
    inter = AdvertisementManager::IInter::OnAdvertisement().Add(
        [self](AdvertisementManager* a, const AdvertisementConst::TypesInfo& t, const std::string& p) {
            if (auto* m = self.get()) m->AdvertisementManager_OnInterAdvertisement(a, t, p);
        });
    reward = AdvertisementManager::IReward::OnAdvertisement().Add(
        [self](AdvertisementManager* a, const AdvertisementConst::TypesInfo& t, const std::string& p, bool s) {
            if (auto* m = self.get()) m->AdvertisementManager_OnRewardAdvertisement(a, t, p, s);
        });
    complete = StoreManager::OnPurchaseComplete().Add([self](const StoreItemPurchase& purchase) {
        if (auto* m = self.get()) m->StoreManager_OnPurchaseComplete(purchase);
    });
    failure = StoreManager::OnPurchaseFailure().Add([self](const StorePurchaseFailure& f) {
        if (auto* m = self.get()) m->StoreManager_OnPurchaseFailure(f);
    });
}

ProposalManager::~ProposalManager() { Unsubscribe(); }

void ProposalManager::StopManager() {
    Unsubscribe();
    AbstractManager::StopManager();
}

void ProposalManager::Unsubscribe() {
    GameLauncher::OnGameBackground().Remove(background);
    GameLauncher::OnGameForeground().Remove(foreground);
    AdvertisementManager::IInter::OnAdvertisement().Remove(inter);
    AdvertisementManager::IReward::OnAdvertisement().Remove(reward);
    StoreManager::OnPurchaseComplete().Remove(complete);
    StoreManager::OnPurchaseFailure().Remove(failure);
    background = foreground = inter = reward = complete = failure = {};
}

}  // namespace Quorvik::Engine
