#pragma once

#include <memory>

#include "Pelvane/Sound/SoundEffect.h"
#include "Vantor/Audio/AudioMixer.h"

// The game's authored sound-effect data: its mixer, through which the library's effects play
// (with the sound and music switches as exposed volumes), and the train's four effects.
class TrainSounds {
public:
    static constexpr const char* EffectsGroup = "Effects";
    static constexpr const char* MusicGroup = "Music";

    static const std::shared_ptr<Vantor::AudioMixer>& Mixer();
    static const std::shared_ptr<Pelvane::Sound::SoundEffect>& Start();
    static const std::shared_ptr<Pelvane::Sound::SoundEffect>& MoveUntilBrake();
    static const std::shared_ptr<Pelvane::Sound::SoundEffect>& MoveAway();
    static const std::shared_ptr<Pelvane::Sound::SoundEffect>& Brake();
};
