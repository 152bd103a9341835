#pragma once

#include <cstdint>

namespace Vantor {

// One subscription to an Event, for removing it again. Ids are unique across all events,
// so a handle from another event never removes the wrong handler.
class EventHandle {
public:
    EventHandle() = default;
    bool Valid() const { return id_ != 0; }
    uint64_t Id() const { return id_; }
    bool operator==(const EventHandle& other) const = default;

    static EventHandle Next();  // a fresh id; thread-safe

private:
    explicit EventHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace Vantor
