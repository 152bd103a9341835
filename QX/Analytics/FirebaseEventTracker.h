/*
 * Declares the Firebase end of the tracker fan-out: it receives the catalogue through Init, then
 * turns ad reports and general events into Firebase log calls, handing revenue to a replaceable
 * revenue tracker.
 */
#pragma once

#include <memory>

#include "QX/Analytics/FirebaseRevenueTracker.h"
#include "QX/Analytics/IAnalyticsEventBaseTracker.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {


// Sends the events flagged for Firebase to the analytics service.
class FirebaseEventTracker : public Vantor::Behaviour, public IAnalyticsEventTracker {
public:
    // While this is null TrackRevenue sends nothing; the shipped template installs a
    // FirebaseImpressionRevenueTracker.
    std::shared_ptr<FirebaseRevenueTracker> revenueTracker;

    void Init(const AnalyticsData* data) override { analyticsData = data; }
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(AdFailInfo info) override;
    void TrackRevenue(AdShowInfo info) override;
    void TrackAdClick(AdClickInfo info) override;
    void TrackFirstInterstitialSave(AdShowInfo info) override;
    void TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) override;
    void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) override;
    void TrackEvent(const AnalyticEvent& event) override;

private:
    void Log(const AnalyticEvent& event, const std::vector<FirebaseParameter>& parameters);
    // Not owned: the front tracker's shared pointer keeps the catalogue alive.
    const AnalyticsData* analyticsData = nullptr;
};

}  // namespace QX::Analytics
