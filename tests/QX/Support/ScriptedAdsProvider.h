/*
 * Simulates ad units, the provider that creates them and a factory for that provider on top of a
 * fake mediation network. A load takes a unit from Empty to Loading, and the answer takes it to
 * Filled or back to Empty; a fullscreen show goes through Showing and ends at Empty. The shared
 * base sends loads and converts answers, while the derived units decide which callbacks and events
 * follow. Units and provider keep a plain reference to the network, so it must outlive them.
 */
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QX/Ads/Providers/AdsProviderId.h"
#include "QX/Ads/Providers/IAdsProvider.h"
#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "QX/Ads/Tools/ScheduleLoadUtility.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

// Units over the scriptable mediation network, keeping the status rules of the unit
// contract. Every network answer is posted to the main thread (in arrival order) before it
// touches the unit, as the real adapters do; a failed load completes the pending rewarded
// load callbacks with its failure.
// What every scripted unit keeps: its id, kind, channel, settings, status, loaded details and
// last failure, read through the unit contract.
template <class Interface>
class ScriptedAdUnitState : public Interface {
public:
    using Network = Vantor::MediationNetworkFake;
    using UnitStatus = QX::Ads::Providers::AdUnitStatus;

    // Copies the Android id and the channel out of the settings but does not keep the settings
    // object. Settings() therefore returns null until SetSettings is called.
    ScriptedAdUnitState(Network& network, const QX::Ads::Config::AdUnitSettings& settings, QX::Ads::Ad type)
        : network_(network), id_(settings.AndroidId), channel_(settings.Channel), type_(type) {}

    using Interface::Load;
    const std::string& AdUnitId() const override { return id_; }
    std::shared_ptr<QX::Ads::Config::AdUnitSettings> Settings() const override { return settings_; }
    void SetSettings(std::shared_ptr<QX::Ads::Config::AdUnitSettings> settings) override { settings_ = std::move(settings); }
    QX::Ads::Ad Type() const override { return type_; }
    QX::Ads::AdChannel Channel() const override { return channel_; }
    std::optional<QX::Ads::AdDetails> LoadedAdDetails() const override { return details_; }
    std::optional<QX::Ads::AdFailure> LastFailure() const override { return lastFailure_; }
    UnitStatus Status() const override { return status_; }
    void ScheduleLoad(Quorvik::Engine::TimeSpan delay) override {
        QX::Ads::Components::Ads::Tools::ScheduleLoadUtility::ScheduleLoadImpl(*this, status_, delay);
    }

protected:
    // Called on the main thread with the network's answer to the last load.
    virtual void OnLoadAnswer(const Network::LoadAnswer& answer) = 0;
    // Sends a load to the network; the answer comes back through the main thread.
    void StartLoad(std::optional<double> floor) {
        // Set before the request goes out, because OnLoadAnswer drops an answer that finds the
        // unit in another status. Clearing the details as well means LoadedAdDetails is empty for
        // the whole load.
        status_ = UnitStatus::Loading;
        details_.reset();
        // Weak, so a pending answer does not keep a discarded unit alive. The unit must be owned
        // by a shared_ptr; otherwise this pointer is empty and the answer is dropped without a
        // trace.
        std::weak_ptr<QX::Ads::Providers::IAdUnit> self = this->weak_from_this();
        // The answer is captured by value in the posted job, since the reference belongs to the
        // network's call and the job may run after that call has ended.
        network_.Load(id_, floor, [self](const Network::LoadAnswer& answer) {
            Vantor::MainThread::Post([self, answer] {
                if (auto unit = std::dynamic_pointer_cast<ScriptedAdUnitState>(self.lock())) unit->OnLoadAnswer(answer);
            });
        });
    }
    // The details of a fill as the network reported them (revenue passed on unchecked).
    QX::Ads::AdDetails Details(const Network::LoadAnswer& answer) const {
        QX::Ads::AdDetails details;
        details.AdUnit = id_;
        details.Network = answer.network;
        // Without a reported revenue the field keeps its default instead of taking whatever
        // answer.revenue holds.
        if (answer.hasRevenue) details.Revenue = answer.revenue;
        details.RevenueCurrency = answer.currency;
        return details;
    }
    // Meant for answers other than Fill. NoConnection keeps its own reason and the remaining kinds
    // become NoFill; the network's error code is passed on in both cases.
    QX::Ads::AdFailure Failure(const Network::LoadAnswer& answer) const {
        auto reason = answer.kind == Network::LoadKind::NoConnection ? QX::Ads::AdFailureReason::NoConnection
                                                                     : QX::Ads::AdFailureReason::NoFill;
        return QX::Ads::AdFailure(reason, answer.errorCode, std::nullopt, {}, std::nullopt);
    }

