#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "QX/Ads/IAdsControllerPrepareStep.h"

namespace QX::Ads {

// The process-wide factories of prepare steps; adapters register them from start-up hooks.
class AdsPrepareStepRegistry {
public:
    using Factory = std::function<std::shared_ptr<IAdsControllerPrepareStep>()>;

    // A null factory is ignored.
    static void Register(Factory factory);
    // New steps from every factory, sorted by Order (stable for equal orders); a factory that
    // makes no step adds nothing.
    static std::vector<std::shared_ptr<IAdsControllerPrepareStep>> CreateAll();
    // Tests: forgets every factory (the game never clears the list).
    static void Clear();
};

}  // namespace QX::Ads
