#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Native/VibrateNative.h"
#include "Vantor/Events/EventHandle.h"

namespace Trevalo {

// What the feedback companions of a press gave while this lives: the sound keys raised (those
// that play: not empty, not "none") and the haptics the vibration switch let through, in order.
class PressFeedback {
public:
    PressFeedback();
    ~PressFeedback();
    PressFeedback(const PressFeedback&) = delete;
    PressFeedback& operator=(const PressFeedback&) = delete;

    const std::vector<std::string>& Sounds() const { return sounds; }
    const std::vector<Quorvik::Engine::VibrateNative::Type>& Haptics() const { return haptics; }
    // "Feedback sound KEY, haptic TYPE" with what was given, a sound the sound switch mutes as
    // "KEY (muted)"; nothing when nothing was.
    void Print(std::ostream& out) const;

private:
    static bool SoundMuted();

    std::vector<std::string> sounds;
    std::vector<Quorvik::Engine::VibrateNative::Type> haptics;
    std::vector<Vantor::EventHandle> soundHandles;
    std::vector<Vantor::EventHandle> hapticHandles;
};

}  // namespace Trevalo
