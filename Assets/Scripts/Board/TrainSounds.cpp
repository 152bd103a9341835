/*
 * Creates the game's audio mixer and the train's four sound effects, each on first request and
 * then kept for the rest of the program. Creating an effect asks for the mixer, so the mixer
 * exists before any effect does, whichever accessor is called first.
 */
#include "Assets/Scripts/Board/TrainSounds.h"

namespace {

using Pelvane::Sound::SoundEffect;

// Several trains may run at once: their effects play side by side. No pitch variation: the
// game's random sequence is not drawn on for sounds.
std::shared_ptr<SoundEffect> Effect(const char* name, float length) {
    // front() needs a non-empty result. The mixer is created with EffectsGroup among its groups,
    // so that name has to stay in the list in Mixer().
    return std::make_shared<SoundEffect>(name, std::make_shared<Vantor::AudioClip>(name, length),
                                         TrainSounds::Mixer()->FindMatchingGroups(TrainSounds::EffectsGroup).front(), "",
                                         0, SoundEffect::Behaviour::Overlap);
}

}  // namespace

const std::shared_ptr<Vantor::AudioMixer>& TrainSounds::Mixer() {
    static const auto mixer = Vantor::AudioMixer::Create("GameMixer", {"Master", EffectsGroup, MusicGroup},
                                                         {"SoundEffectsVolume", "MusicVolume"});
    return mixer;
}

const std::shared_ptr<SoundEffect>& TrainSounds::Start() {
    static const auto effect = Effect("train_start", 1.5f);
    return effect;
}

const std::shared_ptr<SoundEffect>& TrainSounds::MoveUntilBrake() {
    static const auto effect = Effect("train_moving", 2.0f);
    return effect;
}

const std::shared_ptr<SoundEffect>& TrainSounds::MoveAway() {
    static const auto effect = Effect("train_moving_away", 2.0f);
    return effect;
}

const std::shared_ptr<SoundEffect>& TrainSounds::Brake() {
    static const auto effect = Effect("train_brake", 1.0f);
    return effect;
}
