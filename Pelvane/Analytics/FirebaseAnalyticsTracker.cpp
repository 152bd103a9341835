/*
 * Forwards events, user properties and ad revenue milestones to Firebase once its dependency check
 * has passed. Init subscribes to the IDFA refresh and starts CheckDependencies, which completes
 * the shared signal and, on success, sets the flag that the sending methods test. That state is
 * one static object, so instances and static senders see the same availability. Ordinary events go
 * straight to Firebase, while the static senders go through Log, where a test log can take its
 * place.
 */
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "Pelvane/Core/IDFAHelper.h"
#include "Vantor/Async/Task.h"

namespace Pelvane::Analytics {
namespace {

using Vantor::FirebaseFake;
using Parameter = FirebaseFake::Parameter;

// Shared by all instances; Reset puts the four fields back to their starting values.
struct State {
    Vantor::TaskCompletionSource<bool> signal;
    // Set once the check reports Available; until then events are dropped, not held back for
    // later.
    bool available = false;
    FirebaseAnalyticsTracker::FirebaseLog log;
    // Kept so that Init and Reset can take the old handler off before the handle is overwritten.
    Vantor::EventHandle refreshed;
};
State& Shared() {
    static State state;
    return state;
}

// Entries of a kind that has no Firebase form are left out one by one, and a payload that is not
// an object gives an empty list, so a bad entry never stops the event itself.
std::vector<Parameter> Parameters(const JSON::Json& payload) {
    std::vector<Parameter> parameters;
    if (!payload.is_object()) return parameters;
    for (auto it = payload.begin(); it != payload.end(); ++it) {
        if (auto parameter = FirebaseAnalyticsTracker::ConvertToFirebaseParameter(it.key(), it.value()))
            parameters.push_back(std::move(*parameter));
    }
    return parameters;
}

// The way out for the static senders. A test log takes precedence and receives the JSON
// unconverted, even when Firebase itself is unavailable.
void Log(const std::string& name, const JSON::Json& parameters) {
    State& state = Shared();
    if (state.log) {
        state.log(name, parameters);
        return;
    }
    if (!state.available) return;
    FirebaseFake::Instance().LogEvent(name, Parameters(parameters));
}

Vantor::Task<void> CheckDependencies() {
    auto check = FirebaseFake::Instance().CheckAndFixDependenciesAsync();
    // Starting from a failure status means that a throwing check ends up the same as a negative
    // one.
    FirebaseFake::DependencyStatus status = FirebaseFake::DependencyStatus::UnavilableMissing;
    try {
        status = co_await check;
    } catch (...) {
        // A failing check leaves the tracker unavailable, silently.
    }
    State& state = Shared();
    // Completed before the status is looked at, so that waiters are released after a failed check
    // too.
    state.signal.TrySetResult(true);
    if (status == FirebaseFake::DependencyStatus::Available) {
        FirebaseFake::Instance().SetAnalyticsCollectionEnabled(true);
        state.available = true;
    }
}

}  // namespace

Vantor::TaskCompletionSource<bool>& FirebaseAnalyticsTracker::CheckDependenciesTCS() { return Shared().signal; }

// Wider than the available flag alone: a test log also counts, which lets the static senders run
// in tests without a dependency check.
bool FirebaseAnalyticsTracker::IsFirebaseAvailable() { return Shared().available || static_cast<bool>(Shared().log); }

// The handler has to be removed before its handle is cleared, or it would stay subscribed with
// nothing left to remove it by. The signal is replaced because a completed one cannot be waited on
// again.
void FirebaseAnalyticsTracker::Reset() {
    State& state = Shared();
    if (state.refreshed.Valid()) IDFAHelper::ForceRefreshed().Remove(state.refreshed);
    state.refreshed = {};
    state.signal = Vantor::TaskCompletionSource<bool>();
    state.available = false;
    state.log = nullptr;
}

void FirebaseAnalyticsTracker::SetFirebaseLogForTests(FirebaseLog log) { Shared().log = std::move(log); }

void FirebaseAnalyticsTracker::Init() {
    State& state = Shared();
    // A second Init replaces the earlier subscription; otherwise one refresh would log the opt-in
    // event twice.
    if (state.refreshed.Valid()) IDFAHelper::ForceRefreshed().Remove(state.refreshed);
    state.refreshed = IDFAHelper::ForceRefreshed().Add([] { OnIdfaForceRefreshed(); });
    CheckDependencies();
}

// Cuts first, then replaces one character by one, so the result cannot outgrow the limit: "Level
// [3] - Won" becomes "Level__3____Won".
std::string FirebaseAnalyticsTracker::AdaptEventName(const std::string& eventName) {
    std::string name = eventName.substr(0, static_cast<size_t>(EventNameMaxLength));
    for (char& c : name) {
        if (c == ' ' || c == '-' || c == '[' || c == ']') c = '_';
    }
    return name;
}

std::optional<Parameter> FirebaseAnalyticsTracker::ConvertToFirebaseParameter(const std::string& name,
                                                                              const JSON::Json& value) {
    // The JSON kind decides the parameter type; null, arrays and objects reach the default and
    // give none.
    switch (value.type()) {
        case JSON::Json::value_t::boolean: return Parameter::Text(name, value.get<bool>() ? "True" : "False");
        case JSON::Json::value_t::number_integer: return Parameter::Integer(name, value.get<int64_t>());
        case JSON::Json::value_t::number_unsigned: {
            // Values of the narrower unsigned kinds go as integers; a 64-bit one as a float.
            const uint64_t number = value.get<uint64_t>();
            // The limit is inclusive: 4294967295 still goes as an integer, 4294967296 as a double,
            // which is exact only up to 2^53. Signed values do not pass through here and stay
            // integers at any size.
            if (number <= std::numeric_limits<uint32_t>::max()) return Parameter::Integer(name, static_cast<int64_t>(number));
            return Parameter::Double(name, static_cast<double>(number));
        }
        case JSON::Json::value_t::number_float: return Parameter::Double(name, value.get<double>());
        case JSON::Json::value_t::string: return Parameter::Text(name, value.get<std::string>());
        default: return std::nullopt;
    }
}

// Tests the available flag itself, so a test log does not see these events. A Payload that is
// present but yields no parameters does not fall back to PayloadString; the event then goes out
// with its name alone.
void FirebaseAnalyticsTracker::LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime>) {
    if (!Shared().available || !e.Name) return;
    std::vector<Parameter> parameters;
    if (e.Payload) {
        parameters = Parameters(*e.Payload);
    } else if (e.PayloadString) {
        for (const auto& [key, text] : *e.PayloadString) parameters.push_back(Parameter::Text(key, text));
    }
    if (parameters.empty()) FirebaseFake::Instance().LogEvent(*e.Name);
    else FirebaseFake::Instance().LogEvent(*e.Name, parameters);
}

