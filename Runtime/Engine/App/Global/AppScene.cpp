/*
 * Creates the scene object that owns the global services and drives the engine's frame and timer
 * events. Launch registers types and templates, then instantiates one copy of each service in the
 * database and records it by its concrete type for TryGlobal. Awake starts the coroutines that
 * raise the end-of-frame and timer events, while Update and LateUpdate raise the other two frame
 * events.
 */
#include "Runtime/Engine/App/Global/AppScene.h"

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Async/AsyncFrame.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

// One real-time wait per tick routine, restarted rather than made anew.
class RealtimeWait : public Vantor::CustomYield {
public:
    explicit RealtimeWait(double seconds) : seconds(seconds) { Restart(); }
    void Restart() { due = Vantor::Time::realtimeSinceStartupAsDouble() + seconds; }
    // Real time, so the wait does not depend on the game's time scale.
    bool keepWaiting() override { return Vantor::Time::realtimeSinceStartupAsDouble() < due; }

private:
    double seconds;
    double due = 0.0;
};

}  // namespace

Vantor::Event<>& App::AppScene::OnUpdate() { return AsyncFrame::OnUpdate(); }

Vantor::Event<>& App::AppScene::OnBeforeRender() { return AsyncFrame::OnBeforeRender(); }

Vantor::Event<>& App::AppScene::OnAfterRender() { return AsyncFrame::OnAfterRender(); }

// The timer events are function-local statics, so subscribers stay attached when a scene object
// goes away.
Vantor::Event<>& App::AppScene::OnTimeOne() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& App::AppScene::OnTimeOneSecond() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& App::AppScene::OnTimeOneThird() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& App::AppScene::OnTimeOneFourth() {
    static Vantor::Event<> event;
    return event;
}

void App::AppScene::RegisterTypes() {
    // Registered first because AppGlobal's entry takes it as its base.
    const Vantor::Type& global =
        Vantor::Type::Register<Global>("Global", "Quorvik.Engine.App+AppScene+Global");
    Vantor::Type::Register<AppGlobal>("AppGlobal", AppGlobal::FullTypeName, &global);
    Vantor::Type::Register<AppScene>("AppScene", "Quorvik.Engine.App+AppScene");
}

App::AppScene* App::AppScene::Launch(const AppDatabase& database) {
    RegisterTypes();
    AppGlobal::InitializeGlobals();
    Vantor::SceneObject* object = Vantor::SceneObject::Create("App");
    AppScene* scene = object->AddComponent<AppScene>();
    if (scene == nullptr) return nullptr;
    for (const ResourceRefer& refer : database.ResourceAssets<Global>()) {
        Global* template_ = nullptr;
        if (!refer.TryAsset(template_)) continue;
        // The template's dynamic type, not Global, is the key that later lookups must match.
        const std::type_index type(typeid(*template_));
        Global* existing = nullptr;
        // The first asset of a type wins; later ones are not instantiated.
        if (scene->TryGlobal(type, existing)) continue;
        // The copy's creation step runs inside the instantiation, before it is registered.
        Vantor::SceneObject* copy = Vantor::Templates::Instantiate(refer.Path());
        if (copy == nullptr) continue;
        Global* global = nullptr;
        for (Global* candidate : copy->GetComponents<Global>()) {
            // An exact type match: a component of a derived class does not count.
            if (std::type_index(typeid(*candidate)) == type) {
                global = candidate;
                break;
            }
        }
        if (global == nullptr) continue;
        scene->globals.push_back(Entry{type, Vantor::Ref<Global>(global), false});
    }
    return scene;
}

bool App::AppScene::TryGlobal(std::type_index type, Global*& global) const {
    // Cleared first, so a failed lookup leaves null.
    global = nullptr;
    for (const Entry& entry : globals) {
        if (entry.type == type) {
            // An entry whose service was destroyed still answers, with no service.
            global = entry.global.get();
            return true;
        }
    }
    return false;
}

Vantor::Routine App::AppScene::WaitGlobal() const {
    std::vector<Vantor::Ref<Global>> services;
    for (const Entry& entry : globals) services.push_back(entry.global);
    return WaitAll(std::move(services));
}

Vantor::Routine App::AppScene::WaitAll(std::vector<Vantor::Ref<Global>> services) const {
    // The snapshot is all it reads, so the walk survives the scene object.
    for (const auto& service : services) {
        // A destroyed service reads as null and is skipped.
        while (service.get() != nullptr && !service->IsLaunch()) co_await Vantor::NextFrame{};
    }
}

std::string App::AppScene::DevGlobal() const {
    std::string text = "\n";
    for (const Entry& entry : globals) {
        text += entry.editor ? "editor" : "runtime";
        // A destroyed service prints an empty name, as in "runtime:<>".
        text += ":<" + (entry.global ? entry.global->Name() : std::string()) + ">\n";
    }
    return text;
}

void App::AppScene::Awake() {
    Vantor::Object::DontDestroyOnLoad(sceneObject());
    StartCoroutine(EndOfFrame());
    StartCoroutine(Tick(1.0f, OnTimeOne()));
    // Despite its name, OnTimeOneSecond is raised at half-second intervals, twice a second.
    StartCoroutine(Tick(0.5f, OnTimeOneSecond()));
    StartCoroutine(Tick(0.33333334f, OnTimeOneThird()));
    StartCoroutine(Tick(0.25f, OnTimeOneFourth()));
}

void App::AppScene::Update() { OnUpdate().Raise(); }

void App::AppScene::LateUpdate() { OnBeforeRender().Raise(); }

Vantor::Routine App::AppScene::EndOfFrame() {
    // The loop ends once the scene object is destroyed.
    while (Vantor::Object::IsAlive(sceneObject())) {
        co_await Vantor::WaitForEndOfFrame{};
        OnAfterRender().Raise();
    }
}

Vantor::Routine App::AppScene::Tick(float interval, Vantor::Event<>& raise) {
    RealtimeWait wait(interval);
    while (Vantor::Object::IsAlive(sceneObject())) {
        co_await wait;
        // Restarted before the handlers run, so their time counts towards the next interval. The
        // new due time is measured from now, not from the old one: with 0.25 s due at 10.25 and a
        // frame resuming at 10.27, the next is due at 10.52, and missed ticks are not made up.
        wait.Restart();
        raise.Raise();
    }
}

}  // namespace Quorvik::Engine
