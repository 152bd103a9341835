#pragma once

#include <string>

#include "Pelvane/Logs/Logger.h"

namespace Pelvane {

struct SDKSettings {
    // One input of the file key of the SDK's encrypted JSON files.
    std::string LocalFileEncryptionKey;

    bool DebugLogsEnabled() const { return static_cast<int>(Logger::LogLevel()) > static_cast<int>(LogLevel::Error); }
    void SetDebugLogsEnabled(bool enabled) { Logger::SetLogLevel(enabled ? LogLevel::Info : LogLevel::Error); }
};

}  // namespace Pelvane
