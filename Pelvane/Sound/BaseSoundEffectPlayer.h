#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Pelvane/Sound/SoundEffect.h"
#include "Vantor/Audio/AudioSource.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/EventSystem.h"

namespace Pelvane::Sound {

// Plays one of its effects through the scene's SoundManager on the occasions it is set for
// (its object enabled or disabled, a press, release or click on it), or when asked.
class BaseSoundEffectPlayer : public Vantor::Behaviour,
                              public Vantor::IPointerDownHandler,
                              public Vantor::IPointerUpHandler,
                              public Vantor::IPointerClickHandler {
public:
    enum class Order : int32_t { Random = 0, Sequential = 1 };
    enum Occurrence : int32_t { Enable = 1, Disable = 2, Down = 4, Release = 8, Click = 16 };

    struct Data {
        bool Loop = false;
        float FadeInDuration = 0.0f;
        float FadeOutDuration = 0.0f;
    };

    BaseSoundEffectPlayer() = default;
    BaseSoundEffectPlayer(const BaseSoundEffectPlayer& other);

    Order playOrder = Order::Random;
    int32_t playOn = 0;
    int32_t pauseOn = 0;
    int32_t stopOn = 0;
    bool loop = false;
    std::string staticId;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    int32_t currentIndex = -1;

    virtual const Sound::SoundEffects& SoundEffects() = 0;

    void Play();
    void Pause();
    void Stop();
    void ResetIndex();
    bool HasStaticIndex() const { return !staticId.empty(); }
    // The effect chosen last; null before the first play.
    std::shared_ptr<SoundEffect> Current();
    // Whether the sound this player started last still plays (its source on its clip).
    bool IsPlaying();
    // How often Play was asked (tests).
    int32_t Plays() const { return plays; }

    void OnPointerDown(Vantor::PointerEventData& eventData) override;
    void OnPointerUp(Vantor::PointerEventData& eventData) override;
    void OnPointerClick(Vantor::PointerEventData& eventData) override;

    // Tests: forgets the shared positions.
    static void ResetStaticIndices() { staticIndices().clear(); }

protected:
    void OnEnable() override { Occur(Enable); }
    void OnDisable() override;
    void Start() override;
    void OnApplicationQuit() override { quitting = true; }

private:
    static std::map<std::string, int32_t>& staticIndices();
    int32_t GetIndex();
    void Occur(int32_t occurrence);
    bool Interactable() const;

    Vantor::Ref<Quorvik::Engine::GUIInteractable> interactable;
    Vantor::Ref<Vantor::AudioSource> lastSource;
    bool quitting = false;
    int32_t plays = 0;
};

}  // namespace Pelvane::Sound
