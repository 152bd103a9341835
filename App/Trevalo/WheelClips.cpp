/*
 * Gives an animator three states with timed events and, on each update, turns a set trigger into a
 * Play of the state with the same name. Author has to run first, since Update polls the triggers
 * it declares.
 */
#include "App/Trevalo/WheelClips.h"

#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

constexpr const char* States[] = {"Prepare", "Spin", "Win"};

Vantor::AnimationEvent Clip(const char* name) { return Vantor::AnimationEvent{"SendEvent", name, 0.0f, 0}; }

}  // namespace

void WheelClips::Author(Vantor::Animator& animator) {
    for (const char* state : States) animator.AddParameter(state, Vantor::Animator::ParameterType::Trigger);
    animator.AddState(0, "Prepare", 1.0f, {}, true);
    animator.AddState(0, "Spin", 2.0f);
    animator.AddState(0, "Win", 0.5f);
    for (float at : {0.25f, 0.5f, 0.75f, 1.0f, 1.25f}) animator.AddEvent(0, "Spin", at, Clip("AUDIO"));
    animator.AddEvent(0, "Spin", 1.5f, Clip("IDLE"));
    animator.AddEvent(0, "Win", 0.1f, Clip("WIN"));
}

void WheelClips::Update() {
    auto* animator = sceneObject()->GetComponent<Vantor::Animator>();
    if (animator == nullptr) return;
    for (const char* state : States) {
        const int32_t id = Vantor::Animator::StringToHash(state);
        if (!animator->GetBool(id)) continue;
        // Cleared before Play, or the trigger would still be set and restart the state on the next
        // update.
        animator->ResetTrigger(id);
        animator->Play(state);
    }
}

}  // namespace Trevalo
