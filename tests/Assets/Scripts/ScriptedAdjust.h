#pragma once

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Vantor/Async/Tasks.h"

namespace GameTests {

// The attribution manager as the other services see it: its outside-service stage launches at
// once; the test decides when the SDK delivers the Adjust id.
class ScriptedAdjust : public Quorvik::Third::AdjustManager {
protected:
    bool ThirdManager(ThirdFactory& factory) override {
        factory = [](Vantor::CancellationToken) -> Vantor::Task<ThirdPair> {
            ThirdPair pair;
            pair.init = [] { return Vantor::Tasks::FromResult(true); };
            co_return pair;
        };
        return true;
    }
};

}  // namespace GameTests
