#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// The legacy daily-calendar values a statistics section still holds.
class IProfileBonuses {
public:
    virtual ~IProfileBonuses() = default;
    virtual int32_t CalendarDay() const = 0;
    virtual bool CalendarDayClaimed() const = 0;
    virtual DateTime CalendarBeginDate() const = 0;
};

}  // namespace Quorvik::Engine
