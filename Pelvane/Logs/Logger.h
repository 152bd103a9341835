#pragma once

#include <cstdint>
#include <string>

namespace Pelvane {

enum class LogLevel : int32_t { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

// The SDK's one log level: a base level and an override that can only raise it.
class Logger {
public:
    static Pelvane::LogLevel LogLevel();
    static void SetLogLevel(Pelvane::LogLevel level);
    static void SetLogLevelOverride(Pelvane::LogLevel level);
    static Pelvane::LogLevel LogLevelOverride();
    static void ComputeFinalLogLevel();
    // Tests: back to Error with no override.
    static void Reset();
};

// A sink of one severity; callers get one only while that severity is enabled.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) const = 0;
};

class ErrorLogger : public ILogger {
public:
    void Log(const std::string& message) const override;
};

class WarningLogger : public ILogger {
public:
    void Log(const std::string& message) const override;
};

class SimpleLogger : public ILogger {
public:
    void Log(const std::string& message) const override;
};

class LoggerExtensions {
public:
    static bool Enabled(const ILogger* logger) { return logger != nullptr; }
};

}  // namespace Pelvane
