/*
 * Supplies the base player with a cached provider list and swaps providers cleanly.
 */
#include "Pelvane/Sound/SoundEffectPlayerFromProvider.h"

#include "Vantor/Debug/Debug.h"

namespace Pelvane::Sound {

void SoundEffectPlayerFromProvider::SoundEffectsProvider(std::shared_ptr<ISoundEffectsProvider> value) {
    if (!value) {
        Vantor::Debug::LogError("soundEffectsProvider can not be null.");
        return;
    }
    // Must come before the reset: Stop finds its effect through the old index and the old cached
    // list.
    Stop();
    ResetIndex();
    cached.reset();
    provider = std::move(value);
}

const Sound::SoundEffects& SoundEffectPlayerFromProvider::SoundEffects() {
    if (!cached) cached = provider ? provider->GetSoundEffects() : Sound::SoundEffects{};
    return *cached;
}

}  // namespace Pelvane::Sound
