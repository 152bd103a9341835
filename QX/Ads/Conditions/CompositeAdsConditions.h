#pragma once

#include <vector>

#include "QX/Ads/Conditions/IAdsConditions.h"

namespace QX::Ads::Conditions {

// The controller's condition chain: each question asks the sets in order and answers false
// at the first set that does. The sets are not owned.
class CompositeAdsConditions : public IAdsConditions {
public:
    // The same set may be added twice; null is refused ("Check logic").
    void Add(IAdsConditions* handler);
    // Removes the first occurrence.
    void Remove(IAdsConditions* handler);
    std::size_t Count() const { return handlers_.size(); }

    bool CanShowInterstitial(const Placement& placement) override;
    bool CanShowDoubleInterstitial(const Placement& placement) override;
    bool CanShowAppOpenAd(const Placement& placement) override;
    bool CanPlayAudioAds(const Placement& placement) override;
    bool CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) override;
    bool CanAutoloadAdUnit(const std::string& adUnitId) override;
    void Configure() override;

private:
    template <class Ask>
    bool All(Ask ask) {
        auto snapshot = handlers_;  // a set may change the chain while it answers
        for (IAdsConditions* handler : snapshot)
            if (!ask(*handler)) return false;
        return true;
    }

    std::vector<IAdsConditions*> handlers_;
};

}  // namespace QX::Ads::Conditions
