#pragma once

namespace Vantor {

// A wait that a routine polls: asked once when awaited, then once per frame after the
// updates, until keepWaiting answers false. The awaiting routine keeps it alive.
class CustomYield {
public:
    virtual ~CustomYield() = default;
    virtual bool keepWaiting() = 0;
};

}  // namespace Vantor
