/*
 * Hands out a shared sink when the current level admits its severity and null otherwise, so
 * callers must test the pointer and must not delete it.
 */
#include "Pelvane/Logs/Logs.h"

namespace Pelvane::Logging {
namespace {

const ErrorLogger errorLogger;
const WarningLogger warningLogger;
const SimpleLogger infoLogger;
const SimpleLogger verboseLogger;

// At level Warning (2), Error (1) and Warning pass but Info (3) does not; at None (0) all four
// sinks are null.
bool AtLeast(Pelvane::LogLevel level) { return static_cast<int>(Logger::LogLevel()) >= static_cast<int>(level); }

}  // namespace

const ILogger* Logs::Error() { return AtLeast(Pelvane::LogLevel::Error) ? &errorLogger : nullptr; }
const ILogger* Logs::Warning() { return AtLeast(Pelvane::LogLevel::Warning) ? &warningLogger : nullptr; }
const ILogger* Logs::Info() { return AtLeast(Pelvane::LogLevel::Info) ? &infoLogger : nullptr; }
const ILogger* Logs::Verbose() { return AtLeast(Pelvane::LogLevel::Verbose) ? &verboseLogger : nullptr; }

std::map<std::string, LogGroup>& Logs::Groups() {
    static std::map<std::string, LogGroup> groups;
    return groups;
}

}  // namespace Pelvane::Logging
