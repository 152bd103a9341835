#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/PresentationType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/Profile/IProfileExternalStore.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Settings::Gifts {
class DailyCurrencyReward;
}
namespace Settings::Rewards {
class VehicleReward;
}
class AbstractStoreItem;
class Level;
class ProfileGarageVehicle;
class ProfileGiftMonth;
class ProfileHardmodeReward;
class ProfileSeason;
class ProfileSeasonGoal;
class ProfileTaskGift;
class ProfileHardmodeLevel;
class ProfileLevel;
class ProfileRace;
class ProfileStoreConversion;
class ProfileStoreGift;
class ProfileStoreProposal;
class ProfileTrevalo;
class VictoryBank;
namespace Quorvik::Engine {
class EffectHintSystem;
class GUIEffectParticleSystem;
class GUIPopup;
class IDevDebug;
}  // namespace Quorvik::Engine

// The game flow controller: the interface scene's layer every view reaches by type. It is the
// profile's external store (platform purchases through the store facade and their grants) and
// answers feature gating, the game's advertisement requests and every bank spend and reward
// claim the screens ask for.
class GUIProfileLayer : public Quorvik::Engine::GUILayer, public Quorvik::Engine::IProfileExternalStore {
public:
    using CostValue = Quorvik::Engine::CostValue;
    using RewardCallback = std::function<void(bool adPath, bool granted)>;
    using MeetValue = ProgressSettings::MeetValue;

    // Computed afresh on every request.
    struct RewardReport {
        bool skipAffordable = false;
        bool loaded = false;
        Quorvik::Engine::AdvertisementUnitReward unit;
    };
    struct InterReport {
        bool noAds = false;
        bool loaded = false;
        Quorvik::Engine::AdvertisementUnitInter unit;
    };
    struct BannerReport {
        bool noAds = false;
        bool loaded = false;
        Quorvik::Engine::AdvertisementUnitBanner unit;
    };

