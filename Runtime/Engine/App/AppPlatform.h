#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/App/App.h"

namespace Quorvik::Engine {

// Facts of the running platform, read from the device.
class App::AppPlatform {
public:
    // A desktop run: runtime, not editor, not debug, not batch.
    AppPlatform() = default;
    // Facts given directly (tests, tools).
    AppPlatform(bool isRuntime, bool isEditor, bool isDebug, bool isBatch, std::string platform = "LinuxPlayer",
                bool isAsync = true);
    // Facts of the device profile.
    AppPlatform(bool isRuntime, std::function<bool()> modePlay, std::function<bool()> modeBusy);

    bool IsRuntime() const { return isRuntime; }
    bool IsAsync() const { return isAsync; }
    bool IsDeeplink() const { return isDeeplink; }
    bool IsEditor() const { return isEditor; }
    bool IsDebug() const { return isDebug; }
    bool IsBatch() const { return isBatch; }
    bool ModePlay() const { return modePlay ? modePlay() : true; }
    bool ModeBusy() const { return modeBusy ? modeBusy() : false; }
    // The running platform by its name ("Android", "IPhonePlayer", "LinuxPlayer", ...).
    const std::string& Runtime() const { return platform; }

private:
    void Derive();

    bool isRuntime = true;
    std::function<bool()> modePlay;
    std::function<bool()> modeBusy;
    std::string platform = "LinuxPlayer";
    bool isAsync = true;
    bool isDeeplink = false;
    bool isEditor = false;
    bool isDebug = false;
    bool isBatch = false;
};

}  // namespace Quorvik::Engine
