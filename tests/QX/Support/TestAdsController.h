/*
 * Implements the controller interface over public fields that a test sets or reads directly. The
 * load decision is the one piece of logic; show requests end up as text and their callbacks are
 * never called.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QX/Ads/AdsSessionValues.h"
#include "QX/Ads/IAdsControllerInternal.h"
#include "Vantor/Core/Behaviour.h"

// A controller for testing the core's pieces: a registry, in-memory session values, a banner
// flag and a configuration of the test's choosing; the load gate answers by `loadGate`
// (default: only an Empty unit may load), and the show requests are recorded.
class TestAdsController : public Vantor::Behaviour, public QX::Ads::IAdsControllerInternal {
public:
    using Gate = std::pair<bool, std::string>;

    TestAdsController() : config(std::make_shared<QX::Ads::AdsControllerConfig>()) {
        // Gives the configuration an empty unit list, so code that reads adUnits does not meet a
        // null pointer.
        config->adUnits = std::make_shared<QX::Ads::Config::AdUnitsConfig>();
    }

    // The controller keeps ownership. Resetting units makes this return null, whereas
    // sessionValues must always be set because its getter dereferences it.
    QX::Ads::AdUnits* AdUnits() const override { return units.get(); }
    QX::Ads::IAdsSessionValues& SessionValues() const override { return *sessionValues; }
    bool IsReadyToLoadAds() const override { return ready; }
    QX::Utilities::CompositeBool& IsBannerEnabled() const override { return bannerEnabled; }
    std::shared_ptr<QX::Ads::AdsControllerConfig> Config() const override { return config; }
    void SyncConditions() override { ++syncs; }
    void SetIsAgeRestrictedUser(bool value) override { ageRestricted = value; }

    Gate CanLoadAdUnit(QX::Ads::Providers::IAdUnit* unit) override {
        // A test's gate replaces the built-in checks completely and is also asked about a null
        // unit, so it must handle that itself.
        if (loadGate) return loadGate(unit);
        if (!unit) return {false, "Ad unit is null"};
        // Stricter than the scripted units' own Load: LoadingScheduled is refused here too.
        if (unit->Status() != QX::Ads::Providers::AdUnitStatus::Empty) return {false, "Status is not Empty."};
        return {true, ""};
    }
    void ShowInterstitial(const QX::Ads::Placement& placement, QX::Ads::Providers::AdCallback) override {
        // A request without a placement is recorded as "interstitial:null".
        shows.push_back("interstitial:" + placement.value_or("null"));
    }
    void ShowAppOpenAd(const QX::Ads::Placement& placement, QX::Ads::Providers::AdCallback) override {
        shows.push_back("app_open:" + placement.value_or("null"));
    }

    std::unique_ptr<QX::Ads::AdUnits> units = std::make_unique<QX::Ads::AdUnits>();
    std::shared_ptr<QX::Ads::IAdsSessionValues> sessionValues = std::make_shared<QX::Ads::AdsSessionValues>();
    // Mutable because the const getter hands out a reference that callers may change.
    mutable QX::Utilities::CompositeBool bannerEnabled{false};
    std::shared_ptr<QX::Ads::AdsControllerConfig> config;
    bool ready = true;
    bool ageRestricted = false;
    int syncs = 0;
    std::function<Gate(QX::Ads::Providers::IAdUnit*)> loadGate;
    std::vector<std::string> shows;
};
