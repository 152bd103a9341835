#pragma once

#include <map>
#include <optional>
#include <string>

namespace Pelvane {

// The attribution manager as the services below it reach it: the facts the game server sends
// and the sends of the attribution tracker. AppsFlyerManager, above them, implements it.
class IAttribution {
public:
    using Payload = std::map<std::string, std::string>;

    virtual ~IAttribution() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName, const std::optional<Payload>& payload) = 0;
    virtual void SendPurchaseEvent(const std::string& currencyIsoCode, double revenue, const std::string& contentType) = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string Campaign() const = 0;
};

}  // namespace Pelvane
