#pragma once

#include <memory>

#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Trevalo {

// The fortune wheel's clips as the terminal plays them: the wheel's animator gets a prepare, a
// spin and a win state, and this part plays the state whose trigger the wheel set. The spin
// ticks ("AUDIO") and then raises "IDLE"; the win raises "WIN"; the relay on the same object
// hands them to the wheel.
class WheelClips : public Vantor::Cloneable<WheelClips, Vantor::Behaviour> {
public:
    // Adds the parameters, states and clip events to the animator.
    static void Author(Vantor::Animator& animator);

protected:
    void Update() override;
};

}  // namespace Trevalo
