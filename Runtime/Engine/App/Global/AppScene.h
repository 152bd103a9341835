#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The persistent global scene: creates one global service per type from the asset index,
// and raises the process-wide frame events and real-time ticks.
class App::AppScene : public GameBehaviour {
public:
    class Global;

    struct Entry {
        std::type_index type;
        Vantor::Ref<Global> global;
        bool editor = false;
    };

    // Raised on the main thread: each frame's update, late update and end.
    static Vantor::Event<>& OnUpdate();
    static Vantor::Event<>& OnBeforeRender();
    static Vantor::Event<>& OnAfterRender();
    // Raised every 1 s, 0.5 s, 1/3 s and 0.25 s of real time.
    static Vantor::Event<>& OnTimeOne();
    static Vantor::Event<>& OnTimeOneSecond();
    static Vantor::Event<>& OnTimeOneThird();
    static Vantor::Event<>& OnTimeOneFourth();

    // The "App" object with its services, in the index's order; the first template of a type wins.
    static AppScene* Launch(const AppDatabase& database);
    // The type names the index files the services under.
    static void RegisterTypes();

    bool TryGlobal(std::type_index type, Global*& global) const;
    // Ends when every registered service that still exists has launched.
    Vantor::Routine WaitGlobal() const;
    // A line break, then "runtime:<Name>" (or "editor:") and a line break per service.
    std::string DevGlobal() const;
    const std::vector<Entry>& Globals() const { return globals; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Member coroutines only: clang 14 cannot emit free ones under coverage instrumentation.
    Vantor::Routine WaitAll(std::vector<Vantor::Ref<Global>> services) const;
    Vantor::Routine EndOfFrame();
    Vantor::Routine Tick(float interval, Vantor::Event<>& raise);

    std::vector<Entry> globals;
};

}  // namespace Quorvik::Engine
