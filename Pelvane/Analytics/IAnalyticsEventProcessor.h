#pragma once

#include <string>

#include "Pelvane/Analytics/Event.h"

namespace Pelvane::Analytics {

// A step every logged event passes before the trackers; it may change the event's maps.
class IAnalyticsEventProcessor {
public:
    virtual ~IAnalyticsEventProcessor() = default;
    virtual Event ProcessEvent(Event e) = 0;
    // The class name, as a failure is logged.
    virtual std::string TypeName() const = 0;
};

}  // namespace Pelvane::Analytics