    GUIProfileLayer() = default;
    // A copy keeps the scene data; subscriptions, pending answers and marks start over.
    GUIProfileLayer(const GUIProfileLayer& other);
    GUIProfileLayer& operator=(const GUIProfileLayer&) = delete;
    ~GUIProfileLayer() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIProfileLayer>(*this); }

    // The flow controller of the interface scene, or null while none lives.
    static GUIProfileLayer* Instance() { return Layer<GUIProfileLayer>(); }

    // Swallows every touch while on (the map's victory counting, the lucky box's coin flight).
    void GuiTouchBlock(bool value);

    // Scene transitions. A continuation callback gets the rest of the transition to run when the
    // caller's own work is done; a plain callback runs at the very end of the level arrival.
    using Continuation = std::function<void(std::function<void()> next)>;
    using Action = std::function<void()>;
    void InitiateWelcome(Continuation callback);
    void InitiateWelcomeToLobby(Continuation callback);
    void InitiateWelcomeToLevel(Continuation callback);
    void InitiateLobbyToLevel(LevelType type, int32_t current, Action callback);
    // Virtual so a test of the victory can hand over at once.
    virtual void InitiateVictory(const VictoryBank& victoryBank, Continuation callback);
    void InitiateVictoryToLevel(const VictoryBank& victoryBank, Continuation callback);
    void InitiateVictoryToLobby(const VictoryBank& victoryBank, Continuation callback);
    void InitiateLevelToLobby(const std::string& placement, Continuation callback);
    void InitiateRestartToLevel(const std::string& placement, Action callback);
    void InitiateStageToLevel(Action callback);

    // Arrivals. `prepareCallback` gets the rest of the arrival once its views are shown.
    void GuiWelcomeLobby(ProfileTrevalo* profile, ProfileLevel* profileLevel, const VictoryBank& victoryBank,
                         bool sessionEntry, Continuation prepareCallback, Action callback);
    void GuiWelcomeLevel(ProfileTrevalo* profile, const VictoryBank& victoryBank, Continuation prepareCallback,
                         Action callback);
    // The lobby's arrival has not ended: its presentations, proposals or returns still run or
    // wait for the player.
    bool InLobbyArrival() const;
    // The player leaves the lobby before its arrival has ended: the arrival shows nothing more
    // (a popup it shows closes as usual, and its chain stops there).
    void LeaveLobbyArrival();
    // Feature presentations: `seen` once it was seen, `next` once it is over. `skip`, when given,
    // replaces `next` if a view of the presentation is not registered.
    static void PresentLobbyFeature(PresentationType presentation, FeatureType feature, Action seen, Action next,
                                    Action skip = nullptr);
    static void PopupShowFeature(FeatureType type, Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeTasks(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeMonthly(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeLeaderboard(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeRace(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeHardMode(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeFortuneWheel(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeGarage(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeProfile(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeRate(Action seen, Action next, Action skip = nullptr);
    static void PopupWelcomeSeason(Action seen, Action next, Action skip = nullptr);

    // Event handlers.
    void GameLauncher_OnGameDidLaunch();
    void GameLauncher_OnGameWillStop();
    void GameLauncher_OnGameBackground();
    void GameLauncher_OnGameForeground();
    void ProfileManager_OnPrepareUser(Quorvik::Engine::ProfileUser<>* user);
    void ProfileManager_OnLoadUser(Quorvik::Engine::ProfileUser<>* user);
    void ProfileManager_OnUnloadUser(Quorvik::Engine::ProfileUser<>* user);
    void ProfileManager_OnDestroyUser(Quorvik::Engine::ProfileUser<>* user);
    void GUIPopup_OnWillShow(Quorvik::Engine::GUIPopup* popup);
    void GUIPopup_OnDidHide(Quorvik::Engine::GUIPopup* popup);
    void Dev_OnDebug(Quorvik::Engine::IDevDebug& debug);
    // True from the start of a transition until its sequence's final has been called.
    bool InTransition() const { return transitionRunning; }

    // Registers the layer as the current profile's external store and hands the store facade
    // the profile's catalog, connected; false without a profile.
    bool Attach();

    // Feature gating; these read only the profile and the settings.
    static bool IsFeatureAvailable(FeatureType feature);
    static bool IsFeatureOpenAndAvailable(FeatureType type);
    static bool IsFeatureOpenAndSeen(FeatureType type);
    static bool IsFeatureGuide(FeatureType type);
    static bool IsFeatureGuideSeen(FeatureType type);
    static bool FeatureLobbyGuide(int32_t level, bool lobby, FeatureType type);
    static bool FeatureLobbyAvailableOpen(int32_t level, bool lobby, MeetValue& meet);
    static bool FeatureLobbyAvailableClose(int32_t level, FeatureType& feature);
    static bool CanFeatureLobbyOpen(FeatureType feature);
    static bool CanFeatureLobbyClose(FeatureType feature);
    static bool TestLevel(const std::function<bool(const Level&)>& test);
    static void OpenFeature(FeatureType feature);
    static void CloseFeature(FeatureType feature, const std::function<void()>& close, const std::function<void()>& next);
    static void CheckCloseFeature(FeatureType feature, const std::function<void()>& callback);
    static void TryNewMonthlyChallenge();

    // Purchases.
    bool AvailablePurchase(const Quorvik::Engine::IStoreItemCatalog& item,
                           std::shared_ptr<Quorvik::Engine::StoreItemProduct>& product) override;
    void InitiatePurchase(const Quorvik::Engine::IStoreItemCatalog& item, Callback callback) override;
    virtual void RestorePurchase(Callback callback);
    static bool BundlePurchased(BundleType type);
    void StoreManager_OnPurchaseComplete(const Quorvik::Engine::StoreItemPurchase& purchase);
    void StoreManager_OnPurchaseFailure(const Quorvik::Engine::StorePurchaseFailure& failure);
    void EffectStoreItemPurchase(const Quorvik::Engine::IStoreItemCatalog& item);
    void EffectStoreItemPurchase(const AbstractStoreItem& item);
    // The waiting layer is up while a platform purchase runs.
    bool IsWaiting() const { return waiting; }
    // While set the return from the background shows no interstitial.
    bool SkipBackgroundAdvertisement() const { return adsSkipBackground; }

    // Alerts.
    void ShowAlert(const std::string& text);
    static void AlertMessage(const std::string& text);
    static void MessagePurchaseResult(bool result);
    static void MessagePurchaseNotAvailable();
    static void MessageRewardResult(bool result);
    static void MessageRewardFail();
    static void MessageAdsNotLoaded();
    static void MessageBankNotEnough();
    static void MessageGarageNeedMinVehicles();

    // Advertisements. The four Exist forwards are where the profile manager's pacing is asked.
    bool AvailableReward(RewardReport& report) const;
    bool AvailableReward() const;
    virtual bool ExistReward(Quorvik::Engine::AdvertisementUnitReward& unit) const;
    virtual bool ExistInterstitial(Quorvik::Engine::AdvertisementUnitInter& unit) const;
    virtual bool ExistBanner(Quorvik::Engine::AdvertisementUnitBanner& unit) const;
    virtual bool ExistInterstitialBackground(Quorvik::Engine::AdvertisementUnitInter& unit) const;
    bool BankAvailableBuySkipReward() const;
    static CostValue BankCostSkipReward();
    bool BankBuySkipReward(const std::string& placement);
    void WatchReward(bool canSkip, const std::string& placement, RewardCallback callback);
    static bool IsActiveBundleNoAds();
    bool AvailableInterstitial(InterReport& report) const;
    void WatchInterstitial(const std::string& placement, Callback callback);
    bool AvailableBanner(BannerReport& report) const;
    bool ShowBanner();
    void HideBanner();
    static bool PauseLevelForAd();
    static void ResumeLevelAfterAd(bool pausedByAd);
    Vantor::Routine CoroutineBackground();
    // A race that ran out while the game was away: its result opens once the lobby is in front.
    Vantor::Routine CoroutineRaceReturn();
    bool IsRewardShowing() const { return adsRewardShowing; }

    // Bank primitives.
    CostValue BankValue() const;
    bool BankEnoughBuy(const CostValue& cost) const;
    bool BankEnoughBuy(const Quorvik::Engine::MoneyValue& money) const;
    bool BankEnoughBuy(const CostValue& cost, CostValue& missing) const;
    bool BankBuy(const CostValue& cost, const std::string& source);
    bool BankBuy(const CostValue& cost, const std::string& source, CostValue& missing);
    bool BankReward(const CostValue& cost, const std::string& source);
    bool ClaimReward(const CostValue& cost, const std::string& source, bool effect);
    bool VictoryBankReward(const VictoryBank& bank);
    void EffectClaimReward(const CostValue& cost);
    static void EffectRewardClaim(const CostValue& cost);

    // Paying by bank or by ad.
    bool AvailableBuyOrWatch(const CostValue& cost) const;
    bool BuyOrWatch(const CostValue& cost, const std::string& sourceBuy, const std::string& sourceAds, Callback callback);

    // Boosters.
    void BankBonusCoreAvailable(MoneyType type, const std::string& placement, Callback available);
    bool BankBonusCoreBuy(MoneyType type, const std::string& placement);

    // Revives and level rewards.
    bool BankBuyRevive(ProfileLevel& level, const std::string& analyticsEvent);
    void BankRevive(ProfileLevel& level, const std::string& placement, RewardCallback callback);
    void BankRewardLoseScreenOffer(ProfileLevel& level);
    void BankRewardLuckyBox(ProfileLevel& level, const CostValue& reward, const std::string& placement,
                            RewardCallback callback);

    // Paid entries.
    bool BankEnoughBuyHardmodeLevel(const ProfileHardmodeLevel& level) const;
    void BankBuyHardmodeLevel(const ProfileHardmodeLevel& level, Callback callback);
    bool BankEnoughBuyRace(const ProfileRace& race) const;
    bool BankBuyRace(ProfileRace& race);

    // Store items paid in game.
    bool AvailableStoreGift(const ProfileStoreGift& gift) const;
    void InitiateStoreGift(ProfileStoreGift& gift, Callback callback);
    bool AvailableStoreConversion(const ProfileStoreConversion& conversion) const;
    void InitiateStoreConversion(ProfileStoreConversion& conversion, Callback callback);
    // False when the proposal could not start (the callback has then been answered false).
    bool InitiateStoreProposal(ProfileStoreProposal& proposal, Callback callback);

    // Feature reward claims: each checks its section first and answers, or calls back, only on
    // the paths it names.
    // The meet-vehicle popup presents the vehicle; `callback` runs once it is taken, or at once
    // (warned) when the garage has no such vehicle or has it open already; `closed` runs once
    // when the popup hides with the vehicle not taken.
    void ClaimVehicle(VehicleType vehicleType, Action callback, Action closed = nullptr);
    void ClaimLeaderboardReward(Action tempHide);
    bool ClaimTasksGiftReward(ProfileTaskGift& gift);
    bool AvailableBonusTaskReward() const;
    void WatchBonusTaskReward(RewardCallback callback);
    bool ClaimSeasonGoalReward(ProfileSeasonGoal& goal, bool effect);
    void ClaimSeasonVehicle(ProfileSeason& season);
    bool ClaimSeasonAvailableReward(bool effect);
    void ClaimDailyReward(const Settings::Gifts::DailyCurrencyReward& reward, bool effect);
    // `callback` runs once: after the vehicle is taken and the day claimed, or when the popup
    // hides without it (the day staying claimable).
    void ClaimDailyReward(const Settings::Rewards::VehicleReward& reward, Action callback);
    void ClaimGiftMonthReward(ProfileGiftMonth& gift, bool effect);
    // Money: `callback`, then the bank. A vehicle: its presentation; `callback` once taken (at
    // once without such a vehicle in the garage), `closed` when it hides untaken.
    void ClaimHardmodeReward(LevelType levelType, const ProfileHardmodeReward& reward, Action callback,
                             Action closed = nullptr);

    // Garage actions.
    bool CanBuyOpenVehicle(const ProfileGarageVehicle& vehicle) const;
    bool BuyOpenVehicle(ProfileGarageVehicle& vehicle);
    bool EquipGarageVehicle(ProfileGarageVehicle& vehicle);
    bool UnequipGarageVehicle(ProfileGarageVehicle& vehicle);
    // From a locked vehicle to the feature that unlocks it.
    void GarageVehicleRequirementRedirection(ProfileGarageVehicle& vehicle, Action callback);

    // The shop layer over the current screen, or the shop screen, told why it opened.
    static void OpenShopLayer(const ShopOpenEventData& data);
    static void OpenShopLayer(ShopOpenSource source, ShopOpenTrigger trigger);
    static void RedirectShop(const ShopOpenEventData& data);
    static void RedirectShop(ShopOpenSource source, ShopOpenTrigger trigger);

    Vantor::Ref<Vantor::RectTransform> guiTouchBlock;
    // Shows the alert texts; may be absent.
    Vantor::Ref<Quorvik::Engine::EffectHintSystem> messageAlert;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectObtainCoins;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectObtainTickets;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectObtainCups;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectObtainHints;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectObtainSirens;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;

private:
    struct Arrival;
    void Finish(bool result);
    void Unsubscribe();
    // Refuses a transition while another has not called its final yet.
    bool BeginTransition(const char* name);
    // The prepare step of a transition's arrival: hide the transit layer, then the final, then the arrival.
    template <class Transit>
    Continuation Closing(Action final, bool welcome);
    static void Clear(Action next);
    static void MusicLobby();
    static void MusicLevel();
    static void ProposalChain(std::shared_ptr<Arrival> arrival, Action next);
    static void ReturnStep(std::shared_ptr<Arrival> arrival, Action next);

    // The latest lobby arrival, while any of its steps holds it.
    std::weak_ptr<Arrival> lobbyArrival;
    // The completion of the purchase started here, until answered.
    Callback tempPurchase;
    // The product that purchase is for; a grant of another product never answers it.
    std::string tempProduct;
    // A grant that came before its buy result.
    std::optional<bool> tempGrant;
    bool waiting = false;
    bool adsSkipBackground = false;
    // The alert last asked for and its frame: one press may ask twice (its owner and its button).
    std::string alertText;
    int32_t alertFrame = -1;
    bool adsRewardShowing = false;
    bool transitionRunning = false;
    Vantor::EventHandle launchHandle, stopHandle;
    Vantor::EventHandle backgroundHandle, foregroundHandle;
    // The race was running when the game went to the background.
    bool raceRunningAway = false;
    Vantor::EventHandle prepareHandle, loadHandle, unloadHandle, destroyHandle;
    Vantor::EventHandle popupShowHandle, popupHideHandle;
    Vantor::EventHandle completeHandle;
    Vantor::EventHandle failureHandle;
    Vantor::EventHandle debugHandle;
    std::weak_ptr<Quorvik::Engine::ProfileUser<>> attached;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
