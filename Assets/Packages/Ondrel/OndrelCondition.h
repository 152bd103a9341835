#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/Conditions/IAdsConditions.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "Runtime/Engine/Async/GameBehaviour.h"

namespace Quorvik::Third {

// Audio ads from the start level on, every levelFrequency levels (below 1 counts as 1).
class OndrelAudioLevelCondition : public QX::Ads::Conditions::IAdsCondition {
public:
    OndrelAudioLevelCondition(QX::Ads::IAdsSessionValues& sessionValues, int32_t startLevel, int32_t levelFrequency)
        : sessionValues(sessionValues), startLevel(startLevel), levelFrequency(levelFrequency) {}
    bool IsMet(const QX::Ads::Placement& placement) override;

private:
    QX::Ads::IAdsSessionValues& sessionValues;
    int32_t startLevel;
    int32_t levelFrequency;
};

// The game's ad conditions, beside the controller on its template object: the show list (units of
// the request in progress), the allow list (units that may load by themselves) and audio ads.
class OndrelCondition : public Quorvik::Engine::GameBehaviour, public QX::Ads::Conditions::IAdsConditions {
public:
    using Ids = std::vector<std::string>;

    bool CanShowInterstitial(const QX::Ads::Placement&) override { return true; }
    bool CanShowDoubleInterstitial(const QX::Ads::Placement&) override { return true; }
    bool CanShowAppOpenAd(const QX::Ads::Placement&) override { return false; }
    bool CanPlayAudioAds(const QX::Ads::Placement& placement) override;
    bool CanShowAdUnit(const std::string& adUnitId, const QX::Ads::Tools::AdShowContext& context) override;
    bool CanAutoloadAdUnit(const std::string& adUnitId) override;
    void Configure() override;

    // Null lists: false, or nothing.
    bool AddAllowUnits(const Ids* ids);
    bool RemoveAllowUnits(const Ids* ids);
    bool ContainsAllowUnits(const Ids* ids) const;
    void AddShowUnits(const Ids* ids);
    void RemoveShowUnits(const Ids* ids);
    bool ContainsShowUnits(const Ids& ids) const;

    QX::Ads::Conditions::IAdsCondition& PlayAudioAds() const {
        return audioCondition ? *audioCondition : *fallbackCondition;
    }
    const Ids& ShowUnits() const { return showUnits; }
    const Ids& AllowUnits() const { return allowUnits; }

private:
    Ids showUnits;
    Ids allowUnits;
    std::shared_ptr<QX::Ads::Conditions::IAdsCondition> fallbackCondition;
    std::shared_ptr<QX::Ads::Conditions::IAdsCondition> audioCondition;

public:
    OndrelCondition();
};

}  // namespace Quorvik::Third
