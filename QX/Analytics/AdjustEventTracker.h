#pragma once

#include <map>
#include <memory>
#include <string>

#include "QX/Analytics/AdjustRevenueTracker.h"
#include "QX/Analytics/IAnalyticsEventBaseTracker.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {

// Sends the events flagged for Adjust to the attribution service under their tokens.
class AdjustEventTracker : public Vantor::Behaviour, public IAnalyticsEventTracker {
public:
    std::shared_ptr<OndrelMobile::Analytics::AdjustRevenueTracker> revenueTracker;

    void Init(const AnalyticsData* data) override { analyticsData = data; }
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(AdFailInfo info) override;
    void TrackRevenue(AdShowInfo info) override;
    void TrackAdClick(AdClickInfo info) override;
    void TrackFirstInterstitialSave(AdShowInfo) override {}
    void TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) override;
    void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) override;
    void TrackEvent(const AnalyticEvent& event) override;

private:
    // An event without a token is not sent: the service could not tell it from another.
    void Send(const AnalyticEvent& event, std::map<std::string, std::string> callbackParameters);
    const AnalyticsData* analyticsData = nullptr;
};

}  // namespace QX::Analytics
