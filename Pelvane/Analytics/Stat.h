#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Pelvane/Core/JSON.h"

namespace Pelvane::Analytics {

// One queued event. Its JSON text is built once, on first use; a record read back from the
// queue file in the current form carries only that text (and the number and name read from
// it, for listing and numbering).
class Stat {
public:
    static constexpr uint8_t CurrentForm = 7;

    int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> GameType;
    std::optional<std::string> ScreenName;
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::optional<std::string> Subgame;
    std::shared_ptr<JSON::Json> Payload;
    std::optional<std::string> CreatedAt;
    std::optional<std::string> AppVersion;
    bool Offline = false;
    int32_t SessionNumber = 0;
    uint8_t Type = 0;  // older files only
    bool WarningEvent = false;

    // One compact object with the twelve keys in order.
    const std::string& Json() const;
    // The byte 7 and the JSON text as a string.
    std::string Serialize() const;
    // The current form and the six older ones; false for bytes that end early, and for a
    // current-form text that is no JSON object.
    static bool Deserialize(std::string_view bytes, Stat& stat);

private:
    mutable std::string json;
};

}  // namespace Pelvane::Analytics
