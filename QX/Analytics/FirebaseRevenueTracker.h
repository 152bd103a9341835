#pragma once

#include <string>
#include <vector>

#include "QX/Analytics/AdShowInfo.h"
#include "QX/Analytics/FirebaseTrackerUtilities.h"
#include "Vantor/Resources/Asset.h"

namespace QX::Analytics {


// Sends an ad's revenue to the analytics service as one event.
class FirebaseRevenueTracker : public Vantor::Asset {
public:
    virtual void Track(const std::string& eventName, const AdShowInfo& info);

protected:
    // The revenue parameters in their order; a missing currency logs its line and sends "USD".
    static std::vector<FirebaseParameter> RevenueParameters(const AdShowInfo& info);
    static void Log(const std::string& eventName, const std::vector<FirebaseParameter>& parameters);
};

// Also sends the service's standard "ad_impression" event with the mediation as "ad_platform".
class FirebaseImpressionRevenueTracker : public FirebaseRevenueTracker {
public:
    bool trackOriginalImpression = true;
    void Track(const std::string& eventName, const AdShowInfo& info) override;
};

}  // namespace QX::Analytics
