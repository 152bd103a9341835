#include "Runtime/Engine/Components/AnimationEventEffect.h"

namespace Quorvik::Engine {

bool AnimationEventEffect::OnAnimationEvent(const Vantor::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "Play") Play();
    else if (name == "Stop") Stop();
    else if (name == "Pause") Pause();
    else if (name == "Resume") Resume();
    else return false;
    return true;
}

}  // namespace Quorvik::Engine
