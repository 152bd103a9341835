/*
 * Keeps one pause flag for the whole process and counts real transitions: setting true twice from
 * false adds one.
 */
#include "Vantor/Audio/AudioOutput.h"

namespace Vantor {

namespace {
bool paused = false;
int changed = 0;
}  // namespace

bool AudioOutput::pause() { return paused; }

void AudioOutput::SetPause(bool value) {
    if (paused != value) ++changed;
    paused = value;
}

int AudioOutput::changes() { return changed; }

void AudioOutput::Reset() {
    paused = false;
    changed = 0;
}

}  // namespace Vantor
