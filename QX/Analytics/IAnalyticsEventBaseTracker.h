/*
 * Declares the calls shared by the front tracker and the per-service trackers; TrackEventBuilder
 * sends its finished event through the same interface.
 */
#pragma once

#include <vector>

#include "QX/Analytics/AdClickInfo.h"
#include "QX/Analytics/AdFailInfo.h"
#include "QX/Analytics/AdShowInfo.h"
#include "QX/Analytics/AnalyticEvent.h"
#include "QX/Analytics/AnalyticParameter.h"

namespace QX::Analytics {

class AnalyticsData;

// What the front tracker and every per-service tracker take.
class IAnalyticsEventBaseTracker {
public:
    // Virtual, so that deleting a tracker through this interface runs the derived destructor.
    virtual ~IAnalyticsEventBaseTracker() = default;
    virtual void Init(const AnalyticsData* data) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void TrackAdNotShown(AdFailInfo info) = 0;
    virtual void TrackRevenue(AdShowInfo info) = 0;
    virtual void TrackAdClick(AdClickInfo info) = 0;
    virtual void TrackFirstInterstitialSave(AdShowInfo info) = 0;
    // TrackEventBuilder::Track comes here when it has collected at least one parameter.
    virtual void TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) = 0;
    virtual void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) = 0;
    // The bare form, which TrackEventBuilder::Track picks when its list is empty.
    virtual void TrackEvent(const AnalyticEvent& event) = 0;
};

// Marks the per-service trackers the front tracker fans out to.
class IAnalyticsEventTracker : public IAnalyticsEventBaseTracker {};

}  // namespace QX::Analytics
