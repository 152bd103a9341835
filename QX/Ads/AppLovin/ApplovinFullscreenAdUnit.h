/*
 * Takes a MAX fullscreen ad through its cycle: Load moves the unit from Empty to Loading, the
 * SDK's reports make it Filled or Empty again, Show makes it Showing, and a hidden or
 * failed-display report ends in EndShow. Differences between formats come in as SDK member
 * pointers and virtual hooks. The final class must call Subscribe from its constructor, or no
 * report reaches the unit. status_, placement_ and showCallback_ tie the calls and the reports
 * together.
 */
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/AppLovin/MaxSdkAdInfoUtils.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Providers/SdkAdUnit.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

namespace QX::Ads::Providers {

// What the interstitial, rewarded and app-open MAX units share: the per-load floor and
// auto-retry parameters, the show with its superseded-caller answer, and the SDK's events of
// the unit's own id. Every SDK callback is posted to the main thread in arrival order before it
// touches the unit; a unit gone by then is left alone.
template <class Interface>
class ApplovinFullscreenAdUnit : public SdkAdUnit<Interface> {
    using Base = SdkAdUnit<Interface>;

public:
    using Sdk = Vantor::MediationNetworkFake;
    using Format = Sdk::MaxFormat;
    using Interface::Load;

    ~ApplovinFullscreenAdUnit() override {
        auto& events = Sdk::Max()->Events(format_);
        // The list does not say which event a handle came from, so each handle is offered to all
        // the events. An event added to Subscribe needs its line here too.
        for (auto handle : loadedHandles_) {
            events.OnAdLoadedEvent -= handle;
            events.OnAdLoadFailedEvent -= handle;
            events.OnAdDisplayedEvent -= handle;
            events.OnAdHiddenEvent -= handle;
            events.OnAdDisplayFailedEvent -= handle;
            events.OnAdRevenuePaidEvent -= handle;
            events.OnAdClickedEvent -= handle;
            events.OnAdReviewCreativeIdGeneratedEvent -= handle;
            events.OnAdReceivedRewardEvent -= handle;
        }
    }

    const Placement& CurrentPlacement() const { return placement_; }
    void SetPlacement(Placement placement) { placement_ = std::move(placement); }

    void Load() override {
        // A call while the unit is Loading, Filled or Showing is ignored, so no second request
        // starts and a loaded ad is not thrown away.
        if (status_ != AdUnitStatus::Empty && status_ != AdUnitStatus::LoadingScheduled) return;
        status_ = AdUnitStatus::Loading;
        loadedAdDetails_.reset();
        // The id belongs to the previous ad; if it were kept, the next ad's revenue and clicks
        // would skip the wait and be reported under the wrong creative.
        adReviewCreativeId_.reset();
        // Both parameters are sent on each load. An unset floor goes out as nullopt and is not
        // skipped, so a floor from an earlier load is not simply left standing.
        auto& sdk = *Sdk::Max();
        (sdk.*setExtra_)(adUnitId_, "jC7Fp",
                         cpm_ ? std::optional<std::string>(MaxSdkAdInfoUtils::CpmText(*cpm_)) : std::nullopt);
        // The override wins, then the settings, then true. The SDK's parameter has the opposite
        // sense, so auto-retry on is sent as "false".
        const bool autoRetry = autoRetryOverride_.value_or(settings_ ? settings_->AutoRetry : true);
        (sdk.*setExtra_)(adUnitId_, "disable_auto_retries", std::string(autoRetry ? "false" : "true"));
        (sdk.*load_)(adUnitId_);
    }
    // Only stores the floor; it reaches the SDK with the next Load, not with one already under
    // way.
    bool SetPriceFloor(std::optional<double> cpi) override {
        cpm_ = MaxSdkAdInfoUtils::FloorCpm(cpi, adUnitId_);
        Tools::AdsDebug::Log("Set floor CPM of unit " + adUnitId_ + " to " +
                             (cpm_ ? MaxSdkAdInfoUtils::CpmText(*cpm_) : std::string("none")) + ".");
        return true;
    }
    bool OverrideAutoRetry(std::optional<bool> autoRetry) override {
        autoRetryOverride_ = autoRetry;
        return true;
    }
    void ReleaseCallbacks() override {
        // The pending caller is dropped without an answer. Moving the callback out first means the
        // member is already empty when the hook runs and when the callback's captures are
        // destroyed.
        auto dropped = std::exchange(showCallback_, nullptr);
        OnReleaseCallbacks();
    }
    void Show(const Placement& placement, AdCallback callback) override {
        // Runs before the readiness check, so the hook also sees shows that are then refused.
        OnShowStart();
        auto& sdk = *Sdk::Max();
        if (!(sdk.*isReady_)(adUnitId_)) {
            // The refused caller gets the last recorded failure, or NotReady if there is none.
            // Status, placement and a show still pending are left untouched.
            if (callback) callback(AdCallbackResult::FromFailure(lastFailure_.value_or(AdFailure::NotReady())));
            return;
        }
        status_ = AdUnitStatus::Showing;
        // A show still pending is superseded: its caller hears Busy.
        if (auto pending = std::exchange(showCallback_, nullptr)) pending(AdCallbackResult::Busy());
        // Stored after the superseded caller was answered and before the SDK is told to show, so
        // the report that ends this show finds its own caller.
        showCallback_ = std::move(callback);
        placement_ = placement;
        (sdk.*show_)(adUnitId_, placement);
    }

protected:
    using LoadCall = void (Sdk::*)(const std::string&);
    using ReadyCall = bool (Sdk::*)(const std::string&);
    using ShowCall = void (Sdk::*)(const std::string&, const std::optional<std::string>&);
    using ExtraCall = void (Sdk::*)(const std::string&, const std::string&, const std::optional<std::string>&);