    Network& network_;
    std::string id_;
    QX::Ads::AdChannel channel_;
    QX::Ads::Ad type_;
    std::shared_ptr<QX::Ads::Config::AdUnitSettings> settings_;
    UnitStatus status_ = UnitStatus::Empty;
    std::optional<QX::Ads::AdDetails> details_;
    std::optional<QX::Ads::AdFailure> lastFailure_;
};

// Fullscreen unit with the cycle Empty, Loading, Filled, Showing, Empty. It does not reload by
// itself after a show or a failed load: a new load comes from Load, Burn or a scheduled load.
// Derived units adapt it through CompleteLoadCallbacks and ClosedResult, and the counters and
// recorded floors are public for tests to read.
template <class Interface>
class ScriptedFullscreenAdUnit : public ScriptedAdUnitState<Interface> {
public:
    using Base = ScriptedAdUnitState<Interface>;
    using Network = Vantor::MediationNetworkFake;
    using UnitStatus = QX::Ads::Providers::AdUnitStatus;
    using Base::Base;
    using Base::Load;
    using Base::id_;
    using Base::type_;
    using Base::status_;
    using Base::details_;
    using Base::lastFailure_;
    using Base::network_;

    // LoadingScheduled is accepted so that a scheduled load can start when its delay is over. In
    // Loading, Filled or Showing the call does nothing, so loadCount counts requests sent to the
    // network: a second Load while the first is still Loading leaves it at 1.
    void Load() override {
        if (status_ != UnitStatus::Empty && status_ != UnitStatus::LoadingScheduled) return;
        ++loadCount;
        this->StartLoad(floor_);
    }
    // Throws away a loaded ad and requests another at once; in a status other than Filled it
    // returns false and changes nothing. A unit loaded once and then burned has burnCount 1 and
    // loadCount 2.
    bool Burn() override {
        if (status_ != UnitStatus::Filled) return false;
        details_.reset();
        // Must come before Load, which would return early on a Filled unit.
        status_ = UnitStatus::Empty;
        ++burnCount;
        Load();
        return true;
    }
    // The floor applies from the next load on; a request already sent keeps the floor it was sent
    // with. An empty value removes the floor. Each call is appended to floors, repeated values
    // included.
    bool SetPriceFloor(std::optional<double> cpi) override {
        floor_ = cpi;
        floors.push_back(cpi);
        return true;
    }
    bool OverrideAutoRetry(std::optional<bool> autoRetry) override {
        autoRetry_ = autoRetry;
        return true;
    }

    // Refuses at once when the unit is not ready: the callback gets the last failure, or NotReady
    // if none is stored, and the status stays as it is. Otherwise the callback waits for the
    // network's show answer, which OnShowAnswer handles.
    void Show(const QX::Ads::Providers::Placement& placement, QX::Ads::Providers::AdCallback callback) override {
        if (!this->IsReady()) {
            if (callback) callback(QX::Ads::AdCallbackResult::FromFailure(lastFailure_.value_or(QX::Ads::AdFailure::NotReady())));
            return;
        }
        if (showCallback_) {
            // Taken out of the member before it runs, so a callback that calls back into this unit
            // does not find itself still stored.
            auto earlier = std::move(showCallback_);
            showCallback_ = nullptr;
            earlier(QX::Ads::AdCallbackResult::Busy());
        }
        // Status, placement and callback are stored before the network is asked, because the
        // answer, revenue and click handlers all read this state.
        status_ = UnitStatus::Showing;
        placement_ = placement;
        showCallback_ = std::move(callback);
        Network::ShowHandlers handlers;
        auto self = Weak();
        // Each handler holds a weak pointer and posts its work, so handlers the network still
        // keeps neither extend the unit's life nor touch it outside the main thread.
        handlers.done = [self](const Network::ShowAnswer& answer) {
            Vantor::MainThread::Post([self, answer] {
                if (auto unit = self.lock()) unit->OnShowAnswer(answer);
            });
        };
        handlers.paid = [self](const Network::Revenue& revenue) {
            Vantor::MainThread::Post([self, revenue] {
                if (auto unit = self.lock()) unit->OnRevenue(revenue);
            });
        };
        handlers.clicked = [self] {
            Vantor::MainThread::Post([self] {
                if (auto unit = self.lock()) unit->OnClick();
            });
        };
        network_.Show(id_, placement, std::move(handlers));
    }

