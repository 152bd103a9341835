/*
 * Keeps the SDK's log level in one shared record and passes messages of each severity to the
 * engine's log. Both setters recompute the final level, so reading it is a plain load. The sinks
 * do no level check of their own.
 */
#include "Pelvane/Logs/Logger.h"

#include <algorithm>

#include "Vantor/Debug/Debug.h"

namespace Pelvane {
namespace {

struct Levels {
    Pelvane::LogLevel level = Pelvane::LogLevel::Error;
    Pelvane::LogLevel override = Pelvane::LogLevel::None;
    Pelvane::LogLevel final = Pelvane::LogLevel::Error;
};

// Built on first call, so it is ready even during static initialisation elsewhere.
Levels& Shared() {
    static Levels levels;
    return levels;
}

}  // namespace

LogLevel Logger::LogLevel() { return Shared().final; }

void Logger::SetLogLevel(Pelvane::LogLevel level) {
    Shared().level = level;
    ComputeFinalLogLevel();
}

void Logger::SetLogLevelOverride(Pelvane::LogLevel level) {
    Shared().override = level;
    ComputeFinalLogLevel();
}

LogLevel Logger::LogLevelOverride() { return Shared().override; }

void Logger::ComputeFinalLogLevel() {
    auto& levels = Shared();
    // Level Error (1) with override Verbose (4) gives Verbose; override None (0) leaves the base
    // level in force.
    levels.final = std::max(levels.level, levels.override);
}

void Logger::Reset() { Shared() = Levels{}; }

void ErrorLogger::Log(const std::string& message) const { Vantor::Debug::LogError(message); }
void WarningLogger::Log(const std::string& message) const { Vantor::Debug::LogWarning(message); }
void SimpleLogger::Log(const std::string& message) const { Vantor::Debug::Log(message); }

}  // namespace Pelvane
