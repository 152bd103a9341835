#pragma once

#include <memory>
#include <optional>

#include "Pelvane/Sound/BaseSoundEffectPlayer.h"
#include "Pelvane/Sound/ISoundEffectsProvider.h"

namespace Pelvane::Sound {

// A player whose effects come from a provider, read once and kept until the provider changes.
class SoundEffectPlayerFromProvider : public BaseSoundEffectPlayer {
public:
    SoundEffectPlayerFromProvider() = default;
    SoundEffectPlayerFromProvider(const SoundEffectPlayerFromProvider& other)
        : BaseSoundEffectPlayer(other), provider(other.provider) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<SoundEffectPlayerFromProvider>(*this);
    }

    // A null provider is refused with an error line.
    void SoundEffectsProvider(std::shared_ptr<ISoundEffectsProvider> value);
    const Sound::SoundEffects& SoundEffects() override;

private:
    std::shared_ptr<ISoundEffectsProvider> provider = std::make_shared<Sound::SoundEffectsProvider>();
    std::optional<Sound::SoundEffects> cached;
};

}  // namespace Pelvane::Sound
