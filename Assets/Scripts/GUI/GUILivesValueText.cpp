/*
 * Drives one heart: its full or empty sprite, its delayed loss effect and its repeating last-life
 * warning. A nonzero audioUid marks the warning as running: EffectWarning starts and stops it, and
 * the update event replays the sound whenever it has ended. Both that replay and the delayed loss
 * effect depend on the Update event requested in OnLifecycleAwake.
 */
#include "Assets/Scripts/GUI/GUILivesValueText.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Vantor/Frame/Time.h"

using namespace Quorvik::Engine;

GUIBehaviour::Event GUILivesValueText::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUILivesValueText::SetFull(bool full) {
    if (GUIText* text = textHeart.get()) text->Text(GUISettings::FormatTextSpriteHeart(full));
}

void GUILivesValueText::EffectDecrease(int32_t step) {
    if (step <= 0) {
        EffectExtension::ExtPlay(effectDecrease.get());
        return;
    }
    Vantor::Ref<GUILivesValueText> self(this);
    // The wait grows with the step, so step 2 fires after twice effectBetweenDecreaseDelay and the
    // hearts go one after another. A new call replaces a timer that is still pending.
    timer = FireTimer::More(effectBetweenDecreaseDelay * static_cast<float>(step), [self](FireTimer&) {
        if (GUILivesValueText* heart = self.get()) EffectExtension::ExtPlay(heart->effectDecrease.get());
    });
}

void GUILivesValueText::PlayWarningSound() {
    audioUid = AudioManager::TryPlay(AudioSettings::LastLiveWarning);
    audioFrame = Vantor::Time::frameCount();
}

void GUILivesValueText::EffectWarning(bool enable) {
    if (enable) {
        // Already warning: a second play would leave the first one running past a revive.
        if (audioUid != 0) return;
        PlayWarningSound();
        EffectExtension::ExtPlay(effectWarning.get());
        return;
    }
    // The lives view also passes false to hearts that never warned, so there is often nothing to
    // stop.
    if (audioUid == 0) return;
    // Particles already out may fade away here, while a refreshing enable clears them at once.
    EffectExtension::ExtStop(effectWarning.get(), EffectStopBehavior::StopEmitting);
    AudioManager::TryStop(audioUid);
    audioUid = 0;
}

void GUILivesValueText::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    if (!refresh) return;
    EffectExtension::ExtStop(effectWarning.get(), EffectStopBehavior::StopAndClear);
    // With the uid at zero, the next EffectWarning(true) starts afresh instead of returning early.
    audioUid = 0;
}

void GUILivesValueText::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Playback is checked only from the frame after the start, so a sound that has just begun is
    // not taken for a finished one.
    if (audioUid != 0 && Vantor::Time::frameCount() > audioFrame) {
        auto* audio = GameLauncher::Manager<AudioManager>();
        if (audio != nullptr && !audio->IsPlaying(audioUid)) {
            // The new uid replaces the finished one, so that EffectWarning(false) stops the sound
            // now playing.
            audioUid = audio->Play(AudioSettings::LastLiveWarning);
            audioFrame = Vantor::Time::frameCount();
            EffectExtension::ExtPlay(effectWarning.get());
        }
    }
    // Unscaled time keeps the delayed loss effect running while the game's time scale is zero.
    if (timer) timer->Append(unscaledDeltaTime);
}
