/*
 * Collects the service trackers below the front tracker and repeats each consent change and event
 * to them in list order; until Initialize has run the list is empty and these calls do nothing.
 */
#include "QX/Analytics/EventTrackerBase.h"

#include "Vantor/Core/SceneObject.h"

namespace QX::Analytics {

// The front tracker reads the catalogue from its own analyticsData field, so the pointer passed
// here is ignored.
void EventTrackerBase::Init(const Analytics::AnalyticsData*) {}

void EventTrackerBase::SetConsent(bool hasConsent) {
    for (auto* tracker : eventTrackers) tracker->SetConsent(hasConsent);
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) {
    for (auto* tracker : eventTrackers) tracker->TrackEvent(event, parameters);
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    for (auto* tracker : eventTrackers) tracker->TrackEvent(event, parameter);
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event) {
    for (auto* tracker : eventTrackers) tracker->TrackEvent(event);
}

void EventTrackerBase::Initialize() {
    eventTrackers = sceneObject()->GetComponentsInChildren<IAnalyticsEventTracker>();
    for (auto* tracker : eventTrackers) tracker->Init(analyticsData.get());
}

}  // namespace QX::Analytics
