/*
 * Holds the state and the controller access that plug-ins share, leaving OnEnable and OnDisable to
 * the derived class. Callers use the public Enable and Disable, which guard the protected hooks
 * with isEnabled_.
 */
#pragma once

#include "QX/Ads/IAdsController.h"
#include "QX/Ads/IAdsPlugin.h"

namespace QX::Ads {

// The base of plug-ins: enable and disable once each, ignore the ad events.
class AdsPluginBase : public IAdsPlugin {
public:
    explicit AdsPluginBase(IAdsController& controller) : controller_(controller) {}

    Conditions::IAdsConditions* ExtraConditions() const override { return extraConditions_; }
    bool IsEnabled() const override { return isEnabled_; }
    void Enable() override;
    void Disable() override;
    void OnAdLoaded(Providers::IAdUnit&) override {}
    void OnAdLoadFailed(Providers::IAdUnit&, const AdFailure&) override {}
    void OnAdShown(Providers::IAdUnit&, const Placement&, const AdCallbackResult&) override {}
    void OnGameProgressChanged(int32_t, int32_t) override {}

    bool Mute() const { return false; }

protected:
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;

    IAdsController& Controller() const { return controller_; }
    Ads::AdUnits* AdUnits() const { return controller_.AdUnits(); }
    IAdsSessionValues& SessionValues() const { return controller_.SessionValues(); }
    // Keeps the bare pointer and takes no ownership, so the conditions must stay alive while
    // ExtraConditions can hand them out; it returns null until this is called.
    void SetExtraConditions(Conditions::IAdsConditions* conditions) { extraConditions_ = conditions; }

private:
    // A reference, so the controller must outlive the plug-in's use of it.
    IAdsController& controller_;
    Conditions::IAdsConditions* extraConditions_ = nullptr;
    bool isEnabled_ = false;
};

}  // namespace QX::Ads
