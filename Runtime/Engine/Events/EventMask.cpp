/*
 * Answers whether a backend may receive a record by testing the mask's rules in a fixed order.
 */
#include "Runtime/Engine/Events/EventMask.h"

#include <algorithm>

namespace Quorvik::Engine {

const std::shared_ptr<EventMask> EventMask::Default = std::make_shared<EventMask>();

bool EventMask::Support(const std::string& system) const {
    if (mute) return false;
    auto named = [&](const EventType& type) { return type.system == system; };
    // With A in both lists, A is admitted, because excludes are not read.
    if (!includes.empty()) return std::any_of(includes.begin(), includes.end(), named);
    if (!excludes.empty()) return std::none_of(excludes.begin(), excludes.end(), named);
    return true;
}

}  // namespace Quorvik::Engine
