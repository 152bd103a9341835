#pragma once

#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The process-wide frame events, raised on the main thread by the global scene, whose
// OnUpdate, OnBeforeRender and OnAfterRender give these; they stand here, below the scene, so
// that the dispatcher's update and render queues can run on them.
class AsyncFrame {
public:
    static Vantor::Event<>& OnUpdate();
    static Vantor::Event<>& OnBeforeRender();
    static Vantor::Event<>& OnAfterRender();
};

}  // namespace Quorvik::Engine
