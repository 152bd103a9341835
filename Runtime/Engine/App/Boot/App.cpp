#include "Runtime/Engine/App/App.h"

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Native/Native.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

struct Facts {
    App::AppPlatform platform;
    App::AppInfo info;
    App::AppOptions options;
    App::AppGraphics graphics{false, false};
    App::AppPath path;
    std::shared_ptr<App::AppWindow> window;
    std::shared_ptr<AppDatabase> database;
    Vantor::Ref<App::AppScene> scene;
    std::function<void()> announce;
};

Facts& Shared() {
    static Facts facts;
    return facts;
}

// The application's exit token: cancelled when the player quits, closing the dispatcher's queues.
// A run that quit earlier in the same process left it cancelled; the next run starts a fresh one,
// or its dispatcher would close as it launched.
const Vantor::CancellationTokenSource& Exit() {
    static Vantor::CancellationTokenSource source;
    static const bool hooked = [] {
        Vantor::Application::quitting.Add([] { source.Cancel(); });
        return true;
    }();
    (void)hooked;
    if (source.IsCancellationRequested()) source = Vantor::CancellationTokenSource();
    return source;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message("App", text);
}

}  // namespace

const App::AppPlatform& App::Platform() { return Shared().platform; }
const App::AppInfo& App::Info() { return Shared().info; }
App::AppInfo& App::InfoMutable() { return Shared().info; }
const App::AppOptions& App::Options() { return Shared().options; }
App::AppOptions& App::OptionsMutable() { return Shared().options; }
const App::AppGraphics& App::Graphics() { return Shared().graphics; }
const App::AppPath& App::Path() { return Shared().path; }
App::AppWindow* App::Window() { return Shared().window.get(); }
AppDatabase* App::Database() { return Shared().database.get(); }
App::AppScene* App::Scene() { return Shared().scene.get(); }
void App::SetPlatform(const AppPlatform& platform) { Shared().platform = platform; }
void App::SetInfo(const AppInfo& info) { Shared().info = info; }
void App::SetOptions(const AppOptions& options) { Shared().options = options; }
void App::SetGraphics(const AppGraphics& graphics) { Shared().graphics = graphics; }
void App::SetPath(const AppPath& path) { Shared().path = path; }
void App::SetWindow(std::shared_ptr<AppWindow> window) { Shared().window = std::move(window); }
void App::SetDatabase(std::shared_ptr<AppDatabase> database) { Shared().database = std::move(database); }
void App::SetScene(AppScene* scene) { Shared().scene = Vantor::Ref<AppScene>(scene); }

void App::SetAnnounce(std::function<void()> announce) { Shared().announce = std::move(announce); }

void App::Boot() {
    RuntimeSystems();
    RuntimeAssemblies();
    RuntimeSplash();
    RuntimeScene();
}

void App::RuntimeSystems() {
    RuntimeInitialize("SubsystemRegistration", true, [] { return true; }, [] { return false; });
}

void App::RuntimeInitialize(const std::string& system, bool runtime, std::function<bool()> modePlay,
                            std::function<bool()> modeBusy) {
    auto& s = Shared();
    s.platform = AppPlatform(runtime, std::move(modePlay), std::move(modeBusy));
    const bool async = Async::Launch(s.platform, Exit().Token());
    const std::string native = Native::Launch(s.platform);
    s.info = AppInfo(s.platform);
    s.options = AppOptions(s.platform, s.info);
    s.graphics = AppGraphics();
    s.path = AppPath(s.info.UID());
    s.window = std::make_shared<AppWindow>();
    const bool dev = Dev::Launch(s.platform, s.options);
    if (s.announce) s.announce();
    Message("Initialize:<" + system + ">");
    Message(std::string("Batch:<") + TrueFalse(s.platform.IsBatch()) + "> Debug:<" + TrueFalse(s.platform.IsDebug()) +
            "> Editor:<" + TrueFalse(s.platform.IsEditor()) + ">");
    Message(std::string("Async:<") + TrueFalse(async) + ">");
    Message("Native:<" + native + ">");
    Message(std::string("Dev:<") + TrueFalse(dev) + ">");
    Message("Build:<" + s.info.VersionBuild() + ">");
}

void App::RuntimeAssemblies() {
    Message("Initialize:<AfterAssembliesLoaded>");
    StaticRuntime::SetPlatform(Platform().IsBatch(), Platform().IsDebug());
    StaticRuntime::Launch(true);
}

void App::RuntimeSplash() {
    Message("Initialize:<BeforeSplashScreen>");
    Shared().database = AppDatabase::Launch(Platform());
    Message("Database:<" + std::string(AppDatabase::Name) + ">");
}

void App::RuntimeScene() {
    Message("Initialize:<BeforeSceneLoad>");
    auto& s = Shared();
    if (!s.database) s.database = std::make_shared<AppDatabase>();
    s.scene = Vantor::Ref<AppScene>(AppScene::Launch(*s.database));
    Message("Globals:<" + (s.scene ? s.scene->DevGlobal() : std::string()) + ">");
    StaticRuntime::Scene();
}

}  // namespace Quorvik::Engine
