#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Pelvane/Core/JSON.h"

namespace Pelvane::Analytics {

// One analytics event as every tracker receives it; copies share the two maps.
struct Event {
    std::optional<std::string> Name;
    std::optional<std::string> GameType;
    std::optional<std::string> ScreenName;
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::optional<std::string> Subgame;
    std::shared_ptr<std::map<std::string, std::string>> PayloadString;
    std::shared_ptr<JSON::Json> Payload;  // a JSON object; wins over PayloadString
};

}  // namespace Pelvane::Analytics
