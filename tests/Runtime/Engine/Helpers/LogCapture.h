#pragma once

#include <string>
#include <vector>

#include "Vantor/Debug/Debug.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

// Launches the developer log of a debug device build while it lives and keeps the lines it
// writes to the platform console, as "[sender]:message" with the entry's type.
class LogCapture {
public:
    struct Line {
        std::string text;
        Vantor::LogType type;
    };
    std::vector<Line> lines;

    // The developer capture launches the log first; its end restores the console writer.
    LogCapture() {
        Vantor::Debug::SetConsoleWriter([this](const std::string& line) { Keep(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Quorvik::Engine::DevCapture dev;

    // A device line reads "[time]:[Type]:[sender]:message"; other platform lines are not ours.
    void Keep(const std::string& line) {
        static const Vantor::LogType kTypes[] = {Vantor::LogType::Error, Vantor::LogType::Assert,
                                                 Vantor::LogType::Warning, Vantor::LogType::Log,
                                                 Vantor::LogType::Exception};
        auto head = line.find("]:[");
        if (line.empty() || line[0] != '[' || head == std::string::npos) return;
        auto typeEnd = line.find("]:", head + 3);
        if (typeEnd == std::string::npos) return;
        std::string name = line.substr(head + 3, typeEnd - head - 3);
        for (auto type : kTypes) {
            if (name == Vantor::LogTypeName(type)) {
                lines.push_back({line.substr(typeEnd + 2), type});
                return;
            }
        }
    }
};
