#pragma once

#include <map>
#include <string>

#include "Pelvane/Logs/Logger.h"

namespace Pelvane::Logging {

using LogLevel = Pelvane::LogLevel;

// A named group of log lines; nothing adds one yet.
struct LogGroup {};

// The sinks of the SDK's log, each given only while its severity is enabled, so a caller
// builds its message only when it will be written.
class Logs {
public:
    static Pelvane::LogLevel LogLevel() { return Logger::LogLevel(); }
    static const ILogger* Error();
    static const ILogger* Warning();
    static const ILogger* Info();
    static const ILogger* Verbose();
    static std::map<std::string, LogGroup>& Groups();
};

}  // namespace Pelvane::Logging

namespace Pelvane::Logs {

using LogLevel = Pelvane::LogLevel;
using Logs = Pelvane::Logging::Logs;

}  // namespace Pelvane::Logs
