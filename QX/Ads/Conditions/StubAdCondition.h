/*
 * Fixes a rule's answer at construction, so a condition list can hold a constant yes or no.
 */
#pragma once

#include "QX/Ads/Conditions/IAdsConditions.h"

namespace QX::Ads::Conditions {

// Always the given answer.
class StubAdCondition : public IAdsCondition {
public:
    explicit StubAdCondition(bool value) : value_(value) {}
    bool IsMet(const Placement&) override { return value_; }

private:
    bool value_;
};

}  // namespace QX::Ads::Conditions
