#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QX::Ads::Info {

// The mediation waterfall behind a load; all empty when the network reported none.
struct RevenueWaterfallInfo {
    std::optional<std::string> Name;
    std::optional<std::string> TestName;
    int64_t Latency = 0;  // milliseconds
    std::optional<std::string> NetworkName;
    int64_t NetworkLatency = 0;  // milliseconds

    RevenueWaterfallInfo() = default;
    RevenueWaterfallInfo(std::optional<std::string> name, std::optional<std::string> testName, int64_t latency,
                         std::optional<std::string> networkName, int64_t networkLatency)
        : Name(std::move(name)),
          TestName(std::move(testName)),
          Latency(latency),
          NetworkName(std::move(networkName)),
          NetworkLatency(networkLatency) {}

    // "waterfallName=…, waterfallTestName=…, waterfallLatency=…, waterfallNetworkName=…,
    // waterfallNetworkLatency=… " (null texts as "null", one blank at the end).
    std::string ToString() const;

    bool operator==(const RevenueWaterfallInfo&) const = default;
};

}  // namespace QX::Ads::Info
