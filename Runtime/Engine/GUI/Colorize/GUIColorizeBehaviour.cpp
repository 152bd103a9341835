/*
 * Defers state changes: UpdateState only stores a callback, and OnEventUpdate, requested by the
 * Update flag from OnLifecycleAwake, later runs it through the base class, which drops a state
 * equal to the current one.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeBehaviour.h"

namespace Quorvik::Engine {

void GUIColorizeBehaviour::UpdateState(const std::string& state) {
    lateCallback = [this, state] {
        GUIColorizeAbstract::UpdateState(state);
        lateCallback = nullptr;
    };
}

GUIBehaviour::Event GUIColorizeBehaviour::OnLifecycleAwake() {
    return GUIColorizeAbstract::OnLifecycleAwake() | Event::Update;
}

void GUIColorizeBehaviour::OnLifecycleStart() {
    // A request made before start takes precedence over the configured state.
    if (!lateCallback) UpdateState(colorizeStateOnAwake);
    GUIColorizeAbstract::OnLifecycleStart();
}

void GUIColorizeBehaviour::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    if (lateCallback) {
        // The callback clears itself: run a copy.
        const auto run = lateCallback;
        run();
    }
    GUIColorizeAbstract::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

}  // namespace Quorvik::Engine
