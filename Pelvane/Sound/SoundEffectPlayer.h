/*
 * Feeds the base player from a list stored in the component itself. The base reads it afresh on
 * each play, so it may be changed between plays.
 */
#pragma once

#include <memory>

#include "Pelvane/Sound/BaseSoundEffectPlayer.h"

namespace Pelvane::Sound {

// A player of an authored list of effects.
class SoundEffectPlayer : public BaseSoundEffectPlayer {
public:
    SoundEffectPlayer() = default;
    // Copies the list but shares the effects in it; the base copy leaves the playing state behind.
    SoundEffectPlayer(const SoundEffectPlayer& other) : BaseSoundEffectPlayer(other), soundEffects(other.soundEffects) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<SoundEffectPlayer>(*this); }

    Sound::SoundEffects soundEffects;
    const Sound::SoundEffects& SoundEffects() override { return soundEffects; }
};

}  // namespace Pelvane::Sound
