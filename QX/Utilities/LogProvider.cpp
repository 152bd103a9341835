/*
 * Passes each log line to all registered loggers unless its category's level holds it back. One
 * mutex guards both the logger list and the level map.
 */
#include "QX/Utilities/LogProvider.h"

#include <algorithm>

namespace QX::Utilities {

LogProvider& LogProvider::Shared() {
    static LogProvider* shared = new LogProvider;  // lives to the very end: late lines still find it
    return *shared;
}

void LogProvider::Log(LogLevel level, const LogCategory& category, const std::string& message) {
    std::vector<std::shared_ptr<ILogger>> loggers;
    {
        std::lock_guard guard(lock_);
        if (loggers_.empty()) return;
        auto it = categoryLevels_.find(category);
        // A category set to Warn (3) drops Info (2) and passes Error (4); a category without an
        // entry passes every level.
        if (it != categoryLevels_.end() && static_cast<int32_t>(level) < static_cast<int32_t>(it->second)) return;
        loggers = loggers_;
    }
    // Called outside the lock, so a logger may itself log or be removed here without a deadlock.
    // The copied pointers keep it alive, though a line may still reach it just after removal.
    for (const auto& logger : loggers) logger->Log(level, category, message);
}

void LogProvider::AddLogger(std::shared_ptr<ILogger> logger) {
    // Log calls each entry unchecked, so null must not get into the list.
    if (!logger) return;
    std::lock_guard guard(lock_);
    loggers_.push_back(std::move(logger));
}

void LogProvider::RemoveLogger(const std::shared_ptr<ILogger>& logger) {
    std::lock_guard guard(lock_);
    loggers_.erase(std::remove(loggers_.begin(), loggers_.end(), logger), loggers_.end());
}

void LogProvider::SetCategoryLevel(const LogCategory& category, LogLevel level) {
    std::lock_guard guard(lock_);
    categoryLevels_[category] = level;
}

std::optional<LogLevel> LogProvider::CategoryLevel(const LogCategory& category) const {
    std::lock_guard guard(lock_);
    auto it = categoryLevels_.find(category);
    if (it == categoryLevels_.end()) return std::nullopt;
    return it->second;
}

}  // namespace QX::Utilities