    const std::optional<double>& Floor() const { return floor_; }
    int loadCount = 0;
    int burnCount = 0;
    std::vector<std::optional<double>> floors;

protected:
    // The cast gives the handlers access to this class's own methods. shared_from_this throws if
    // no shared_ptr owns the unit, unlike the weak pointer in StartLoad, which would just be
    // empty.
    std::weak_ptr<ScriptedFullscreenAdUnit> Weak() {
        return std::static_pointer_cast<ScriptedFullscreenAdUnit>(this->shared_from_this());
    }
    // Hook for units that queue load callbacks; it does nothing for interstitial and app open
    // units, which have none.
    virtual void CompleteLoadCallbacks(const QX::Ads::AdCallbackResult&) {}
    // By default a closed ad counts as completed however it was closed. Display failures do not
    // get here, since OnShowAnswer handles them first.
    virtual QX::Ads::AdCallbackResult ClosedResult(const Network::ShowAnswer&) const {
        return QX::Ads::AdCallbackResult::Completed();
    }

    void OnLoadAnswer(const Network::LoadAnswer& answer) override {
        // Drops an answer that no load is waiting for, such as a second answer to the same
        // request.
        if (status_ != UnitStatus::Loading) return;
        if (answer.kind == Network::LoadKind::Fill) {
            // Failure, status and details are all updated before the callbacks and the event run,
            // so a listener that shows the ad straight away finds a Filled unit.
            lastFailure_.reset();
            status_ = UnitStatus::Filled;
            details_ = this->Details(answer);
            CompleteLoadCallbacks(QX::Ads::AdCallbackResult::Completed());
            this->Loaded.Raise(*this);
            return;
        }
        auto failure = this->Failure(answer);
        // Empty again before anyone is told, so a listener can call Load from its callback or from
        // LoadFailed; with the status still Loading that call would be ignored.
        status_ = UnitStatus::Empty;
        lastFailure_ = failure;
        CompleteLoadCallbacks(QX::Ads::AdCallbackResult::FromFailure(failure));
        this->LoadFailed.Raise(*this, failure);
    }
    void OnShowAnswer(const Network::ShowAnswer& answer) {
        // A repeated answer finds the unit no longer Showing and is dropped, so one show completes
        // its callback at most once.
        if (status_ != UnitStatus::Showing) return;
        // The callback leaves the member and the status becomes Empty before any listener runs. A
        // listener can therefore start the next load, and whatever it stores in the unit is not
        // overwritten afterwards.
        auto callback = std::move(showCallback_);
        showCallback_ = nullptr;
        status_ = UnitStatus::Empty;
        if (answer.kind == Network::ShowKind::DisplayFailed) {
            QX::Ads::AdFailure failure(QX::Ads::AdFailureReason::FailedToDisplay, answer.errorCode, std::nullopt, {},
                                       std::nullopt);
            // Remembered for later refusals: a Show on the now empty unit reports FailedToDisplay
            // rather than NotReady, until a fill or a closed show clears it.
            lastFailure_ = failure;
            auto result = QX::Ads::AdCallbackResult::FromFailure(failure);
            // Listeners of the event run before the caller's callback, in the success path below
            // as well.
            this->ShowFailed.Raise(*this, placement_, result);
            if (callback) callback(result);
            return;
        }
        lastFailure_.reset();
        auto result = ClosedResult(answer);
        this->Shown.Raise(*this, placement_, result);
        if (callback) callback(result);
    }
    // Does not check the status, so revenue that arrives after the ad has closed is still
    // reported. It carries the placement of the latest show, because placement_ is not cleared on
    // close. Zero is a valid amount and is reported.
    void OnRevenue(const Network::Revenue& revenue) {
        // A revenue a network cannot mean (negative, not a number) is not reported.
        if (!std::isfinite(revenue.value) || revenue.value < 0.0) return;
        QX::Ads::Info::RevenuePaidInfo info;
        info.Ad = type_;
        info.Revenue = revenue.value;
        info.Currency = revenue.currency;
        // A show without a placement is reported with an empty text.
        info.Placement = placement_.value_or("");
        info.Network = revenue.network;
        info.AdUnitIdentifier = id_;
        this->RevenuePaid.Raise(info);
    }
    // Like revenue, a click is reported in any status, with the latest show's placement.
    void OnClick() {
        QX::Ads::Info::ClickInfo info;
        info.Ad = type_;
        info.Placement = placement_.value_or("");
        this->Clicked.Raise(info);
    }

