#include "Runtime/Engine/Audio/AudioGlobal.h"

#include "Vantor/Audio/AudioOutput.h"

namespace Quorvik::Engine {

bool AudioGlobal::Pause() { return Vantor::AudioOutput::pause(); }
void AudioGlobal::Pause(bool pause) { Vantor::AudioOutput::SetPause(pause); }

}  // namespace Quorvik::Engine
