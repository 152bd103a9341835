/*
 * Keeps one process-wide record of the application facts and hands out references into it. Setters
 * assign over the stored value, so a reference taken earlier shows the new facts.
 */
#include "Runtime/Engine/App/App.h"

#include "Runtime/Engine/Dev/DevLog.h"

namespace Quorvik::Engine {
namespace {

struct Facts {
    App::AppPlatform platform;
    App::AppInfo info;
    App::AppOptions options;
    // Explicit flags keep this from reading the device profile, which the default constructor
    // would do.
    App::AppGraphics graphics{false, false};
    App::AppPath path;
};

// Built on first use, so static initializers elsewhere can reach the facts in any order.
Facts& Shared() {
    static Facts facts;
    return facts;
}

}  // namespace

const App::AppPlatform& App::Platform() { return Shared().platform; }
const App::AppInfo& App::Info() { return Shared().info; }
App::AppInfo& App::InfoMutable() { return Shared().info; }
const App::AppOptions& App::Options() { return Shared().options; }
App::AppOptions& App::OptionsMutable() { return Shared().options; }
const App::AppGraphics& App::Graphics() { return Shared().graphics; }
const App::AppPath& App::Path() { return Shared().path; }
void App::SetPlatform(const AppPlatform& platform) { Shared().platform = platform; }
void App::SetInfo(const AppInfo& info) { Shared().info = info; }
void App::SetOptions(const AppOptions& options) { Shared().options = options; }
void App::SetGraphics(const AppGraphics& graphics) { Shared().graphics = graphics; }
void App::SetPath(const AppPath& path) { Shared().path = path; }

}  // namespace Quorvik::Engine
