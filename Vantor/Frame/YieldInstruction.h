#pragma once

#include <memory>
#include <variant>

#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Frame/Routine.h"

namespace Vantor {

// One of the waits a routine can yield, held as a value so it can be handed around; a custom
// wait is shared so that it lives while it is awaited.
using YieldInstruction =
    std::variant<NextFrame, WaitForEndOfFrame, WaitForSeconds, WaitForSecondsRealtime, std::shared_ptr<CustomYield>>;

}  // namespace Vantor