void FirebaseAnalyticsTracker::SetUserProperty(const std::string& key, const std::string& value) {
    if (Shared().available) FirebaseFake::Instance().SetUserProperty(key, value);
}

JSON::Json FirebaseAnalyticsTracker::CreateAdRevenuePayload(const std::string& adProviderName,
                                                            const std::string& networkName, const std::string& adUnit,
                                                            const std::string& adFormat, double revenue) {
    // The list of pairs becomes a JSON object because each pair starts with a string. The senders
    // below add their own keys to the returned value.
    return JSON::Json{{"ad_platform", adProviderName}, {"ad_source", networkName}, {"ad_unit_name", adUnit},
                      {"ad_format", adFormat},         {"value", revenue},         {"currency", "USD"}};
}

void FirebaseAnalyticsTracker::SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                                             const std::string& adUnit, const std::string& adFormat, double revenue) {
    if (!IsFirebaseAvailable()) return;
    const JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    // One impression is logged under six names with the same parameters, so the revenue must not
    // be summed across them.
    for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                             "client_ad_revenue_5", "ad_impression"})
        Log(name, parameters);
}

void FirebaseAnalyticsTracker::SendCcrtCumulativeEvent(const std::string& adProviderName,
                                                       const std::string& networkName, const std::string& adUnit,
                                                       const std::string& adFormat, double revenue, double threshold) {
    if (!IsFirebaseAvailable()) return;
    JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    // "value" keeps the revenue of the single impression, while "revenue" carries the threshold.
    parameters["revenue"] = threshold;
    Log("ccrtcumulative", parameters);
}

void FirebaseAnalyticsTracker::SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                                             const std::string& adUnit, const std::string& adFormat, double revenue,
                                             double cumulativeRevenue) {
    if (!IsFirebaseAvailable()) return;
    JSON::Json parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    // "value" is this impression's revenue; the running total travels beside it under its own key.
    parameters["cumulative_revenue"] = cumulativeRevenue;
    Log("CustomClientRevenueThresholdReached", parameters);
}

void FirebaseAnalyticsTracker::SendGcProEvent() {
    if (IsFirebaseAvailable()) Log("GC_pro", JSON::Json::object());
}

// Runs on each forced IDFA refresh after Init and holds no memory of earlier calls, so a further
// refresh while authorized logs the event again.
void FirebaseAnalyticsTracker::OnIdfaForceRefreshed() {
    if (IsFirebaseAvailable() && IDFAPlugin::AuthorizationStatus() == IDFAPlugin::Status::Authorized)
        Log("user_att_opt_in", JSON::Json::object());
}

}  // namespace Pelvane::Analytics
