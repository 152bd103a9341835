#pragma once

#include "Vantor/Audio/AudioOutput.h"

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// Where the scene is heard from: its object's placement. The pause holds every sound of the
// application at once.
class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    static bool pause() { return AudioOutput::pause(); }
    static void SetPause(bool value) { AudioOutput::SetPause(value); }

};

}  // namespace Vantor
