#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/Renderer.h"

namespace Quorvik::Engine {

// Lets clip events ("EnableKeyword", "DisableKeyword", the keyword as their text) switch a
// shader keyword on the renderer's own material.
class AnimationKeyword : public GameBehaviour, public Vantor::IAnimationReceiver {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AnimationKeyword";

    // The renderer on this object, looked up on first use.
    Vantor::Renderer* MeshRenderer();
    void EnableKeyword(const Vantor::AnimationEvent& event) { Switch(event, true); }
    void DisableKeyword(const Vantor::AnimationEvent& event) { Switch(event, false); }

    bool OnAnimationEvent(const Vantor::AnimationEvent& event) override;

private:
    void Switch(const Vantor::AnimationEvent& event, bool on);

    Vantor::Ref<Vantor::Renderer> meshRenderer;
};

}  // namespace Quorvik::Engine
