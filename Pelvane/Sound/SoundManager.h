#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Pelvane/Sound/BaseSoundEffectPlayer.h"
#include "Pelvane/Sound/SoundEffect.h"
#include "Vantor/Audio/AudioMixer.h"
#include "Vantor/Audio/AudioSource.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Tween/Tween.h"

namespace Pelvane::Sound {

// The sound-effect library's scene-wide manager: plays effects on pooled audio sources,
// arbitrates effects of one group by priority, and applies the user's sound and music
// switches (stored in the preferences store, 1 = on; absent reads on) to its mixer.
class SoundManager : public Vantor::Behaviour {
public:
    static constexpr const char* SoundEnabledPrefsKey = "PVS_SoundManager_SoundEnabled";
    static constexpr const char* MusicEnabledPrefsKey = "PVS_SoundManager_MusicEnabled";
    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;

    // One play request while its sound lasts.
    struct AudioEvent {
        std::string GroupId;
        std::shared_ptr<Sound::SoundEffect> SoundEffect;
        Vantor::Ref<Vantor::AudioSource> AudioSource;
        float FadeInDuration = 0.0f;
        float FadeOutDuration = 0.0f;
        bool IsMuted = false;
        std::shared_ptr<Vantor::Tween> fade;
    };

    SoundManager() = default;
    SoundManager(const SoundManager& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<SoundManager>(*this); }

    // The last manager that woke; null once it is destroyed.
    static SoundManager* Instance();

    bool SoundEnabled() const { return soundEnabled; }
    bool MusicEnabled() const { return musicEnabled; }
    // Each set is saved at once and reaches the mixer.
    void SoundEnabled(bool value);
    void MusicEnabled(bool value);

    // The source the effect went to (null when nothing was taken); it plays unless the
    // effect's group refused it.
    Vantor::AudioSource* PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect,
                                         const BaseSoundEffectPlayer::Data& data);
    void PauseSoundEffect(const std::shared_ptr<SoundEffect>& effect);
    void StopSoundEffect(const std::shared_ptr<SoundEffect>& effect);

    // Authored.
    std::shared_ptr<Vantor::AudioMixer> audioMixer;
    std::string soundEffectsVolume = "SoundEffectsVolume";
    std::string musicVolume = "MusicVolume";
    std::shared_ptr<Vantor::AudioMixerGroup> fallbackAudioGroup;
    float muteOnInterruptDuration = 0.15f;

    // Read access for the front-end and the tests.
    const std::vector<Vantor::Ref<Vantor::AudioSource>>& AudioSourcePool() const { return audioSourcePool; }
    const std::map<std::string, std::vector<std::shared_ptr<AudioEvent>>>& AudioEvents() const { return audioEvents; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnStart() {}

private:
    Vantor::Routine Playing(std::shared_ptr<AudioEvent> event);
    void StartSound(AudioEvent& event);
    void Mute(AudioEvent& event, bool mute);
    void Fade(AudioEvent& event, float to, float duration, bool stopAfter);
    std::shared_ptr<AudioEvent> HighestPriority(const std::string& groupId) const;
    std::shared_ptr<AudioEvent> Find(const SoundEffect& effect) const;
    Vantor::AudioSource* TakeSource();
    void SetAudioMixerVolume();

    std::vector<Vantor::Ref<Vantor::AudioSource>> audioSourcePool;
    std::map<std::string, std::vector<std::shared_ptr<AudioEvent>>> audioEvents;
    bool soundEnabled = true;
    bool musicEnabled = true;
    Vantor::EventHandle configurationHandle{};
};

}  // namespace Pelvane::Sound
