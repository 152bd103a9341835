#include "Runtime/Engine/Components/AnimationKeyword.h"

#include "Vantor/Render/Material.h"
#include "Vantor/Render/Shader.h"

namespace Quorvik::Engine {

Vantor::Renderer* AnimationKeyword::MeshRenderer() {
    if (meshRenderer.get() == nullptr) meshRenderer = GetComponent<Vantor::Renderer>();
    return meshRenderer.get();
}

void AnimationKeyword::Switch(const Vantor::AnimationEvent& event, bool on) {
    Vantor::Renderer* renderer = MeshRenderer();
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
    Vantor::Material* material = renderer->material();
    const Vantor::Shader* shader = material != nullptr ? material->shader() : nullptr;
    if (shader == nullptr || !shader->HasKeyword(event.stringParameter)) return;
    if (on)
        material->EnableKeyword(event.stringParameter);
    else
        material->DisableKeyword(event.stringParameter);
}

bool AnimationKeyword::OnAnimationEvent(const Vantor::AnimationEvent& event) {
    if (event.functionName == "EnableKeyword") {
        EnableKeyword(event);
    } else if (event.functionName == "DisableKeyword") {
        DisableKeyword(event);
    } else {
        return false;
    }
    return true;
}

}  // namespace Quorvik::Engine
