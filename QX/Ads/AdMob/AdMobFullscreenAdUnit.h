/*
 * Takes one AdMob full-screen unit through Empty, Loading, Filled, Showing and back to Empty. Load
 * sends a request built from the current floor, and OnLoadAnswer either keeps the ad or records
 * the failure. Show hooks the ad's four events and presents it; OnClosed or OnShowFailed then
 * reports the result and finishes in EndShow. status_ decides what Load, Burn and Show may do, and
 * a call in the wrong state leaves the unit as it is. A final class supplies the SDK load call and
 * overrides the hooks it needs.
 */
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "QX/Ads/AdMob/AdMobExtensions.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Providers/SdkAdUnit.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Ads::Providers {

// What the AdMob interstitial and rewarded units share: the load with its floor extra, burn and
// show over the SDK's ad object. Every SDK callback is posted to the main thread in arrival order
// before it touches the unit; a unit gone by then is left alone.
template <class Interface>
class AdMobFullscreenAdUnit : public SdkAdUnit<Interface> {
    using Base = SdkAdUnit<Interface>;

public:
    using Sdk = Vantor::MobileAdsFake;
    using Interface::Load;

    // The shown ad is shared and can outlive the unit, so its handlers come off here.
    ~AdMobFullscreenAdUnit() override { Unsubscribe(); }

    // The request of the load in progress.
    const std::optional<Sdk::AdRequest>& PendingRequest() const { return adRequest_; }

    void Load() override {
        if (status_ == AdUnitStatus::Loading || status_ == AdUnitStatus::Filled || status_ == AdUnitStatus::Showing) return;
        // OnClosed and OnShowFailed leave the used ad in loadedAd_; the next load destroys it
        // here. The member is already null when Destroy runs.
        if (loadedAd_) {
            std::exchange(loadedAd_, nullptr)->Destroy();
            OnAdDropped();
        }
        status_ = AdUnitStatus::Loading;
        // The floor of this request travels with its answer: if it is sent at 2.0 and
        // SetPriceFloor changes it to 3.0 meanwhile, the loaded ad still gets 2.0.
        const std::optional<double> floor = floorCpi_;
        Sdk::AdRequest request;
        if (floor)
            if (auto rusd = AdExtensions::FloorExtra(*floor)) request.Extras["rusd"] = *rusd;
        AdExtensions::PrintExtras(request, this->Type());
        adRequest_ = request;
        (Sdk::Instance().*load_)(adUnitId_, request, this->template Posted<Sdk::Ad, std::optional<Sdk::AdError>>(
                                                         this, [floor](auto& unit, const Sdk::Ad& ad, const std::optional<Sdk::AdError>& error) {
                                                             unit.OnLoadAnswer(ad, error, floor);
                                                         }));
    }
    bool Burn() override {
        if (status_ != AdUnitStatus::Filled) return false;
        if (loadedAd_) std::exchange(loadedAd_, nullptr)->Destroy();
        loadedAdDetails_.reset();
        // Load returns at once while the status is Filled, so Empty must be set first.
        status_ = AdUnitStatus::Empty;
        Load();
        return true;
    }
    bool SetPriceFloor(std::optional<double> cpi) override {
        // A negative or non-finite floor is none.
        if (cpi && !(std::isfinite(*cpi) && *cpi >= 0.0)) cpi.reset();
        Tools::AdsDebug::Log("Set floor CPI of unit " + adUnitId_ + " to " +
                             (cpi ? Quorvik::Engine::StringExtension::ExtToString(*cpi) : std::string("none")) + ".");
        // Read by the next Load; a request in progress keeps the floor it was sent with. NaN and
        // -1 end as no floor, while 0.0 is kept.
        floorCpi_ = cpi;
        return true;
    }
    void ReleaseCallbacks() override {
        // The callback is dropped without being called, and destroyed only after the member is
        // null.
        auto dropped = std::exchange(showCallback_, nullptr);
        OnReleaseCallbacks();
    }
    void Show(const Placement& placement, AdCallback callback) override {
        if (status_ != AdUnitStatus::Filled || !loadedAd_) {
            if (callback) callback(AdCallbackResult::NotReady());
            return;
        }
        status_ = AdUnitStatus::Showing;
        OnShowStart();
        // Takes the handlers off an earlier shown ad before the four handles are overwritten.
        Unsubscribe();
        showCallback_ = std::move(callback);
        placement_ = placement;
        // A second reference: a Load started by a Shown listener may drop loadedAd_ while EndShow
        // still needs the ad to detach from it.
        shownAd_ = loadedAd_;
        auto& ad = *shownAd_;
        paidHandle_ = ad.OnAdPaid += this->template Posted<Sdk::AdValue>(this, [](auto& unit, const Sdk::AdValue& value) { unit.OnPaid(value); });
        closedHandle_ = ad.OnAdFullScreenContentClosed += this->template Posted<>(this, [](auto& unit) { unit.OnClosed(); });
        failedHandle_ = ad.OnAdFullScreenContentFailed +=
            this->template Posted<Sdk::AdError>(this, [](auto& unit, const Sdk::AdError& error) { unit.OnShowFailed(error); });
        clickedHandle_ = ad.OnAdClicked += this->template Posted<>(this, [](auto& unit) { unit.OnClicked(); });
        ShowAd(ad);
    }

protected:
    using LoadCall = void (Sdk::*)(const std::string&, const Sdk::AdRequest&, Sdk::LoadCallback);

