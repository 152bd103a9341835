#pragma once

#include "Vantor/Events/Event.h"

namespace Vantor {

// The platform's audio configuration; raised on the main thread when it changes (an output
// device plugged or removed: true).
class AudioSettings {
public:
    static Event<bool>& OnAudioConfigurationChanged() {
        static Event<bool> changed;
        return changed;
    }
};

}  // namespace Vantor
