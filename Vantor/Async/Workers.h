#pragma once

#include <cstdint>

namespace Vantor {

// Work handed to another thread whose answer has not yet been handed to the main thread's
// queue: a Tasks::Run job, a fake SDK's worker job, the engine dispatcher's background actions
// and its relay. A virtual clock that must not depend on how long threads take waits for none
// to be left before it moves (play's frame clock).
class Workers {
public:
    // Counts one piece of such work while it lives.
    class Mark {
    public:
        Mark();
        ~Mark();
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
    };
    static int32_t Busy();
};

}  // namespace Vantor
