/*
 * Joins two callbacks into one that runs them in order, and runs a slot's callback once.
 */
#include "Runtime/Engine/Values/ValueAction.h"

#include <utility>

namespace Quorvik::Engine {

ValueAction operator+(const ValueAction& value, std::function<void()> action) {
    if (!value.Actions) {
        return ValueAction(std::move(action));
    }
    if (!action) {
        return value;
    }
    return ValueAction([first = value.Actions, second = std::move(action)]() {
        first();
        second();
    });
}

void ValueAction::Invoke() {
    // Emptied before the call, so an action registered on this slot by the callback survives for
    // the next Invoke.
    std::function<void()> actions = std::move(Actions);
    Actions = nullptr;
    if (actions) {
        actions();
    }
}

}  // namespace Quorvik::Engine
