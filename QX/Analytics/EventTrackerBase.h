/*
 * Declares the shared half of the front tracker: it holds the catalogue, keeps the list of service
 * trackers and forwards consent and plain events, while the ad reports are left to a derived
 * class. Set analyticsData before calling Initialize, which passes the raw pointer on to the
 * service trackers.
 */
#pragma once

#include <memory>
#include <vector>

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/IAnalyticsEventBaseTracker.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {

// The front tracker's base: holds the catalogue and fans events out to the per-service
// trackers found at initialisation.
class EventTrackerBase : public Vantor::Behaviour, public IAnalyticsEventBaseTracker {
public:
    // Keeps the catalogue alive for service trackers that store the raw pointer, as
    // FirebaseEventTracker does. Swapping it after Initialize leaves them with the old pointer.
    std::shared_ptr<Analytics::AnalyticsData> analyticsData;

    void Init(const Analytics::AnalyticsData* data) override;
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(AdFailInfo info) override = 0;
    void TrackRevenue(AdShowInfo info) override = 0;
    void TrackAdClick(AdClickInfo info) override = 0;
    void TrackFirstInterstitialSave(AdShowInfo info) override = 0;
    void TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) override;
    void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) override;
    void TrackEvent(const AnalyticEvent& event) override;
    virtual const Analytics::AnalyticsData* AnalyticsData() const { return analyticsData.get(); }
    virtual void Initialize();

    static AnalyticParameter GetParameter(const std::string& name, const std::string& value) {
        return AnalyticParameter(name, value);
    }
    const std::vector<IAnalyticsEventTracker*>& EventTrackers() const { return eventTrackers; }

protected:
    // Raw pointers that are not deleted here; Initialize replaces the whole list.
    std::vector<IAnalyticsEventTracker*> eventTrackers;
};

}  // namespace QX::Analytics
