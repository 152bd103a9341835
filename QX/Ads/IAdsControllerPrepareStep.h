#pragma once

#include <memory>

#include "QX/Ads/AdsControllerConfig.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// Work run before the networks initialise, in ascending Order.
class IAdsControllerPrepareStep {
public:
    virtual ~IAdsControllerPrepareStep() = default;
    virtual float Order() const = 0;
    virtual Vantor::Task<void> InitializeAsync(std::shared_ptr<AdsControllerConfig> config) = 0;
};

}  // namespace QX::Ads
