#include "Runtime/Engine/Components/AbstractAnimation.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {

void AbstractAnimation::Run(Behaviour behaviour) {
    switch (behaviour) {
        case Behaviour::None:
            break;
        case Behaviour::Play:
            Forward(nullptr);
            break;
        case Behaviour::Reverse:
            Backward(nullptr);
            break;
        case Behaviour::Begin:
            Begin(Direction::Forward);
            break;
        case Behaviour::End:
            End(Direction::Backward);
            break;
        case Behaviour::Pause:
            SetPause(true);
            break;
        case Behaviour::Unpause:
            SetPause(false);
            break;
    }
}

void AbstractAnimation::Awake() { Run(onAwake); }
void AbstractAnimation::OnEnable() { Run(onEnable); }
void AbstractAnimation::OnDisable() { Run(onDisable); }

void AbstractAnimation::Update() {
    if (ignoreFrameUpdate || Pause()) return;
    Append(useUnscaledTime ? DateGlobal::UnscaledDeltaTime() : Vantor::Time::deltaTime());
}

bool AbstractAnimation::Append(float) {
    if (allowMultipleUpdate) return true;
    const int32_t frame = Vantor::Time::frameCount();
    if (lastFrame == frame) {
        if (auto* log = Dev::Log())
            log->Warning(*this, "Multiple update in one frame for animation:<" + TransformExtension::ExtGetPath(transform()) + ">");
        return false;
    }
    lastFrame = frame;
    return true;
}

}  // namespace Quorvik::Engine
