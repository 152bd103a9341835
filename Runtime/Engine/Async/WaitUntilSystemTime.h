#pragma once

#include "Runtime/Engine/Async/WaitUntilSystem.h"

namespace Quorvik::Engine {

// Waits until the effect has played its full length (its time at least its duration); a
// missing effect is done at once.
class WaitUntilSystemTime : public WaitUntilSystem {
public:
    explicit WaitUntilSystemTime(IEffectSystem* effectSystem);

    // The one predicate every instance shares.
    static const Predicate& PlayedOut();
};

}  // namespace Quorvik::Engine
