#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"

#include "Pelvane/IDFAHelper.h"

namespace Pelvane::Analytics {
namespace {

Vantor::TaskCompletionSource<bool>& Signal() {
    static Vantor::TaskCompletionSource<bool> signal;
    return signal;
}

FirebaseAnalyticsTracker::FirebaseLog& Firebase() {
    static FirebaseAnalyticsTracker::FirebaseLog log;
    return log;
}

void Log(const std::string& name, const JSON::Json& parameters) {
    if (FirebaseAnalyticsTracker::IsFirebaseAvailable()) Firebase()(name, parameters);
}

}  // namespace

Vantor::TaskCompletionSource<bool>& FirebaseAnalyticsTracker::CheckDependenciesTCS() { return Signal(); }

bool FirebaseAnalyticsTracker::IsFirebaseAvailable() { return static_cast<bool>(Firebase()); }

void FirebaseAnalyticsTracker::Reset() {
    Signal() = Vantor::TaskCompletionSource<bool>();
    Firebase() = nullptr;
}

void FirebaseAnalyticsTracker::SetFirebaseLogForTests(FirebaseLog log) { Firebase() = std::move(log); }

JSON::Json FirebaseAnalyticsTracker::CreateAdRevenuePayload(const std::string& adProviderName,
                                                            const std::string& networkName, const std::string& adUnit,
                                                            const std::string& adFormat, double revenue) {
    return JSON::Json{{"ad_platform", adProviderName}, {"ad_source", networkName}, {"ad_unit_name", adUnit},
                      {"ad_format", adFormat},         {"value", revenue},         {"currency", "USD"}};
}

void FirebaseAnalyticsTracker::SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                                             const std::string& adUnit, const std::string& adFormat, double revenue) {
    if (!IsFirebaseAvailable()) return;
    const JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                             "client_ad_revenue_5", "ad_impression"})
        Log(name, parameters);
}

void FirebaseAnalyticsTracker::SendCcrtCumulativeEvent(const std::string& adProviderName,
                                                       const std::string& networkName, const std::string& adUnit,
                                                       const std::string& adFormat, double revenue, double threshold) {
    if (!IsFirebaseAvailable()) return;
    JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    parameters["revenue"] = threshold;
    Log("ccrtcumulative", parameters);
}

void FirebaseAnalyticsTracker::SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                                             const std::string& adUnit, const std::string& adFormat, double revenue,
                                             double cumulativeRevenue) {
    if (!IsFirebaseAvailable()) return;
    JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    parameters["cumulative_revenue"] = cumulativeRevenue;
    Log("CustomClientRevenueThresholdReached", parameters);
}

void FirebaseAnalyticsTracker::SendGcProEvent() { Log("GC_pro", JSON::Json::object()); }

void FirebaseAnalyticsTracker::OnIdfaForceRefreshed() {
    if (IDFAPlugin::AuthorizationStatus() == IDFAPlugin::Status::Authorized) Log("user_att_opt_in", JSON::Json::object());
}

}  // namespace Pelvane::Analytics
