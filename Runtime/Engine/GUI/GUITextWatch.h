#pragma once

#include <functional>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// What a text companion listens with: between Start and Stop, each real change of the text
// that `target` answers at that moment runs `changed`.
class GUITextWatch {
public:
    GUITextWatch() = default;
    // A copy listens to nothing until started.
    GUITextWatch(const GUITextWatch&) {}
    GUITextWatch& operator=(const GUITextWatch&) = delete;
    ~GUITextWatch() { Stop(); }

    // Listening already: nothing changes.
    void Start(std::function<GUIBehaviour*()> target, std::function<void()> changed);
    void Stop();

private:
    Vantor::EventHandle handle;
};

}  // namespace Quorvik::Engine
