#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// Where the scene is heard from: its object's placement.
class AudioListener : public Cloneable<AudioListener, Behaviour> {};

}  // namespace Vantor
