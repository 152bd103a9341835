#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Quorvik::Engine {

// The process-wide application facts, built once by the start-up hooks.
// Only the facts the developer tools and helpers read exist so far.
class App {
public:
    class AppPlatform;
    class AppOptions;
    class AppPath;
    class AppScene;

    static const AppPlatform& Platform();
    static const AppOptions& Options();
    static const AppPath& Path();

    // Set by the subsystem-registration hook; tests set them directly.
    static void SetPlatform(const AppPlatform& platform);
    static void SetOptions(const AppOptions& options);
    static void SetPath(const AppPath& path);
};

class App::AppPlatform {
public:
    AppPlatform() = default;
    AppPlatform(bool isRuntime, bool isEditor, bool isDebug, bool isBatch, std::string platform = "LinuxPlayer",
                bool isAsync = true)
        : isRuntime(isRuntime),
          platform(std::move(platform)),
          isEditor(isEditor),
          isDebug(isDebug),
          isBatch(isBatch),
          isAsync(isAsync) {}

    bool IsRuntime() const { return isRuntime; }
    bool IsEditor() const { return isEditor; }
    bool IsDebug() const { return isDebug; }
    bool IsBatch() const { return isBatch; }
    // False only on the web platform outside the editor: no background threads there.
    bool IsAsync() const { return isAsync; }
    // The running platform by its name ("Android", "IPhonePlayer", "LinuxPlayer", ...).
    const std::string& Runtime() const { return platform; }

private:
    bool isRuntime = true;
    std::string platform = "LinuxPlayer";
    bool isEditor = false;
    bool isDebug = false;
    bool isBatch = false;
    bool isAsync = true;
};

// Developer options of the launch link. Locked options answer "not found" for every switch.
class App::AppOptions {
public:
    AppOptions() = default;  // locked
    // Unlocked, with the developer switch map ("log", "menu", ...).
    explicit AppOptions(std::map<std::string, bool> devs) : unlocked(true), devs(std::move(devs)) {}

    bool Unlocked() const { return unlocked; }
    bool DevValue(const std::string& key, bool& value) const;
    bool DevLog(bool& value) const { return DevValue("log", value); }
    bool DevMenu(bool& value) const { return DevValue("menu", value); }
    bool DevProfiler(bool& value) const { return DevValue("profiler", value); }
    bool DevSocket(bool& value) const { return DevValue("socket", value); }
    bool DevWeb(bool& value) const { return DevValue("web", value); }

private:
    bool unlocked = false;
    std::map<std::string, bool> devs;
};

// File paths of the application.
class App::AppPath {
public:
    AppPath() = default;
    // The device's persistent folder.
    explicit AppPath(const std::string& uid);
    // The persistent folder comes from the device; until the device facts exist it is given here.
    AppPath(const std::string& uid, const std::string& absolutePersistent);

    const std::string& AbsolutePersistent() const { return absolutePersistent; }
    const std::string& AbsoluteLogQuor() const { return absoluteLogQuor; }
    bool HasLog(std::string& log) const;

private:
    std::string absolutePersistent;
    std::string absoluteLogQuor;
};

}  // namespace Quorvik::Engine
