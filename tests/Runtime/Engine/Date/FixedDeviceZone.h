#pragma once

#include <chrono>

#include "Runtime/Engine/Date/Global/DateGlobal.h"

namespace Quorvik::Engine {

// The device's zone at a fixed offset from UTC (UTC itself by default) for one scope, so a test
// that reads local time passes in any zone the machine has; the process's zone again after.
class FixedDeviceZone {
public:
    explicit FixedDeviceZone(std::chrono::seconds offset = std::chrono::seconds(0)) {
        DateGlobal::SetDeviceZone([offset](DateTime) { return std::chrono::duration_cast<TimeSpan>(offset); });
    }
    ~FixedDeviceZone() { DateGlobal::SetDeviceZone(nullptr); }
    FixedDeviceZone(const FixedDeviceZone&) = delete;
    FixedDeviceZone& operator=(const FixedDeviceZone&) = delete;
};

}  // namespace Quorvik::Engine
