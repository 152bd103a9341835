#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Async/Task.h"

namespace QX::Utilities::PrivacyPolicyUpdate {

// The privacy-policy update flow. So far only the window the publisher's settings may send.
class PolicyUpdateFlow {
public:
    struct RemoteConfig {
        // UTC instants of dates written with an offset.
        Quorvik::Engine::DateTime StartDate{};
        Quorvik::Engine::DateTime EndDate{};
    };

    // "yyyy-MM-ddTHH:mm:ss[.fraction](Z|+hh:mm|-hh:mm)" as a UTC instant; false otherwise.
    static bool TryParseDate(std::string_view text, Quorvik::Engine::DateTime& utc);

    virtual ~PolicyUpdateFlow() = default;
    // Shows the update popup when due; the popup is not built yet, so it is never due and the
    // task ends false.
    virtual Vantor::Task<bool> ShowAsync(const RemoteConfig& remoteConfig, Quorvik::Engine::DateTime installDate);
};

// Throws (as nlohmann's readers do) when a date is missing or does not read.
void from_json(const nlohmann::ordered_json& json, PolicyUpdateFlow::RemoteConfig& config);

}  // namespace QX::Utilities::PrivacyPolicyUpdate
