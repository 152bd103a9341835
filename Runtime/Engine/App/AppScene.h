#pragma once

#include "Runtime/Engine/App/App.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The global scene's frame events: raised on the main thread by the persistent global scene
// each frame (update, before rendering, at the end of the frame).
class App::AppScene {
public:
    static Vantor::Event<>& OnUpdate();
    static Vantor::Event<>& OnBeforeRender();
    static Vantor::Event<>& OnAfterRender();
};

}  // namespace Quorvik::Engine
