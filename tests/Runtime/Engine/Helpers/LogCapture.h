#pragma once

#include <map>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Debug/Debug.h"

// Launches the developer log of a debug device build while it lives and keeps the lines it
// writes to the platform console, as "[sender]:message" with the entry's type.
class LogCapture {
public:
    struct Line {
        std::string text;
        Vantor::LogType type;
    };
    std::vector<Line> lines;

    LogCapture() {
        using namespace Quorvik::Engine;
        Vantor::MainThread::Bind();
        Vantor::Debug::SetConsoleWriter([this](const std::string& line) { Keep(line); });
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        App::SetOptions(App::AppOptions(std::map<std::string, bool>{{"menu", false}, {"socket", false}}));
        Dev::Launch(App::Platform(), App::Options());
    }
    ~LogCapture() {
        using namespace Quorvik::Engine;
        Dev::Shutdown();
        App::SetPlatform(App::AppPlatform());
        App::SetOptions(App::AppOptions());
        Vantor::Debug::SetConsoleWriter(nullptr);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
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