    std::optional<double> floor_;
    std::optional<bool> autoRetry_;
    QX::Ads::Providers::Placement placement_;
    QX::Ads::Providers::AdCallback showCallback_;
};

using ScriptedInterstitialAdUnit = ScriptedFullscreenAdUnit<QX::Ads::Providers::IInterstitialAdUnit>;
using ScriptedAppOpenAdUnit = ScriptedFullscreenAdUnit<QX::Ads::Providers::IAppOpenAdUnit>;

// Rewarded unit: adds callbacks that wait for a load, and tells a dismissed ad from a completed
// one.
class ScriptedRewardedAdUnit : public ScriptedFullscreenAdUnit<QX::Ads::Providers::IRewardedAdUnit> {
public:
    using ScriptedFullscreenAdUnit::ScriptedFullscreenAdUnit;
    using ScriptedFullscreenAdUnit::Load;
    // Queued before the load starts, so the callback is in place when the answer comes. Calls made
    // while a load is under way join it: two such calls give two pending callbacks but a loadCount
    // of 1, and one answer completes both. An empty callback is not queued, but the load is still
    // requested.
    void Load(QX::Ads::Providers::AdCallback callback) override {
        if (callback) pending_.push_back(std::move(callback));
        Load();
    }
    // Ends the waiting, not the load: the pending callbacks get Timeout while the status stays as
    // it is. A fill that comes later is still accepted and raises Loaded, with no callbacks left
    // to complete.
    void StopLoading() override { CompleteLoadCallbacks(QX::Ads::AdCallbackResult::FromFailure(QX::Ads::AdFailure::Timeout())); }
    bool IsNotReadyDebug() const override { return notReadyDebug; }
    std::size_t PendingLoadCallbacks() const { return pending_.size(); }
    bool notReadyDebug = false;

protected:
    void CompleteLoadCallbacks(const QX::Ads::AdCallbackResult& result) override {
        // The list is moved out before the loop because a callback may call Load with a new
        // callback. That one goes into the fresh member list and waits for the next answer, and
        // the loop's vector does not change under it.
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& callback : pending) callback(result);
    }
    // Dismissed is kept apart so that the caller can withhold the reward.
    QX::Ads::AdCallbackResult ClosedResult(const Network::ShowAnswer& answer) const override {
        return answer.kind == Network::ShowKind::Dismissed ? QX::Ads::AdCallbackResult::Dismissed()
                                                           : QX::Ads::AdCallbackResult::Completed();
    }

private:
    std::vector<QX::Ads::Providers::AdCallback> pending_;
};

// A banner over the network: a load fills or fails (BannerLoadFailed); show and hide are kept.
class ScriptedBannerAdUnit : public ScriptedAdUnitState<QX::Ads::Providers::IBannerAdUnit> {
public:
    ScriptedBannerAdUnit(Network& network, const QX::Ads::Config::AdUnitSettings& settings)
        : ScriptedAdUnitState(network, settings, QX::Ads::Ad::Banner) {}

    // Follows the same status rule as the fullscreen units, but banners are requested without a
    // price floor.
    void Load() override {
        if (status_ != UnitStatus::Empty && status_ != UnitStatus::LoadingScheduled) return;
        StartLoad(std::nullopt);
    }
    // Records the request without looking at the status or telling the network, so an Empty banner
    // can be marked as shown. The placement is kept after Hide and is reused when a later load
    // fails.
    void Show(const QX::Ads::Providers::Placement& placement) override {
        shown = true;
        lastPlacement = placement;
    }
    void Hide() override { shown = false; }
    void SetRefreshRate(Quorvik::Engine::TimeSpan refreshRate) override { this->refreshRate = refreshRate; }

    bool shown = false;
    QX::Ads::Providers::Placement lastPlacement;
    std::optional<Quorvik::Engine::TimeSpan> refreshRate;

private:
    void OnLoadAnswer(const Network::LoadAnswer& answer) override {
        // Ignores answers that no load is waiting for, as the fullscreen units do.
        if (status_ != UnitStatus::Loading) return;
        if (answer.kind == Network::LoadKind::Fill) {
            status_ = UnitStatus::Filled;
            lastFailure_.reset();
            details_ = Details(answer);
            Loaded.Raise(*this);
            return;
        }
        auto failure = Failure(answer);
        status_ = UnitStatus::Empty;
        lastFailure_ = failure;
        // Carries the placement of the last Show, or no value if the banner has not been shown
        // yet.
        BannerLoadFailed.Raise(*this, lastPlacement, QX::Ads::AdCallbackResult::FromFailure(failure));
    }
};

