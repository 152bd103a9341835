#pragma once

#include <optional>
#include <string>

namespace QX::Ads {

// What a network reported about a loaded ad.
struct AdDetails {
    std::optional<std::string> AdUnit;
    std::optional<std::string> Network;
    std::optional<double> Revenue;  // absent when the network gave none
    std::optional<std::string> RevenueCurrency;
    std::optional<std::string> Mediation;

    bool operator==(const AdDetails&) const = default;
};

}  // namespace QX::Ads
