/*
 * Collects an event and its parameters through chained calls and hands them to the tracker in
 * Track. Neither Track nor Clear resets everything: Track leaves the builder as it was, and Clear
 * keeps the event. Each new event therefore needs both Clear and SetEvent before its Track.
 */
#include "QX/Analytics/TrackEventBuilder.h"

#include <utility>

#include "QX/Analytics/IAnalyticsEventBaseTracker.h"
#include "QX/Utilities/DevLog.h"

namespace QX::Analytics {

TrackEventBuilder::TrackEventBuilder(size_t capacity, IAnalyticsEventBaseTracker* tracker) : tracker(tracker) {
    paramsToTrack.reserve(capacity);
}

TrackEventBuilder& TrackEventBuilder::SetEvent(const AnalyticEvent& event) {
    analyticsEvent = event;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Add(const std::string& name, const Text& text) {
    if (text) paramsToTrack.emplace_back(name, *text);
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Add(const std::string& name, int64_t value) {
    paramsToTrack.emplace_back(name, value);
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Add(AnalyticParameter parameter) {
    paramsToTrack.push_back(std::move(parameter));
    return *this;
}

// Drops the parameters but keeps the vector's capacity, so a reused builder need not allocate its
// list again.
void TrackEventBuilder::Clear() { paramsToTrack.clear(); }

void TrackEventBuilder::Track() {
    if (!analyticsEvent || tracker == nullptr) {
        Utilities::DevLog::Warn(Utilities::LogCategory::Analytics,
                                "Check logic, nothing to send <TrackEventBuilder>");
        return;
    }
    if (paramsToTrack.empty()) tracker->TrackEvent(*analyticsEvent);
    else tracker->TrackEvent(*analyticsEvent, paramsToTrack);
}

}  // namespace QX::Analytics
