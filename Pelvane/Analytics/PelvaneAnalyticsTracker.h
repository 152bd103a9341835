#pragma once

#include "Pelvane/Analytics/AnalyticsTracker.h"

namespace Pelvane::Analytics {

// The tracker towards the publisher's game server. Its queue and upload are not built yet:
// it takes events and drops them.
class PelvaneAnalyticsTracker : public AnalyticsTracker {
public:
    void LogEventImplementation(const Event&, std::optional<Quorvik::Engine::DateTime>) override {}
    std::string TypeName() const override { return "PelvaneAnalyticsTracker"; }
};

}  // namespace Pelvane::Analytics
