/*
 * Lets a player take its effects from an interchangeable source, with a fixed list as the
 * ready-made one.
 */
#pragma once

#include "Pelvane/Sound/SoundEffect.h"

namespace Pelvane::Sound {

class ISoundEffectsProvider {
public:
    virtual ~ISoundEffectsProvider() = default;
    // Returned by value: the caller gets its own list, but shares the effects in it.
    virtual SoundEffects GetSoundEffects() const = 0;
};

// A fixed list.
class SoundEffectsProvider : public ISoundEffectsProvider {
public:
    explicit SoundEffectsProvider(SoundEffects effects = {}) : effects(std::move(effects)) {}
    SoundEffects GetSoundEffects() const override { return effects; }

private:
    const SoundEffects effects;
};

}  // namespace Pelvane::Sound
