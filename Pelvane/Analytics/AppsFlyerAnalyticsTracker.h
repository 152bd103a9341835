#pragma once

#include <set>
#include <string>

#include "Pelvane/Analytics/AnalyticsTracker.h"

namespace Pelvane::Analytics {

// The facade's tracker towards the attribution service: starts the SDK's manager and passes
// the allow-listed event names to it (name only: no parameters, labels or times).
class AppsFlyerAnalyticsTracker : public AnalyticsTracker {
public:
    void Init() override;
    // "_" and blanks off both ends, inner blanks to "_", every "'" removed.
    std::string AdaptEventName(const std::string& eventName) override;
    void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> customTimestamp) override;
    std::string TypeName() const override { return "AppsFlyerAnalyticsTracker"; }
    const std::set<std::string>& EventWhitelist() const { return eventWhitelist; }

    static void LogInAppPurchaseRevenue(const std::string& currencyIsoCode, double revenue,
                                        const std::string& contentType);

private:
    std::set<std::string> eventWhitelist;
};

}  // namespace Pelvane::Analytics
