/*
 * Lets loader tests run scripted interstitial and rewarded units over a fake mediation network and
 * see which unit asked for a load, and when. Inter and Reward build a unit and register it with
 * the controller, Wire connects its events to a loader, and Run steps frames while Note copies new
 * requests from the network's history with the current time. Requests made outside Run are
 * recorded only at the next Note, so call it before time moves on.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QX/Ads/Loader/IAdsLoader.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "tests/QX/Support/ScriptedAdsProvider.h"
#include "tests/QX/Support/TestAdsController.h"

// A test controller with scripted units over the fake network, registered as the controller
// would register them, and a log of when each load request reached the network.
struct AdsRig {
    using Network = Vantor::MediationNetworkFake;

    // `network` is declared before `provider` and so is already built when the provider is given
    // it. Keep that order of members.
    AdsRig() : provider(std::make_shared<ScriptedAdsProvider>(network)) {
        controller = Vantor::SceneObject::Create("ads")->AddComponent<TestAdsController>();
    }

    std::shared_ptr<QX::Ads::Config::AdUnitSettings> Settings(const std::string& id, QX::Ads::AdChannel channel) {
        // The id serves as the first argument too, so a unit has the same text in both places.
        return std::make_shared<QX::Ads::Config::AdUnitSettings>(id, "", id, channel,
                                                                 QX::Ads::Providers::AdsProviderId::Applovin);
    }
    std::shared_ptr<ScriptedInterstitialAdUnit> Inter(const std::string& id,
                                                      QX::Ads::AdChannel channel = QX::Ads::AdChannel::Main) {
        auto settings = Settings(id, channel);
        // The settings go both into the config's list and onto the unit, so controller and unit
        // share one object; a later change to it is seen by both.
        controller->config->adUnits->Interstitials.push_back(settings);
        // The cast is unchecked and relies on the scripted provider creating this very type.
        auto unit = std::static_pointer_cast<ScriptedInterstitialAdUnit>(provider->CreateInterstitialAdUnit(settings));
        unit->SetSettings(settings);
        controller->units->SetInterstitial(channel, unit);
        return unit;
    }
    std::shared_ptr<ScriptedRewardedAdUnit> Reward(const std::string& id,
                                                   QX::Ads::AdChannel channel = QX::Ads::AdChannel::Main) {
        auto settings = Settings(id, channel);
        controller->config->adUnits->RewardedAds.push_back(settings);
        auto unit = std::static_pointer_cast<ScriptedRewardedAdUnit>(provider->CreateRewardedAdUnit(settings));
        unit->SetSettings(settings);
        // Registered under its channel, in the rewarded slot, so a rewarded and an interstitial
        // unit can both use Main.
        controller->units->SetRewarded(channel, unit);
        return unit;
    }
    // Routes a unit's results to the loader, as the controller does.
    static void Wire(QX::Ads::Loader::IAdsLoader& loader, QX::Ads::Providers::IFullscreenAdUnit& unit) {
        // The handlers hold the loader by reference and nothing here removes them, so the loader
        // must live as long as the unit can still raise events.
        unit.Loaded += [&loader](QX::Ads::Providers::IAdUnit& u) { loader.OnAdLoaded(u); };
        unit.LoadFailed += [&loader](QX::Ads::Providers::IAdUnit& u, const QX::Ads::AdFailure& f) {
            loader.OnAdLoadFailed(u, f);
        };
        unit.Shown += [&loader](QX::Ads::Providers::IFullscreenAdUnit& u, const QX::Ads::Providers::Placement&,
                                const QX::Ads::AdCallbackResult& r) { loader.OnAdShown(u, r); };
        // The loader takes just the failure here, while a successful show passes the whole result.
        unit.ShowFailed += [&loader](QX::Ads::Providers::IFullscreenAdUnit& u, const QX::Ads::Providers::Placement&,
                                     const QX::Ads::AdCallbackResult& r) { loader.OnAdShowFailed(u, r.Failure); };
    }
    // Runs frames for `seconds`, noting the time of every new load request.
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed frame times. With frames of 0.25 s,
        // Run(1) stops after four even if the clock then reads a hair under 1.
        double end = Vantor::Time::realtimeSinceStartupAsDouble() + seconds - 1e-9;
        while (Vantor::Time::realtimeSinceStartupAsDouble() < end) {
            Vantor::Player::Step(1);
            // Noted after every frame, so a request's time is that of the frame in which it was
            // made.
            Note();
        }
    }
    // Notes requests made outside frames (at the current time).
    void Note() {
        auto loads = network.Loads();
        // Loads() holds the whole history and `seen` counts the part already noted. With seen at 2
        // and five loads, entries 2 to 4 are added and seen becomes 5; a second call adds nothing.
        for (std::size_t i = seen; i < loads.size(); ++i)
            requests.emplace_back(loads[i].unitId, Vantor::Time::realtimeSinceStartupAsDouble());
        seen = loads.size();
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& r : requests) ids.push_back(r.first);
        return ids;
    }

    Network network;
    std::shared_ptr<ScriptedAdsProvider> provider;
    // A component of the "ads" scene object; the rig only points to it and does not delete it.
    TestAdsController* controller = nullptr;
    // Unit id and time in seconds since startup, in the order the network received them.
    std::vector<std::pair<std::string, double>> requests;
    std::size_t seen = 0;
};
