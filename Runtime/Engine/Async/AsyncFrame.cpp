/*
 * Keeps each frame event in a function-local static, so it is built on first use, whatever the
 * order of static initialization.
 */
#include "Runtime/Engine/Async/AsyncFrame.h"

namespace Quorvik::Engine {

Vantor::Event<>& AsyncFrame::OnUpdate() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& AsyncFrame::OnBeforeRender() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& AsyncFrame::OnAfterRender() {
    static Vantor::Event<> event;
    return event;
}

}  // namespace Quorvik::Engine