    // The member pointers must belong to the same format as the format argument, since that
    // argument selects the events the unit listens to. Nothing is subscribed at this point.
    ApplovinFullscreenAdUnit(const Config::AdUnitSettings& adUnitSettings, std::shared_ptr<IApplovinAdsSettings> settings,
                             Format format, LoadCall load, ReadyCall isReady, ShowCall show, ExtraCall setExtra)
        : Base(adUnitSettings.Id(), adUnitSettings.Channel),
          settingsAsset_(std::move(settings)),
          format_(format),
          load_(load),
          isReady_(isReady),
          show_(show),
          setExtra_(setExtra) {}

    // Subscribes the format-wide SDK events; called by the final class's constructor.
    void Subscribe(bool reward) {
        auto& events = Sdk::Max()->Events(format_);
        loadedHandles_.push_back(events.OnAdLoadedEvent += Own<const Sdk::MaxAdInfo&>([](auto& u, const Sdk::MaxAdInfo& info) { u.OnLoaded(info); }));
        loadedHandles_.push_back(events.OnAdLoadFailedEvent +=
            Own<const Sdk::MaxErrorInfo&>([](auto& u, const Sdk::MaxErrorInfo& error) { u.OnLoadFailed(error); }));
        loadedHandles_.push_back(events.OnAdHiddenEvent += Own<const Sdk::MaxAdInfo&>([](auto& u, const Sdk::MaxAdInfo&) { u.OnHidden(); }));
        loadedHandles_.push_back(events.OnAdDisplayFailedEvent += Own<const Sdk::MaxErrorInfo&, const Sdk::MaxAdInfo&>(
            [](auto& u, const Sdk::MaxErrorInfo& error, const Sdk::MaxAdInfo& info) { u.OnDisplayFailed(error, info); }));
        loadedHandles_.push_back(events.OnAdRevenuePaidEvent += Own<const Sdk::MaxAdInfo&>([](auto& u, const Sdk::MaxAdInfo& info) { u.OnRevenue(info); }));
        loadedHandles_.push_back(events.OnAdClickedEvent += Own<const Sdk::MaxAdInfo&>([](auto& u, const Sdk::MaxAdInfo& info) { u.OnClicked(info); }));
        // A virtual call, which during this base's constructor would reach the version here and
        // not the final class's. That is why Subscribe has to wait for the final constructor.
        if (WaitsForCreativeId())
            loadedHandles_.push_back(events.OnAdReviewCreativeIdGeneratedEvent += Own<const std::string&, const Sdk::MaxAdInfo&>(
                [](auto& u, const std::string& id, const Sdk::MaxAdInfo&) {
                    u.adReviewCreativeId_ = id;
                    Tools::AdsDebug::Log("ad review creative id generated: " + id);
                }));
        if (reward)
            loadedHandles_.push_back(events.OnAdReceivedRewardEvent += Own<const Sdk::MaxReward&, const Sdk::MaxAdInfo&>(
                [](auto& u, const Sdk::MaxReward& r, const Sdk::MaxAdInfo&) { u.OnReward(r); }));
    }

    // Hooks of the final classes.
    virtual void OnShowStart() {}
    virtual void OnReleaseCallbacks() {}
    virtual void OnFilled() {}
    virtual void OnReward(const Sdk::MaxReward&) {}
    // The answer given to listeners and the caller when the ad is closed; a final class can
    // override it to make the result depend on what happened during the show.
    virtual AdCallbackResult HiddenResult() const { return AdCallbackResult::Completed(); }
    virtual AdFailureReason LoadFailureReason() const { return AdFailureReason::NotReady; }
    virtual bool WaitsForCreativeId() const { return true; }

