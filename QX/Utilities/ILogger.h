#pragma once

#include <string>

#include "QX/Utilities/LogCategory.h"
#include "QX/Utilities/LogLevel.h"

namespace QX::Utilities {

// One output of the SDK's log lines.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogLevel level, const LogCategory& category, const std::string& message) = 0;
};

}  // namespace QX::Utilities
