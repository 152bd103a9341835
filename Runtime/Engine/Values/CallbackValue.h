#pragma once

#include <functional>

namespace Quorvik::Engine {

// Collects asynchronous steps and calls one final callback once every step has completed.
// A step receives a completion callback that it calls exactly once, at once or later.
class CallbackValue {
public:
    using Done = std::function<void()>;
    using Step = std::function<void(Done)>;

    virtual ~CallbackValue() = default;
    virtual void Action(Step action) = 0;
    virtual void Fire(Done final) = 0;
};

}  // namespace Quorvik::Engine
