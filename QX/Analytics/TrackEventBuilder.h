#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QX/Analytics/AnalyticEvent.h"
#include "QX/Analytics/AnalyticParameter.h"
#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

class IAnalyticsEventBaseTracker;

// The one event under construction of a front tracker: every operation clears it, adds its
// parameters and sets its event; the caller adds more and sends it before the next operation.
class TrackEventBuilder {
public:
    TrackEventBuilder(size_t capacity, IAnalyticsEventBaseTracker* tracker);

    TrackEventBuilder& SetEvent(const AnalyticEvent& event);
    // A null text adds nothing.
    TrackEventBuilder& Add(const std::string& name, const Text& text);
    TrackEventBuilder& Add(const std::string& name, const char* text) { return Add(name, Text(text)); }
    TrackEventBuilder& Add(const std::string& name, int64_t value);
    TrackEventBuilder& Add(const std::string& name, int32_t value) { return Add(name, static_cast<int64_t>(value)); }
    TrackEventBuilder& Add(AnalyticParameter parameter);
    void Clear();
    // Sends the event with its parameters, or bare when it has none. Without an event it
    // sends nothing: a misuse, logged.
    void Track();

    const std::vector<AnalyticParameter>& Parameters() const { return paramsToTrack; }
    const std::optional<AnalyticEvent>& Event() const { return analyticsEvent; }

private:
    std::vector<AnalyticParameter> paramsToTrack;
    IAnalyticsEventBaseTracker* tracker;
    std::optional<AnalyticEvent> analyticsEvent;
};

}  // namespace QX::Analytics