// A provider over the scriptable network. Initialisation answers `initializeResult` at once
// (or never when `answerInitialize` is false); the setters are recorded.
class ScriptedAdsProvider : public QX::Ads::Providers::IAdsProvider {
public:
    explicit ScriptedAdsProvider(Vantor::MediationNetworkFake& network) : network_(network) {}

    // Recorded before the callback runs, so "Initialize" comes ahead of any call the callback
    // makes. With answerInitialize false the callback is kept in pendingInitialize, where a test
    // can invoke it later with a result of its choice. The configuration is ignored.
    void Initialize(std::shared_ptr<QX::Ads::AdsControllerConfig>, std::function<void(bool)> callback) override {
        calls.push_back("Initialize");
        if (answerInitialize && callback) callback(initializeResult);
        else pendingInitialize = std::move(callback);
    }
    // The settings are dereferenced at once and must not be null; the same holds for the other
    // create methods that return a unit.
    std::shared_ptr<QX::Ads::Providers::IInterstitialAdUnit> CreateInterstitialAdUnit(Settings settings) override {
        return Keep(std::make_shared<ScriptedInterstitialAdUnit>(network_, *settings, QX::Ads::Ad::Interstitial));
    }
    std::shared_ptr<QX::Ads::Providers::IRewardedAdUnit> CreateRewardedAdUnit(Settings settings) override {
        return Keep(std::make_shared<ScriptedRewardedAdUnit>(network_, *settings, QX::Ads::Ad::Rewarded));
    }
    std::shared_ptr<QX::Ads::Providers::IBannerAdUnit> CreateBannerAdUnit(Settings settings) override {
        return Keep(std::make_shared<ScriptedBannerAdUnit>(network_, *settings));
    }
    // There is no scripted audio unit, so callers get null and must cope with that.
    std::shared_ptr<QX::Ads::Providers::IAudioAdUnit> CreateAudioAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<QX::Ads::Providers::IAppOpenAdUnit> CreateAppOpenAdUnit(Settings settings) override {
        return Keep(std::make_shared<ScriptedAppOpenAdUnit>(network_, *settings, QX::Ads::Ad::AppOpen));
    }
    void OpenDebugMenu() override { calls.push_back("OpenDebugMenu"); }
    void SetUserId(const std::string& userId) override { calls.push_back("SetUserId:" + userId); }
    void SetHasUserConsent(bool status) override { calls.push_back(std::string("SetHasUserConsent:") + (status ? "1" : "0")); }
    void SetDoNotSell(bool value) override { calls.push_back(std::string("SetDoNotSell:") + (value ? "1" : "0")); }
    void SetIsAgeRestrictedUser(bool value) override {
        calls.push_back(std::string("SetIsAgeRestrictedUser:") + (value ? "1" : "0"));
    }
    void OnApplicationPause(bool paused) override { calls.push_back(std::string("OnApplicationPause:") + (paused ? "1" : "0")); }

    bool answerInitialize = true;
    bool initializeResult = true;
    std::function<void(bool)> pendingInitialize;
    // Calls in order as text, with booleans written as 1 or 0: SetHasUserConsent(true) adds
    // "SetHasUserConsent:1".
    std::vector<std::string> calls;
    // Holds the created units in creation order. This shared ownership keeps them alive even if
    // the code under test drops its pointers, and lets a test reach them for inspection.
    std::vector<std::shared_ptr<QX::Ads::Providers::IAdUnit>> units;

private:
    // Stores the unit under the common interface but returns it with its own type, as the create
    // methods require.
    template <class T>
    std::shared_ptr<T> Keep(std::shared_ptr<T> unit) {
        units.push_back(unit);
        return unit;
    }
    Vantor::MediationNetworkFake& network_;
};

// A provider factory component handing out one scripted provider under a chosen id.
class ScriptedAdsProviderFactory : public Vantor::Behaviour, public QX::Ads::Providers::IAdsProviderFactory {
public:
    QX::Ads::Providers::AdsProviderId Id() const override { return id; }
    // Returns the same provider on each call, and null until a test has set one.
    std::shared_ptr<QX::Ads::Providers::IAdsProvider> CreateProvider() override { return provider; }

    QX::Ads::Providers::AdsProviderId id = QX::Ads::Providers::AdsProviderId::Applovin;
    std::shared_ptr<QX::Ads::Providers::IAdsProvider> provider;
};