    std::shared_ptr<IApplovinAdsSettings> settingsAsset_;
    // Empty means no floor.
    std::optional<double> cpm_;
    // Empty means the settings decide.
    std::optional<bool> autoRetryOverride_;
    std::optional<std::string> adReviewCreativeId_;
    using Base::adUnitId_;
    using Base::lastFailure_;
    using Base::loadedAdDetails_;
    using Base::settings_;
    using Base::status_;
    Placement placement_;
    AdCallback showCallback_;

private:
    // A handler of the SDK's thread: only the unit's own id passes, and the work is posted.
    template <class... Args, class Body>
    std::function<void(const std::string&, Args...)> Own(Body body) {
        // Posted wraps the body so that it later runs on the main thread with the unit as its
        // first argument.
        auto posted = this->template Posted<Args...>(this, std::move(body));
        // SDK events are shared by all units of a format, so reports for other ids are dropped
        // here. The id is a copy because this test runs on the SDK's thread and must not read the
        // unit.
        return [id = adUnitId_, posted](const std::string& unitId, Args... args) {
            if (unitId == id) posted(args...);
        };
    }
    void OnLoaded(const Sdk::MaxAdInfo& info) {
        lastFailure_.reset();
        status_ = AdUnitStatus::Filled;
        loadedAdDetails_ = MaxSdkAdInfoUtils::ToAdDetails(info);
        // Status and details are set by now, so the hook and the Loaded listeners see a filled
        // unit, and a listener may call Show straight away.
        OnFilled();
        this->Loaded.Raise(*this);
    }
    void OnLoadFailed(const Sdk::MaxErrorInfo& error) {
        // Set before LoadFailed is raised, so a listener can call Load again at once; while the
        // status is still Loading, that call would be ignored.
        status_ = AdUnitStatus::Empty;
        AdFailure failure = MaxSdkAdInfoUtils::LoadFailure(error.Code, LoadFailureReason());
        lastFailure_ = failure;
        this->LoadFailed.Raise(*this, failure);
    }
    void OnHidden() {
        lastFailure_.reset();
        // Empty before EndShow, so a listener or the caller can start the next load from within
        // its callback.
        status_ = AdUnitStatus::Empty;
        EndShow(HiddenResult(), true);
    }
    void OnDisplayFailed(const Sdk::MaxErrorInfo& error, const Sdk::MaxAdInfo& info) {
        // An ad that failed to display counts as used up, and the unit has to load again before it
        // can show.
        status_ = AdUnitStatus::Empty;
        AdFailure failure = MaxSdkAdInfoUtils::DisplayFailure(error, info);
        lastFailure_ = failure;
        EndShow(AdCallbackResult::FromFailure(failure), false);
    }
    void EndShow(const AdCallbackResult& result, bool shown) {
        // A copy, so the listeners' argument stays the same even if one of them changes
        // placement_.
        const Placement placement = placement_;
        if (shown) this->Shown.Raise(*this, placement, result);
        else this->ShowFailed.Raise(*this, placement, result);
        // Cleared before the callback and not after it, so a callback that starts another show
        // does not lose the new placement.
        placement_.reset();
        // The member is emptied before the call, so a Show made from inside the callback finds
        // nothing pending, and its own callback is kept.
        if (auto callback = std::exchange(showCallback_, nullptr)) callback(result);
    }
    // After the review creative id's wait when one is configured and the id has not come.
    void AfterCreativeIdWait(std::function<void()> report) {
        // Without a settings asset the timeout is -1, which means no wait.
        const float timeout = settingsAsset_ ? settingsAsset_->AdReviewCreativeIdTimeout() : -1.0f;
        // A stored timeout that is not a time (not a number, infinite) means no wait, as 0 does.
        if (!WaitsForCreativeId() || adReviewCreativeId_ || !(timeout > 0.0f) || !std::isfinite(timeout)) {
            // Reports at once, within the SDK report being handled, with no timer involved.
            report();
            return;
        }
        std::weak_ptr<bool> alive = this->Alive();
        // The timer runs its full length even if the id comes early: with a timeout of 2, an id
        // that arrives after 0.5 is still reported at 2. The report uses the unit, so it is
        // skipped if the unit has gone in the meantime.
        Vantor::Timers::After(timeout, [alive, report = std::move(report)] {
            auto live = alive.lock();
            if (live && *live) report();
        });
    }
    void OnRevenue(const Sdk::MaxAdInfo& info) {
        // Tested before the wait, so an amount that is not reportable never starts a timer.
        if (!MaxSdkAdInfoUtils::IsReportableRevenue(info.Revenue)) return;
        AfterCreativeIdWait([this, info] {
            // Checked after the wait, so a listener added in the meantime still gets the report.
            if (this->RevenuePaid.Count() == 0) return;
            this->RevenuePaid.Raise(MaxSdkAdInfoUtils::ToRevenuePaidInfo(info, this->Type(), placement_, adReviewCreativeId_));
        });
    }
    void OnClicked(const Sdk::MaxAdInfo& info) {
        AfterCreativeIdWait([this, info] {
            // The creative id is read now and not when the click came in, so an id generated
            // during the wait is included; if none came, the field is empty.
            this->Clicked.Raise(MaxSdkAdInfoUtils::ToClickInfo(info, this->Type(), placement_, adReviewCreativeId_));
        });
    }

    Format format_;
    LoadCall load_;
    ReadyCall isReady_;
    ShowCall show_;
    ExtraCall setExtra_;
    // Holds the handles of all the subscribed events, not just those of the loaded event.
    std::vector<Vantor::EventHandle> loadedHandles_;
};

}  // namespace QX::Ads::Providers
