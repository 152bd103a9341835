/*
 * Builds a real ads controller on a scene object, with scripted providers and switchable show
 * conditions, so tests can run its whole start-up against a fake network. The constructor puts the
 * conditions and one factory child per provider id in place before it adds the controller. After
 * that a test may adjust `config`, calls Initialize, and uses Find and Fill to reach the units
 * that the controller made.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/AdsController.h"
#include "QX/Ads/Conditions/IAdsConditions.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "tests/QX/Support/RecordingListeners.h"
#include "tests/QX/Support/ScriptedAdsProvider.h"


inline std::shared_ptr<QX::Ads::Config::AdUnitSettings> Unit(
    const std::string& id, QX::Ads::AdChannel channel = QX::Ads::AdChannel::Main,
    QX::Ads::Providers::AdsProviderId provider = QX::Ads::Providers::AdsProviderId::Applovin) {
    // Name and id differ on purpose of comparison: Unit("inter") is named "name_inter" with the id
    // "inter", so code that mixes up the two shows in a test.
    return std::make_shared<QX::Ads::Config::AdUnitSettings>("name_" + id, "", id, channel, provider);
}

// One unit per kind (no audio), all for `provider`.
inline std::shared_ptr<QX::Ads::AdsControllerConfig> MakeConfig(
    QX::Ads::Providers::AdsProviderId provider = QX::Ads::Providers::AdsProviderId::Applovin) {
    using QX::Ads::AdChannel;
    auto config = std::make_shared<QX::Ads::AdsControllerConfig>();
    // Has to exist before the units below are assigned, as they are stored inside it.
    config->adUnits = std::make_shared<QX::Ads::Config::AdUnitsConfig>();
    config->adUnits->Interstitials = {Unit("inter", AdChannel::Main, provider)};
    config->adUnits->RewardedAds = {Unit("reward", AdChannel::Main, provider)};
    config->adUnits->Banner = Unit("banner", AdChannel::Main, provider);
    config->postbid = QX::Ads::Config::PostbidConfig::Disabled();
    return config;
}

// A condition set of the host with switchable answers; `refused` names units the show gate
// refuses.
class TestConditions : public Vantor::Behaviour, public QX::Ads::Conditions::IAdsConditions {
public:
    // The class is a Behaviour as well, so it can be added to the controller's object as a
    // component. The answers are read at each call, so a test can flip them midway.
    bool CanShowInterstitial(const QX::Ads::Placement&) override { return interstitial; }
    bool CanShowDoubleInterstitial(const QX::Ads::Placement&) override { return true; }
    bool CanShowAppOpenAd(const QX::Ads::Placement&) override { return true; }
    bool CanPlayAudioAds(const QX::Ads::Placement&) override { return true; }
    bool CanShowAdUnit(const std::string& id, const QX::Ads::Tools::AdShowContext&) override {
        // A refused id loses even when showUnit is true. With refused = {"inter"}, "inter" gets
        // false and "reward" gets showUnit.
        for (const auto& each : refused)
            if (each == id) return false;
        return showUnit;
    }
    bool CanAutoloadAdUnit(const std::string&) override { return autoload; }
    // Counts the calls, so a test can tell whether and how often the conditions were configured.
    void Configure() override { ++configured; }
    bool interstitial = true, showUnit = true, autoload = true;
    std::vector<std::string> refused;
    int configured = 0;
};

// A controller object whose factories hand out `providers` (same id Applovin unless set).
struct ControllerRig {
    using Network = Vantor::MediationNetworkFake;
    // Declared before `providers`, so it is built first and destroyed after the rig's own
    // references to them.
    Network network;
    std::vector<std::shared_ptr<ScriptedAdsProvider>> providers;
    Vantor::SceneObject* object = nullptr;
    TestConditions* conditions = nullptr;
    QX::Ads::AdsController* controller = nullptr;
    // Read only when Initialize is called; change or replace it before that.
    std::shared_ptr<QX::Ads::AdsControllerConfig> config = MakeConfig();
    // One entry per call of the initialization callback, so a callback made twice shows up as two
    // entries.
    std::vector<bool> callbacks;

    explicit ControllerRig(std::vector<QX::Ads::Providers::AdsProviderId> ids = {QX::Ads::Providers::AdsProviderId::Applovin}) {
        object = Vantor::SceneObject::Create("ads");
        conditions = object->AddComponent<TestConditions>();
        for (auto id : ids) {
            providers.push_back(std::make_shared<ScriptedAdsProvider>(network));
            auto* child = Vantor::SceneObject::Create("factory");
            // The factories sit on children of the controller's object, not on the object itself,
            // which lets several of the same type coexist.
            child->transform()->SetParent(object->transform());
            auto* factory = child->AddComponent<ScriptedAdsProviderFactory>();
            factory->id = id;
            factory->provider = providers.back();
        }
        // Added last, when the conditions and all the factories are already in the hierarchy for
        // it to find.
        controller = object->AddComponent<QX::Ads::AdsController>();
    }
    // The first provider, which needs at least one id passed to the constructor.
    ScriptedAdsProvider& provider() { return *providers.front(); }
    void Initialize(Vantor::Task<std::string> userId = Vantor::Tasks::FromResult(std::string("user"))) {
        // The default user id is a finished task; pass a pending one to test the wait for it. The
        // callback captures the rig, so the rig must stay in place until it has been called.
        controller->Initialize(config, userId, [this](bool ok) { callbacks.push_back(ok); });
    }
    template <class T = QX::Ads::Providers::IAdUnit>
    std::shared_ptr<T> Find(const std::string& id) {
        // Null both when no unit has this id and when the unit is of another type than T.
        return std::dynamic_pointer_cast<T>(controller->AdUnits()->FindUnit(id));
    }
    void Fill(const std::string& id, double revenue = 0.01, const std::string& currency = "USD") {
        // The answer is queued before Load so that the request finds it. The three frames
        // afterwards let the result come back through the unit. The unit must already exist, so
        // Initialize comes first.
        network.QueueLoad(id, Network::LoadAnswer::Filled(revenue, currency));
        Find(id)->Load();
        Vantor::Player::Step(3);
    }
};
