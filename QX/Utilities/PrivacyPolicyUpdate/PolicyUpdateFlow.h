#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Async/Task.h"

namespace QX::Utilities::PrivacyPolicyUpdate {

// Tells users who installed before a privacy-policy change about it once, within the window the
// publisher's settings send, and remembers when they confirmed.
class PolicyUpdateFlow {
public:
    struct RemoteConfig {
        // UTC instants of dates written with an offset.
        Quorvik::Engine::DateTime StartDate{};
        Quorvik::Engine::DateTime EndDate{};
    };

    static constexpr const char* LastSeenKey = "qx.policy.last_update_seen_date_time";
    static constexpr const char* PopupPath = "QX/PolicyPopup";
    static constexpr const char* Title = "Privacy Policy Update";
    static constexpr const char* AgreeText = "OK";

    // "yyyy-MM-ddTHH:mm:ss[.fraction](Z|+hh:mm|-hh:mm)" as a UTC instant; false otherwise.
    static bool TryParseDate(std::string_view text, Quorvik::Engine::DateTime& utc);
    // "2024-03-01T12:00:00.0000000+00:00": seven fractional digits, the offset of UTC.
    static std::string FormatDate(Quorvik::Engine::DateTime utc);
    // The description with its policy link, the app's name in place of "$APP_NAME".
    static std::string Description(const std::string& appName);

    // The stored confirmation; the smallest date when none reads.
    static Quorvik::Engine::DateTime LastAcceptedPolicyUpdateDate();
    // Stored and saved at once.
    static void SetLastAcceptedPolicyUpdateDate(Quorvik::Engine::DateTime utc);

    virtual ~PolicyUpdateFlow() = default;
    // True when the popup was due, shown and confirmed; false when not due, or when the popup
    // could not be shown (logged, nothing stored).
    virtual Vantor::Task<bool> ShowAsync(const RemoteConfig& remoteConfig, Quorvik::Engine::DateTime installDate);
    // Completes once the user confirmed; faults when the template is missing.
    Vantor::Task<void> ShowPolicyPopup();
};

// Throws (as nlohmann's readers do) when a date is missing or does not read.
void from_json(const nlohmann::ordered_json& json, PolicyUpdateFlow::RemoteConfig& config);

}  // namespace QX::Utilities::PrivacyPolicyUpdate
