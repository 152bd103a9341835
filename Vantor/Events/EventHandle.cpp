/*
 * Numbers handles from one shared atomic counter; starting at 1 keeps 0 invalid.
 */
#include "Vantor/Events/EventHandle.h"

#include <atomic>

namespace Vantor {

EventHandle EventHandle::Next() {
    static std::atomic<uint64_t> next{1};
    return EventHandle(next.fetch_add(1, std::memory_order_relaxed));
}

}  // namespace Vantor
