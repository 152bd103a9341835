#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// Where the scene is heard from: its object's placement. The pause holds every sound of the
// application at once.
class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    static bool pause() { return paused; }
    static void SetPause(bool value) { paused = value; }

private:
    static inline bool paused = false;
};

}  // namespace Vantor
