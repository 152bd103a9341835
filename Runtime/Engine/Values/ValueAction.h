#pragma once

#include <functional>
#include <utility>

namespace Quorvik::Engine {

// A one-shot callback slot: Invoke runs what was registered and empties the slot first,
// so each registration runs at most once.
struct ValueAction {
    std::function<void()> Actions;

    ValueAction() = default;
    ValueAction(std::function<void()> action) : Actions(std::move(action)) {}  // implicit, like the callback itself

    friend ValueAction operator+(const ValueAction& value, std::function<void()> action);

    void Invoke();
};

}  // namespace Quorvik::Engine