    AdMobFullscreenAdUnit(const Config::AdUnitSettings& settings, LoadCall load)
        : Base(settings.AndroidId, settings.Channel), load_(load) {}

    // Hooks of the final classes.
    virtual void ShowAd(Sdk::FullScreenAd& ad) { ad.Show(); }
    virtual void OnShowStart() {}
    virtual void OnReleaseCallbacks() {}
    virtual void OnAdDropped() {}
    virtual void OnFilled() {}
    virtual AdCallbackResult ClosedResult() const { return AdCallbackResult::Completed(); }
    virtual AdFailureReason LoadFailureReason() const { return AdFailureReason::NotReady; }
    virtual std::string LoadFailureLine(const Sdk::AdError& error) const {
        return "Interstitial ad loading failed: " + error.ToString() + " with AdUnitId: " + adUnitId_;
    }

    using Base::adUnitId_;
    using Base::lastFailure_;
    using Base::loadedAdDetails_;
    using Base::status_;

    // Non-null does not mean ready, as the ad stays here after its show; status_ tells.
    Sdk::Ad loadedAd_;
    std::optional<Sdk::AdRequest> adRequest_;
    std::optional<double> floorCpi_;

private:
    void OnLoadAnswer(const Sdk::Ad& ad, const std::optional<Sdk::AdError>& error, std::optional<double> floor) {
        adRequest_.reset();
        if (ad && !error) {
            loadedAd_ = ad;
            // Set before Loaded is raised, so a listener can call Show at once.
            status_ = AdUnitStatus::Filled;
            loadedAdDetails_ = AdExtensions::WithRevenue(AdExtensions::ToAdDetails(ad, adUnitId_), floor, "USD");
            OnFilled();
            this->Loaded.Raise(*this);
            return;
        }
        // No ad and no error is also a failure, reported with a default error; an ad that comes
        // with an error is not kept.
        const Sdk::AdError failure = error.value_or(Sdk::AdError{});
        Tools::AdsDebug::LogWarning(LoadFailureLine(failure));
        loadedAd_.reset();
        status_ = AdUnitStatus::Empty;
        loadedAdDetails_.reset();
        lastFailure_ = AdErrorExtensions::ToAdFailure(failure, LoadFailureReason());
        this->LoadFailed.Raise(*this, *lastFailure_);
    }
    void OnPaid(const Sdk::AdValue& value) {
        // The response info is read from the shown ad, so without one nothing is raised.
        if (!shownAd_) return;
        if (auto info = AdExtensions::ToRevenuePaidInfo(value, adUnitId_, placement_, shownAd_->GetResponseInfo(), this->Type()))
            this->RevenuePaid.Raise(*info);
    }
    void OnClicked() {
        if (loadedAdDetails_) this->Clicked.Raise(AdExtensions::ToClickInfo(*loadedAdDetails_, placement_, this->Type()));
    }
    void OnClosed() {
        // Empty before the event, so a listener may start the next Load.
        status_ = AdUnitStatus::Empty;
        lastFailure_.reset();
        const AdCallbackResult result = ClosedResult();
        this->Shown.Raise(*this, placement_, result);
        EndShow(result);
    }
    void OnShowFailed(const Sdk::AdError& error) {
        status_ = AdUnitStatus::Empty;
        const AdCallbackResult result = AdErrorExtensions::ToAdCallbackResult(error, AdFailureReason::FailedToDisplay, loadedAd_);
        lastFailure_ = result.Failure;
        this->ShowFailed.Raise(*this, placement_, result);
        EndShow(result);
    }
    void EndShow(const AdCallbackResult& result) {
        // The exchange lets the callback run at most once per show.
        if (auto callback = std::exchange(showCallback_, nullptr)) callback(result);
        Unsubscribe();
    }
    void Unsubscribe() {
        if (!shownAd_) return;
        shownAd_->OnAdPaid -= paidHandle_;
        shownAd_->OnAdFullScreenContentClosed -= closedHandle_;
        shownAd_->OnAdFullScreenContentFailed -= failedHandle_;
        shownAd_->OnAdClicked -= clickedHandle_;
        shownAd_.reset();
    }

    LoadCall load_;
    Placement placement_;
    AdCallback showCallback_;
    Sdk::Ad shownAd_;
    Vantor::EventHandle paidHandle_{}, closedHandle_{}, failedHandle_{}, clickedHandle_{};
};

}  // namespace QX::Ads::Providers
