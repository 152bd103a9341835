/*
 * Gives the SDK static logging calls that need no instance. The Info, Warn and Error shorthands
 * fix the level, fall back to the default category when none is given, and end in Log like the
 * exception calls do.
 */
#pragma once

#include <exception>
#include <string>

#include "QX/Utilities/LogCategory.h"
#include "QX/Utilities/LogLevel.h"

namespace QX::Utilities {

// The SDK's categorised logging front; every line goes to LogProvider::Shared.
class DevLog {
public:
    static LogLevel Level();
    static void SetLevel(LogLevel level);

    // The message is built before the call, so its cost is paid even when the provider drops the
    // line.
    static void Log(LogLevel level, const LogCategory& category, const std::string& message);
    // The default category is a static object built in another source file, so use these
    // shorthands only after static initialisation.
    static void Info(const std::string& message) { Log(LogLevel::Info, LogCategory::Default, message); }
    static void Warn(const std::string& message) { Log(LogLevel::Warn, LogCategory::Default, message); }
    static void Error(const std::string& message) { Log(LogLevel::Error, LogCategory::Default, message); }
    static void Info(const LogCategory& category, const std::string& message) { Log(LogLevel::Info, category, message); }
    static void Warn(const LogCategory& category, const std::string& message) { Log(LogLevel::Warn, category, message); }
    static void Error(const LogCategory& category, const std::string& message) {
        Log(LogLevel::Error, category, message);
    }
    // The exception's type and message as one error line.
    static void LogException(const std::exception& ex) { LogException(LogCategory::Default, ex); }
    static void LogException(const LogCategory& category, const std::exception& ex);
    // Null logs nothing, and a thrown value that is not a std::exception is logged as "unknown
    // exception".
    static void LogException(const LogCategory& category, std::exception_ptr ex);
    static std::string ExceptionText(const std::exception& ex);
};

}  // namespace QX::Utilities
