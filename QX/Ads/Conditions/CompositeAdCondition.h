#pragma once

#include <memory>
#include <vector>

#include "QX/Ads/Conditions/IAdsConditions.h"

namespace QX::Ads::Conditions {

// Met when every rule is met, asked in order up to the first that is not; empty is met.
class CompositeAdCondition : public IAdsCondition {
public:
    explicit CompositeAdCondition(std::vector<std::shared_ptr<IAdsCondition>> conditions)
        : conditions_(std::move(conditions)) {}
    bool IsMet(const Placement& placement) override {
        for (const auto& condition : conditions_)
            if (condition && !condition->IsMet(placement)) return false;
        return true;
    }

private:
    std::vector<std::shared_ptr<IAdsCondition>> conditions_;
};

}  // namespace QX::Ads::Conditions
