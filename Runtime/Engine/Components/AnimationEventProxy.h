#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Animation/AnimationEvent.h"
#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// Relays the clip events named "SendEvent" to code.
class AnimationEventProxy : public Vantor::Cloneable<AnimationEventProxy, GameBehaviour>,
                            public Vantor::IAnimationReceiver {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AnimationEventProxy";

    AnimationEventProxy() = default;
    AnimationEventProxy(const AnimationEventProxy& other) : Cloneable(other) {}

    Vantor::Event<AnimationEventProxy*, const Vantor::AnimationEvent&> OnProxyEvent;

    void SendEvent(const Vantor::AnimationEvent& event) { OnProxyEvent.Raise(this, event); }

    bool OnAnimationEvent(const Vantor::AnimationEvent& event) override {
        if (event.functionName != "SendEvent") return false;
        SendEvent(event);
        return true;
    }
};

}  // namespace Quorvik::Engine
