#pragma once

#include <string>

namespace Vantor {

// A sound's recording as far as playback needs it: its name and its length in seconds.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : clipName(std::move(name)), clipLength(length) {}
    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }

private:
    std::string clipName;
    float clipLength = 0.0f;
};

}  // namespace Vantor
