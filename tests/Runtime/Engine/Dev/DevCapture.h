#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {

// Launches the developer log of a debug device build for one test and keeps what it logs;
// with `menu` the developer menu's registry too.
class DevCapture {
public:
    explicit DevCapture(bool menu = false)
        : DevCapture(std::map<std::string, bool>{{"menu", menu}, {"socket", false}}) {}
    // The developer features as given; those left out follow the debug build.
    explicit DevCapture(std::map<std::string, bool> devs) {
        Vantor::MainThread::Bind();
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        App::SetOptions(App::AppOptions(std::move(devs)));
        Dev::Launch(App::Platform(), App::Options());
        id = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType) {
            std::lock_guard guard(lock);
            lines.push_back(text);
        });
    }
    ~DevCapture() {
        Vantor::Debug::RemoveThreaded(id);
        Dev::Shutdown();
        App::SetPlatform(App::AppPlatform());
        App::SetOptions(App::AppOptions());
        Vantor::Debug::SetConsoleWriter(nullptr);
    }
    DevCapture(const DevCapture&) = delete;
    DevCapture& operator=(const DevCapture&) = delete;

    // The logged texts without their "[time]:[type]:" head.
    std::vector<std::string> Texts() {
        std::lock_guard guard(lock);
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            auto at = line.find("]:[", line.find("]:[") + 3);
            texts.push_back(at == std::string::npos ? line : line.substr(at + 2));
        }
        return texts;
    }
    std::size_t Count() {
        std::lock_guard guard(lock);
        return lines.size();
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
    uint64_t id = 0;
};

}  // namespace Quorvik::Engine
