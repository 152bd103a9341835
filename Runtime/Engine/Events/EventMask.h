#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quorvik::Engine {

// Which analytics backends may receive a record: includes win over excludes, mute admits none.
// Shared by reference between an asset and the records built from it.
class EventMask {
public:
    struct EventType {
        std::string system;
        friend bool operator==(const EventType&, const EventType&) = default;
    };

    bool mute = false;
    std::vector<EventType> includes;
    std::vector<EventType> excludes;

    // An empty mask: every backend.
    static const std::shared_ptr<EventMask> Default;

    // Ordinal, case-sensitive.
    bool Support(const std::string& system) const;
};

}  // namespace Quorvik::Engine
