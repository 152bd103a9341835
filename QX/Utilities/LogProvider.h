#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "QX/Utilities/ILogger.h"
#include "QX/Utilities/LogCategory.h"
#include "QX/Utilities/LogLevel.h"

namespace QX::Utilities {

// The single sink of the SDK's log lines. The game registers no logger, so every line is
// dropped; a build or a test that wants the lines adds a logger. A category with a level set
// passes only lines at that level or above. Thread-safe.
class LogProvider {
public:
    static LogProvider& Shared();

    void Log(LogLevel level, const LogCategory& category, const std::string& message);

    void AddLogger(std::shared_ptr<ILogger> logger);
    void RemoveLogger(const std::shared_ptr<ILogger>& logger);
    void SetCategoryLevel(const LogCategory& category, LogLevel level);
    std::optional<LogLevel> CategoryLevel(const LogCategory& category) const;

private:
    LogProvider() = default;

    mutable std::mutex lock_;
    std::vector<std::shared_ptr<ILogger>> loggers_;
    std::map<LogCategory, LogLevel> categoryLevels_;
};

}  // namespace QX::Utilities
