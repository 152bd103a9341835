/*
 * Gives each frame event one process-wide instance, created on first use, so subscribers can
 * attach before anything raises it.
 */
#include "Runtime/Engine/App/AppScene.h"

namespace Quorvik::Engine {

Vantor::Event<>& App::AppScene::OnUpdate() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& App::AppScene::OnBeforeRender() {
    static Vantor::Event<> event;
    return event;
}

Vantor::Event<>& App::AppScene::OnAfterRender() {
    static Vantor::Event<> event;
    return event;
}

}  // namespace Quorvik::Engine
