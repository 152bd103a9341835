#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Quorvik::Engine {

class AppDatabase;

// The process-wide application facts, built once by the four start-up hooks.
class App {
public:
    class AppPlatform;
    class AppInfo;
    class AppOptions;
    class AppGraphics;
    class AppPath;
    class AppWindow;
    class AppScene;

    static const AppPlatform& Platform();
    static const AppInfo& Info();
    static AppInfo& InfoMutable();  // publishing metadata groups
    static const AppOptions& Options();
    static AppOptions& OptionsMutable();  // ValueSet of developer values
    static const AppGraphics& Graphics();
    static const AppPath& Path();
    static AppWindow* Window();        // null before the registration hook
    static AppDatabase* Database();    // null before the splash hook
    static AppScene* Scene();          // null before the scene hook

    // The four hooks in their order: what the program calls before its first scene.
    static void Boot();
    // The start-up hooks, in the order the engine calls them.
    static void RuntimeSystems();
    static void RuntimeAssemblies();
    static void RuntimeSplash();
    static void RuntimeScene();
    // Builds the facts; the registration hook is its only caller.
    static void RuntimeInitialize(const std::string& system, bool runtime, std::function<bool()> modePlay,
                                  std::function<bool()> modeBusy);

    // Set by the hooks; tests set them directly.
    static void SetPlatform(const AppPlatform& platform);
    static void SetInfo(const AppInfo& info);
    static void SetOptions(const AppOptions& options);
    static void SetGraphics(const AppGraphics& graphics);
    static void SetPath(const AppPath& path);
    static void SetWindow(std::shared_ptr<AppWindow> window);
    static void SetDatabase(std::shared_ptr<AppDatabase> database);
    static void SetScene(AppScene* scene);
    // Called once the developer log is up, before the registration hook's first line: where
    // a program announces itself. Empty to remove.
    static void SetAnnounce(std::function<void()> announce);
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppOptions.h"
#include "Runtime/Engine/App/AppGraphics.h"
#include "Runtime/Engine/App/AppPath.h"
