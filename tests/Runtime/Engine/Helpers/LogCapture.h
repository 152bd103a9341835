#pragma once

#include <string>
#include <vector>

#include "Vantor/Debug/Debug.h"

// Collects the platform log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        Vantor::Debug::SetLogEnabled(true);
        Vantor::Debug::SetFilterLogType(Vantor::LogType::Log);
        id_ = Vantor::Debug::AddThreaded(
            [this](const std::string& text, const std::string&, Vantor::LogType type) { lines.push_back({text, type}); });
    }
    ~LogCapture() { Vantor::Debug::RemoveThreaded(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        std::string text;
        Vantor::LogType type;
    };
    std::vector<Line> lines;

private:
    uint64_t id_ = 0;
};
