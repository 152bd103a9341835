/*
 * Declares the component that stands between the game and the ad commands. Requests enter through
 * the public methods with a placement and usually a callback; the show commands report back
 * through the listener overrides, and the public events carry news out to subscribers. stage_ is
 * the state behind the readiness queries, which turn true at one value, AllReady. Most helpers are
 * held by owning pointers and lent out through accessors, whereas plug-ins stay the property of
 * whoever registered them. Virtual methods, public and protected, let a derived class change how
 * requests and results are handled.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QX/Ads/AppOpenCommand.h"
#include "QX/Ads/AudioAdsHandler.h"
#include "QX/Ads/CheatController.h"
#include "QX/Ads/Conditions/CompositeAdsConditions.h"
#include "QX/Ads/DoubleInterstitialCommand.h"
#include "QX/Ads/FirstSessionLockBannerCondition.h"
#include "QX/Ads/IAdsControllerInternal.h"
#include "QX/Ads/IAdsPlugin.h"
#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/Loader/IAdsLoader.h"
#include "QX/Ads/MonetizationAreaHandling.h"
#include "QX/Ads/PostbidController.h"
#include "QX/Ads/Providers/AdsProviderId.h"
#include "QX/Ads/Providers/IAdsProvider.h"
#include "QX/Ads/RewardedCommand.h"
#include "QX/Ads/AdsInitializationStage.h"
#include "QX/Ads/Tools/AdShowContext.h"
#include "QX/Ads/Tools/AdsLoadingObserver.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"
#include "QX/Ads/Tools/TimeoutController.h"
#include "QX/Utilities/CompositeBool.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Ads {

// The facade of the ad core: owns the providers, the unit registry, the loader, the postbid
// controller, the conditions, the session values, the plug-ins and the show commands; starts
// them in stages up to AllReady, then serves show, load and banner requests through its gates
// and routes unit and command events. A scene component: the provider factories sit on its
// object and its children. Main thread only.
class AdsController : public Vantor::Behaviour,
                      public IAdsControllerInternal,
                      public RewardedCommand::IListener,
                      public InterstitialCommand::IListener,
                      public DoubleInterstitialCommand::IListener,
                      public AppOpenCommand::IListener {
public:
    // Each kind has its own bit, so one value can name several kinds at once: Banner | Rewarded is
    // 1 | 4 = 5. A new kind needs the next free power of two, 32, or it would overlap with
    // existing ones.
    enum class DisableAdTypes : int32_t { None = 0, Banner = 1, Interstitial = 2, Rewarded = 4, Audio = 8, AppOpen = 16 };
    using Gate = std::pair<bool, std::string>;
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using InitializeCallback = std::function<void(bool)>;

    // A provider's initialisation waits at most this long (real seconds).
    static constexpr double ProviderInitializationTimeout = 30.0;

    AdsController();
    ~AdsController() override;

    // Component settings.
    bool preloadAdsOnStart = true;
    // A mask, not a single choice: it may hold several flags joined with the operator at the end
    // of this header. It is separate from the isAdsEnabled_ switch, so IsAdsEnabled() can be true
    // while a kind is disabled here.
    DisableAdTypes disableAdTypes = DisableAdTypes::None;
    // A multi-unit rewarded request without a time-out waits no longer than this for a load.
    float rewardedWaitLimitSeconds = 10.0f;

    // Start-up (returns at once; the stages go on over frames).
    virtual void Initialize(std::shared_ptr<AdsControllerConfig> adsConfig, Vantor::Task<std::string> userIdSource,
                            InitializeCallback initializeCallback);
    // The pointer is kept as it is, without ownership. The plug-in has to stay alive for as long
    // as it is registered.
    void RegisterPlugin(IAdsPlugin* plugin);
    // Call this before the plug-in is destroyed, because the list holds a raw pointer that cannot
    // tell when its object has gone.
    void UnregisterPlugin(IAdsPlugin* plugin);

    // The flag of an ad kind; an unknown kind is refused ("Check logic") with None.
    static DisableAdTypes AdFormatToDisabledAdTypes(Ad ad);

    // Show and readiness.
    void ShowInterstitial(const Placement& placement, Providers::AdCallback adCallback) override;
    virtual void LoadAndShowRewardedAd(const Placement& placement, float timeout, Providers::AdCallback adCallback);
    virtual void ExecuteRewardedCommand(const Placement& placement, float timeout, Providers::AdCallback adCallback);
    void ShowAppOpenAd(const Placement& placement, Providers::AdCallback adCallback) override;
    void ShowAudioIcon(const Placement& placement, Providers::AdCallback adCallback);
    void SetAudioIconPosition(Vantor::Rect rect);
    void StopAudioIcon();
    bool IsInterstitialReady(const Placement& placement);
    bool IsRewardedAdReady();
    bool IsAppOpenAdReady(const Placement& placement);
    bool ShouldUseReserveAdChannel(Ad type) const;
    bool ShouldUsePostbid(Ad type) const;
    void ReportFailureInternal(const AdFailure& failure, const std::string& message, const Placement& placement, Ad type,
                               const Providers::AdCallback& callback);

    // Banner.
    void ShowBanner(const Placement& placement);
    void HideBanner();
    void LoadBanner();
    // Takes a span, not a number of seconds. AdsControllerConfig::Seconds does the conversion: 30
    // becomes 300,000,000 ticks.
    void SetBannerRefreshRate(TimeSpan refreshRate);

    // Manual loading, switches and values from the game.
    void LoadInterstitial(AdChannel adChannel);
    void LoadRewarded(AdChannel adChannel);
    // Reads the general switch alone, which starts as true. A true answer therefore says nothing
    // about start-up, the disabled kinds or the conditions; the gates below answer for those.
    bool IsAdsEnabled() const { return isAdsEnabled_; }
    void SetIsAdsEnabled(bool value);
    void EnableAd(Ad adFormat, bool enable);
    void SyncConditions() override;
    void ConfigureConditions();
    void ResetSessionValues();
    void SetHasUserConsent(bool value);
    void SetDoNotSell(bool value);
    void SetIsAgeRestrictedUser(bool value) override;
    void SetRetentionDay(int32_t retentionDay);
    void SetGameProgress(int32_t newProgress);
    void OverrideAutoRetry(bool autoRetry);
    void OverrideRetryDelay(float minDelay, float maxDelay);
    void OpenDebugMenu(Providers::AdsProviderId providerId);
    // The cheat controller's answer; false before the configuration is taken.
    bool Cheat(const std::string& code);

    // Gates: (allowed, reason).
    bool IsAdFormatEnabled(Ad adFormat) const;
    // The text in a Gate explains a refusal, so test the first member before using the second;
    // Allowed() leaves the text empty.
    Gate IsAdUnitEnabled(Providers::IAdUnit* adUnit) const;
    // Unlike the check above, this one also depends on the show context, so an answer for one
    // context must not be reused for another.
    Gate CanShowAdUnit(Providers::IAdUnit* adUnit, const Tools::AdShowContext& context) const;
    Gate CanLoadAdUnit(Providers::IAdUnit* adUnit) override;
    Gate IsInterstitialPossibleToShowInternal(const Placement& placement) const;
    bool IsInterstitialPossibleToShow(const Placement& placement) const;
    bool CanShowDoubleInterstitial(const Placement& placement) const;

    // State.
    AdsInitializationStage InitializationStage() const { return stage_; }
    // Compares for equality with the final stage, so every intermediate start-up stage still
    // counts as not initialised.
    bool IsInitialized() const { return stage_ == AdsInitializationStage::AllReady; }
    // The same test as IsInitialized, offered through the base interface. Keep the two in step if
    // the meaning of the final stage changes.
    bool IsReadyToLoadAds() const override { return stage_ == AdsInitializationStage::AllReady; }
    // Reads through monetizationAreaHandling_ without a test, so that object must exist before
    // this is called.
    bool IsAdsBusy() const { return monetizationAreaHandling_->IsInArea(); }
    // An answer that was never given reads as false here. Code that must tell "not known" from
    // "not restricted" has to look at the optional itself.
    bool IsAgeRestrictedUser() const { return hasAgeRestrictedUser_.value_or(false); }
    // The accessors that return plain pointers give null while the object behind them does not
    // exist, so callers must test. Ownership stays with the controller: do not delete the result
    // or keep it beyond the controller's life.
    Ads::AdUnits* AdUnits() const override { return adUnits_.get(); }
    // Gives write access even from a const controller, which is why the member behind it is
    // mutable. The banner and audio switches work the same way.
    Conditions::CompositeAdsConditions& AdsConditions() const { return adsConditions_; }
    IMonetizationAreaHandling& MonetizationAreaHandling() const { return *monetizationAreaHandling_; }
    Tools::AdsLoadingObserver* LoadingObserver() const { return loadingObserver_.get(); }
    // Returns a reference, so there is no null to test for: the session values must already exist
    // when this is called.
    IAdsSessionValues& SessionValues() const override { return *sessionValues_; }
    // Shares ownership, so the configuration stays valid for a caller that keeps it. The result is
    // null while config_ is unset.
    std::shared_ptr<AdsControllerConfig> Config() const override { return config_; }
    Utilities::CompositeBool& IsBannerEnabled() const override { return isBannerEnabled_; }
    Utilities::CompositeBool& IsAudioAdEnabled() const { return isAudioAdEnabled_; }
    // A view of the live list, not a copy. Registering or unregistering a plug-in while looping
    // over it can invalidate the loop's iterators.
    const std::vector<IAdsPlugin*>& Plugins() const { return plugins_; }
    Loader::IAdsLoader* AdsLoader() const { return adsLoader_.get(); }
    // The return type is written Ads::PostbidController because, inside this class, the bare name
    // means this method. AdUnits needs the same qualifier, here and on the members below.
    Ads::PostbidController* PostbidController() const { return postbidController_.get(); }
    // The provider registered for the id, or null.
    Providers::IAdsProvider* ResolveProvider(Providers::AdsProviderId id) const;
    // Lets another object announce the audio ad through the controller, so subscribers need to
    // know only this event.
    void NotifyAudioAdWillShow(const Placement& placement) { AudioAdWillShow.Raise(placement); }

    // Events (InterstitialDidShow, RewardedDidShow and AppOpenDidShow are on IAdsController).
    Vantor::Event<AdsInitializationStage> InitializationStageChanged;
    // The payload comes by reference and may be a temporary of the raising code. A handler that
    // needs it later should copy it rather than keep the address.
    Vantor::Event<const Info::RevenuePaidInfo&> RevenuePaid;
    Vantor::Event<const Info::ClickInfo&> AdClicked;
    Vantor::Event<AdChannel> RewardedAdLoaded;
    Vantor::Event<AdChannel> InterstitialAdLoaded;
    Vantor::Event<> BannerLoaded;
    Vantor::Event<const Placement&, const AdCallbackResult&> BannerLoadFailed;
    Vantor::Event<bool> RewardLoadingAction;
    Vantor::Event<bool> DoubleInterstitialCurtainAction;
    Vantor::Event<const Placement&> InterstitialWillShow;
    Vantor::Event<const Placement&> DoubleInterstitialsDidShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> InterstitialDidFail;
    // Each command has its own Step enumeration, so the steps are announced by four separate
    // events, each typed for its command and its kind of unit.
    Vantor::Event<InterstitialCommand::Step, Providers::IInterstitialAdUnit*> InterstitialStepStarted;
    Vantor::Event<DoubleInterstitialCommand::Step, Providers::IInterstitialAdUnit*> DoubleInterstitialStepStarted;
    Vantor::Event<const Placement&> RewardedWillShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> RewardedDidFail;
    Vantor::Event<const Placement&> AudioAdWillShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> AudioAdDidShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> AudioAdDidFail;
    Vantor::Event<AdChannel> AppOpenAdLoaded;
    Vantor::Event<const Placement&> AppOpenWillShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> AppOpenDidFail;
    Vantor::Event<AppOpenCommand::Step, Providers::IAppOpenAdUnit*> AppOpenStepStarted;
    Vantor::Event<RewardedCommand::Step, Providers::IFullscreenAdUnit*> RewardedStepStarted;
    // Carries the kind and the base unit type, so one subscription can serve all formats. The
    // parameters match those of OnAdError.
    Vantor::Event<const Placement&, Ad, Providers::IAdUnit*, const AdFailure&> AnyAdErrorOccured;

    // Rewarded listener.
    void OnLoadStarted() override;
    void OnLoadEnded() override;
    void OnWillShow(const Placement& placement) override;
    void OnFail(const Placement& placement, const AdCallbackResult& result) override;
    void OnSuccess(const Placement& placement, Providers::IFullscreenAdUnit* adUnit,
                   const AdCallbackResult& result) override;
    void OnStepStarted(RewardedCommand::Step step, Providers::IFullscreenAdUnit* adUnit) override;
    // The kind travels as its own argument because an IFullscreenAdUnit pointer does not say which
    // format it belongs to. The interstitial and app-open versions have a specific unit type and
    // need no such argument.
    void OnError(const Placement& placement, Ad adType, Providers::IFullscreenAdUnit* adUnit,
                 const AdFailure& failure) override;
    // Interstitial and double listener.
    void OnComplete(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                    const AdCallbackResult& result) override;
    void OnStepStarted(InterstitialCommand::Step step, Providers::IInterstitialAdUnit* adUnit) override;
    // Differs from the app-open OnError in the pointer type alone. A bare nullptr for the unit
    // would be ambiguous between the two, so pass a typed pointer even when there is no unit.
    void OnError(const Placement& placement, Providers::IInterstitialAdUnit* adUnit, const AdFailure& failure) override;
    void SetCurtain(bool enable) override;
    void OnStepStarted(DoubleInterstitialCommand::Step step, Providers::IInterstitialAdUnit* adUnit) override;
    // Reports one of the two ads together with its unit. The double OnComplete below gives both
    // results but no units, so anything that needs the unit has to be taken here.
    void OnStepCompleted(DoubleInterstitialCommand::Step step, Providers::IInterstitialAdUnit* adUnit,
                         const AdCallbackResult& result) override;
    // Chosen over the other OnComplete versions by its second argument, a result in place of a
    // unit pointer.
    void OnComplete(const Placement& placement, const AdCallbackResult& firstResult,
                    const AdCallbackResult& secondResult) override;
    // App-open listener.
    void OnError(const Placement& placement, Providers::IAppOpenAdUnit* adUnit, const AdFailure& failure) override;
    void OnComplete(const Placement& placement, Providers::IAppOpenAdUnit* adUnit,
                    const AdCallbackResult& result) override;
    void OnStepStarted(AppOpenCommand::Step step, Providers::IAppOpenAdUnit* adUnit) override;

    // The ad-error report: nothing for a dismissal or a skip.
    void OnAdError(const Placement& placement, Ad kind, Providers::IAdUnit* unit, const AdFailure& failure);
    // Also called by the cheat controller to simulate a load failure.
    void OnFullscreenAdLoadFailed(Providers::IAdUnit& unit, const AdFailure& failure);

protected:
    // A derived class that overrides this, OnApplicationPause or OnDestroy must call the version
    // here as well, or the controller's own handling is skipped.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Takes the same arguments as the public interstitial OnComplete, and gives derived classes a
    // point to extend without touching the listener interface.
    virtual void OnInterstitialCommandComplete(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                                               const AdCallbackResult& result);
    virtual void OnDoubleInterstitialComplete(const Placement& placement, const AdCallbackResult& first,
                                              const AdCallbackResult& second);
    virtual void OnRewardedSucceed(const Placement& placement, Providers::IFullscreenAdUnit* adUnit,
                                   const AdCallbackResult& result);
    virtual void OnRewardedDidFail(const Placement& placement, const AdCallbackResult& result);

    // stage_ is private, so derived classes go through this method to move it.
    void UpdateInitializationStage(AdsInitializationStage stage);
    void UpdateBannerVisibility();

private:
    // Pairs a provider with the id it is looked up by. The vector keeps the order of insertion and
    // does not itself prevent two entries with the same id.
    struct ProviderEntry {
        Providers::AdsProviderId id;
        std::shared_ptr<Providers::IAdsProvider> provider;
    };

    bool IsAdDisabled(DisableAdTypes flag) const;
    bool CreateProviders();
    void CreateUnits();
    // Declared without a body, so it can be instantiated just where its definition is visible.
    // Being a template, it keeps the concrete unit type.
    template <class Unit>
    void WireFullscreen(Unit& unit);
    // The arguments are taken by value on purpose: the routine outlives the Initialize call, and
    // references to the caller's objects could dangle once that call has returned.
    Vantor::Task<void> StartupRoutine(std::shared_ptr<AdsControllerConfig> adsConfig,
                                      Vantor::Task<std::string> userIdSource, InitializeCallback initializeCallback);
    // The task carries no value: its end tells the caller that the wait is over, not which id was
    // received.
    Vantor::Task<void> WaitForUserId(Vantor::Task<std::string> userIdSource);
    Vantor::Task<bool> InitializeNetworks(std::shared_ptr<AdsControllerConfig> adsConfig);
    Vantor::Task<void> CompletionRoutine();
    Vantor::Task<void> BannerWait();
    // The one unit of the banner group; null (with "Check logic") when it holds none or several.
    Providers::IBannerAdUnit* SingleBanner() const;
    // The action gets a reference, so it needs no null test of its own.
    void ForEachPlugin(const std::function<void(IAdsPlugin&)>& action);
    void ForEachProvider(const std::function<void(Providers::IAdsProvider&)>& action);
    void OnFullscreenAdLoaded(Providers::IFullscreenAdUnit& unit);
    void OnFullscreenAdShowFailed(Providers::IFullscreenAdUnit& unit, const AdCallbackResult& result);
    // The refusals every show request shares (not initialised, busy, age-restricted), in that
    // order; true when one was reported.
    bool ReportIfRefused(Ad type, const Placement& placement, const Providers::AdCallback& callback,
                         const std::string& notInitialized, const std::string& busy, const std::string& ageRestricted);
    // The one form of a positive answer; a refusal is {false, reason}.
    static Gate Allowed() { return {true, ""}; }

    // Members are destroyed in reverse order of declaration, so the configuration, declared first,
    // is released last. Moving members around changes which helpers still exist while others are
    // being destroyed.
    std::shared_ptr<AdsControllerConfig> config_;
    Tools::TimeoutController timeoutController_;
    std::unique_ptr<Loader::IAdsLoader> adsLoader_;
    std::unique_ptr<Tools::AdsLoadingObserver> loadingObserver_;
    std::vector<ProviderEntry> adsProviders_;
    std::unique_ptr<Ads::AdUnits> adUnits_;
    std::unique_ptr<Tools::MultiUnitSelection> multiUnitSelection_;
    mutable Conditions::CompositeAdsConditions adsConditions_;
    std::unique_ptr<IMonetizationAreaHandling> monetizationAreaHandling_;
    std::shared_ptr<IAdsSessionValues> sessionValues_;
    std::unique_ptr<Ads::PostbidController> postbidController_;
    std::unique_ptr<CheatController> cheatController_;
    std::vector<IAdsPlugin*> plugins_;
    double lastInitializationUpdateTime_ = 0.0;
    std::unique_ptr<AudioAdsHandler> audioAds_;
    bool isAdsEnabled_ = true;
    // These three answers are optionals so that "never told" stays distinct from an explicit
    // false. A plain bool would turn silence into an answer.
    std::optional<bool> hasUserConsent_;
    std::optional<bool> doNotSell_;
    std::optional<bool> hasAgeRestrictedUser_;
    // ShowBanner is the one banner call that names a placement; hiding, loading and changing the
    // rate do not, so it has to be remembered here.
    Placement bannerPlacement_;
    // Built from false, while the audio switch below is built from true: the two start from
    // opposite defaults.
    mutable Utilities::CompositeBool isBannerEnabled_{false};
    mutable Utilities::CompositeBool isAudioAdEnabled_{true};
    std::shared_ptr<Utilities::ObservableBool> isBannerCreated_;
    std::unique_ptr<FirstSessionLockBannerCondition> bannerLock_;
    // Starts below AllReady, so IsInitialized and IsReadyToLoadAds are false from construction on.
    AdsInitializationStage stage_ = AdsInitializationStage::NotInitialized;
    // Cleared when the component goes: late callbacks and waits then touch nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A scoped enumeration has no | of its own, hence the casts. Banner | Rewarded gives 5, which has
// no name but is valid because the underlying type is fixed as int32_t. There is no matching &, so
// testing a flag needs casts too: 5 & 4 is 4 (set), 5 & 2 is 0 (not set).
constexpr AdsController::DisableAdTypes operator|(AdsController::DisableAdTypes a, AdsController::DisableAdTypes b) {
    return static_cast<AdsController::DisableAdTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace QX::Ads
