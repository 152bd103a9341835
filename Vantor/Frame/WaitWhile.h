#pragma once

#include <functional>
#include <utility>

#include "Vantor/Frame/CustomYield.h"

namespace Vantor {

// Waits while the predicate answers true (an empty predicate never holds the routine).
class WaitWhile : public CustomYield {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool keepWaiting() override { return predicate_ && predicate_(); }

private:
    std::function<bool()> predicate_;
};

}  // namespace Vantor
