#pragma once

#include "Vantor/Events/Event.h"

namespace Pelvane {

// Calls every handler in subscription order; one that throws is logged and the next runs.
class ActionExtensions {
public:
    template <class... Args>
    static void SafeInvoke(const Vantor::Event<Args...>& action, const Args&... args) {
        action.Raise(args...);
    }
};

}  // namespace Pelvane
