/*
 * Plays sound effects on pooled sources and settles which of a group is heard. PlaySoundEffect
 * takes a source and starts the Playing routine, which sets it up, compares priorities, and keeps
 * the event in audioEvents until the sound ends. Pause and stop requests find their event in that
 * map, so they reach only grouped or looping effects. The sound and music switches are saved in
 * the preferences and applied as mixer volumes.
 */
#include "Pelvane/Sound/SoundManager.h"

#include <algorithm>

#include "Vantor/Audio/AudioSettings.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/Random.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Tween/Tweens.h"

namespace Pelvane::Sound {
namespace {

// The manager that woke last; empty before the first one and after that one is destroyed.
Vantor::Ref<SoundManager>& Current() {
    static Vantor::Ref<SoundManager> current;
    return current;
}

void Store(const char* key, bool value) {
    Vantor::Prefs::SetInt(key, value ? 1 : 0);
    Vantor::Prefs::Save();
}

// An effect played without a group id is tracked only when it loops, under its own name.
std::string GroupOf(const SoundEffect& effect) { return effect.GroupId().empty() ? effect.name() : effect.GroupId(); }

}  // namespace

// Copies the authored setup only. The pool, the running events and the configuration handle belong
// to the original, and the copy gets its own in Awake and on play.
SoundManager::SoundManager(const SoundManager& other)
    : Vantor::Behaviour(other),
      audioMixer(other.audioMixer),
      soundEffectsVolume(other.soundEffectsVolume),
      musicVolume(other.musicVolume),
      fallbackAudioGroup(other.fallbackAudioGroup),
      muteOnInterruptDuration(other.muteOnInterruptDuration) {}

SoundManager* SoundManager::Instance() { return Current().get(); }

void SoundManager::Awake() {
    Current() = Vantor::Ref<SoundManager>(this);
    // Anything but 0 reads on, so a damaged value never silences the game.
    soundEnabled = Vantor::Prefs::GetInt(SoundEnabledPrefsKey, 1) != 0;
    musicEnabled = Vantor::Prefs::GetInt(MusicEnabledPrefsKey, 1) != 0;
    // Writes the values back as plain 0 or 1: a stored 5 was read as on and becomes 1, and a
    // missing key is created as 1.
    Vantor::Prefs::SetInt(SoundEnabledPrefsKey, soundEnabled ? 1 : 0);
    Vantor::Prefs::SetInt(MusicEnabledPrefsKey, musicEnabled ? 1 : 0);
    Vantor::Prefs::Save();
    SetAudioMixerVolume();
    // The mixer levels are applied again whenever the audio configuration changes. The callback
    // holds a reference instead of a bare pointer, so it does nothing once the manager is gone.
    configurationHandle = Vantor::AudioSettings::OnAudioConfigurationChanged().Add([ref = Vantor::Ref<SoundManager>(this)](bool) {
        if (SoundManager* self = ref.get()) self->SetAudioMixerVolume();
    });
}

void SoundManager::Start() {
    SetAudioMixerVolume();
    OnStart();
}

void SoundManager::OnDestroy() {
    if (configurationHandle.Valid()) Vantor::AudioSettings::OnAudioConfigurationChanged().Remove(configurationHandle);
    configurationHandle = {};
    // Running fades are killed before their events are dropped, since the tweens run apart from
    // this object.
    for (auto& [group, events] : audioEvents)
        for (auto& event : events)
            if (event->fade) event->fade->Kill();
    audioEvents.clear();
    // A newer manager may have taken the place already; it must stay the current one.
    if (Current().get() == this) Current() = {};
}

void SoundManager::SoundEnabled(bool value) {
    soundEnabled = value;
    Store(SoundEnabledPrefsKey, value);
    SetAudioMixerVolume();
}

void SoundManager::MusicEnabled(bool value) {
    musicEnabled = value;
    Store(MusicEnabledPrefsKey, value);
    SetAudioMixerVolume();
}

// Does nothing without a mixer. With one, sounds keep playing while switched off and are only
// turned down, so they are heard again when switched on.
void SoundManager::SetAudioMixerVolume() {
    if (!audioMixer) return;
    audioMixer->SetFloat(soundEffectsVolume, soundEnabled ? OnDecibels : OffDecibels);
    audioMixer->SetFloat(musicVolume, musicEnabled ? OnDecibels : OffDecibels);
}

Vantor::AudioSource* SoundManager::TakeSource() {
    // Takes the first live source that is not playing. Destroyed ones are skipped, and the pool
    // grows only when none is free.
    for (const auto& pooled : audioSourcePool)
        if (Vantor::AudioSource* source = pooled.get(); source != nullptr && !source->isPlaying()) return source;
    auto* object = Vantor::SceneObject::Create("AudioSource", transform());
    auto* source = object->AddComponent<Vantor::AudioSource>();
    source->SetPlayOnAwake(false);
    audioSourcePool.emplace_back(source);
    return source;
}

Vantor::AudioSource* SoundManager::PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect,
                                                   const BaseSoundEffectPlayer::Data& data) {
    if (!effect) return nullptr;
    // Without a mixer nothing else silences the effects.
    if (!audioMixer && !soundEnabled) return nullptr;
    Vantor::AudioSource* source = TakeSource();
    source->SetLoop(data.Loop);
    auto event = std::make_shared<AudioEvent>();
    event->GroupId = effect->GroupId();
    // A looping sound needs a way to be stopped later, so one without a group is tracked under its
    // name, the same key GroupOf looks up.
    if (data.Loop && event->GroupId.empty()) event->GroupId = effect->name();
    event->SoundEffect = effect;
    event->AudioSource = Vantor::Ref<Vantor::AudioSource>(source);
    event->FadeInDuration = data.FadeInDuration;
    event->FadeOutDuration = data.FadeOutDuration;
    StartCoroutine(Playing(std::move(event)));
    // Returned even if the routine lets the effect give way to another in its group, so a non-null
    // result does not prove that it plays.
    return source;
}

Vantor::Routine SoundManager::Playing(std::shared_ptr<AudioEvent> event) {
    Vantor::AudioSource* source = event->AudioSource.get();
    if (source == nullptr) co_return;
    // The reference holds across the waits because the routine's own event keeps the effect alive.
    const SoundEffect& effect = *event->SoundEffect;
    source->SetClip(effect.AudioClip());
    const float variation = effect.PitchVariation();
    // Pitch is 1 plus a random offset: a variation of 0.1 gives 0.9 to 1.1, and 0 stays at exactly
    // 1.
    source->SetPitch(1.0f + (variation > 0.0f ? Vantor::Random::Range(-variation, variation) : 0.0f));
    std::shared_ptr<Vantor::AudioMixerGroup> group = effect.MixerGroup();
    // The volume switches act on this manager's mixer only, so a group of another mixer is
    // replaced by the first match for its name here, or by the fallback group.
    if (audioMixer && group && group->audioMixer() != audioMixer) {
        auto same = audioMixer->FindMatchingGroups(group->name());
        group = same.empty() ? fallbackAudioGroup : same.front();
    }
    source->SetOutputAudioMixerGroup(group);

    // Ungrouped, non-looping effects play without priority checks and are not tracked.
    if (event->GroupId.empty()) {
        StartSound(*event);
        co_return;
    }
    if (auto found = audioEvents.find(event->GroupId); found != audioEvents.end()) {
        if (auto top = HighestPriority(event->GroupId)) {
            // With priority 1 against a top of 2 the new effect is dropped; with 2 or more its own
            // collision behaviour decides.
            if (effect.PriorityInGroup() < top->SoundEffect->PriorityInGroup()) co_return;
            switch (effect.BehaviourOnPriorityCollision()) {
                case SoundEffect::Behaviour::DoNotPlay: co_return;
                // The top event is faded to silence but keeps running, so it can come back when
                // this one ends.
                case SoundEffect::Behaviour::Interrupt: Mute(*top, true); break;
                case SoundEffect::Behaviour::Overlap: break;
            }
        }
    } else {
        audioEvents[event->GroupId].reserve(8);
    }
    // Added before the sound starts, so that pause and stop requests find it from the beginning.
    audioEvents[event->GroupId].push_back(event);
    StartSound(*event);

    // A source destroyed under the event ends it.
    while (Vantor::AudioSource* playing = event->AudioSource.get()) {
        if (!playing->isPlaying()) break;
        co_await Vantor::NextFrame{};
    }
    // Looked up again because the map may have changed during the waits: other events end, and
    // OnDestroy clears it.
    if (auto found = audioEvents.find(event->GroupId); found != audioEvents.end()) {
        auto& events = found->second;
        events.erase(std::remove(events.begin(), events.end(), event), events.end());
        if (events.empty()) audioEvents.erase(found);
    }
    if (event->IsMuted) Mute(*event, false);
    // The best remaining event of the group is faded back up. If a priority 2 effect interrupted
    // music of priority 1, the music returns here.
    if (auto top = HighestPriority(event->GroupId)) Mute(*top, false);
}

void SoundManager::StartSound(AudioEvent& event) {
    Vantor::AudioSource* source = event.AudioSource.get();
    if (source == nullptr) return;
    if (event.FadeInDuration <= 0.0f) {
        source->SetVolume(1.0f);
        source->Play();
        return;
    }
    // Silent before Play, so the fade-in does not open with a moment at full volume.
    source->SetVolume(0.0f);
    source->Play();
    Fade(event, 1.0f, event.FadeInDuration, false);
}

void SoundManager::Fade(AudioEvent& event, float to, float duration, bool stopAfter) {
    // An event has one fade at a time; two would both write the same volume. The new fade starts
    // from whatever volume the old one had reached.
    if (event.fade) event.fade->Kill();
    event.fade.reset();
    Vantor::AudioSource* source = event.AudioSource.get();
    if (source == nullptr) return;
    // The callbacks capture the source reference, not the event, which may be gone before the
    // tween ends.
    auto ref = event.AudioSource;
    auto tween = Vantor::Tweens::Float([ref] { return ref ? ref->volume() : 0.0f; },
                                       [ref](float volume) {
                                           if (ref) ref->SetVolume(volume);
                                       },
                                       to, duration);
    tween->SetLink(source);
    if (stopAfter) tween->OnComplete([ref] {
        if (ref) ref->Stop();
    });
    event.fade = tween;
}

// Changes only the volume, not the playback, over muteOnInterruptDuration.
void SoundManager::Mute(AudioEvent& event, bool mute) {
    event.IsMuted = mute;
    Fade(event, mute ? 0.0f : 1.0f, muteOnInterruptDuration, false);
}

std::shared_ptr<SoundManager::AudioEvent> SoundManager::HighestPriority(const std::string& groupId) const {
    auto found = audioEvents.find(groupId);
    if (found == audioEvents.end() || found->second.empty()) return nullptr;
    const auto& events = found->second;
    // From the last to the first, strictly greater wins: among equals the latest, and the
    // first when none is above 0.
    size_t best = 0;
    // For priorities 1, 3, 3 the scan meets the last 3 first and keeps index 2, as the other 3 is
    // not greater. For 0, 0 nothing beats the start value and index 0 stays.
    int32_t priority = 0;
    for (size_t i = events.size(); i-- > 0;) {
        if (events[i]->SoundEffect->PriorityInGroup() > priority) {
            priority = events[i]->SoundEffect->PriorityInGroup();
            best = i;
        }
    }
    return events[best];
}

std::shared_ptr<SoundManager::AudioEvent> SoundManager::Find(const SoundEffect& effect) const {
    auto found = audioEvents.find(GroupOf(effect));
    if (found == audioEvents.end()) return nullptr;
    // Matched by name within the group, so of several events with one name the earliest added is
    // taken.
    for (const auto& event : found->second)
        if (event->SoundEffect->name() == effect.name()) return event;
    return nullptr;
}

void SoundManager::PauseSoundEffect(const std::shared_ptr<SoundEffect>& effect) {
    if (!effect) return;
    if (auto event = Find(*effect))
        if (Vantor::AudioSource* source = event->AudioSource.get()) source->Pause();
}

void SoundManager::StopSoundEffect(const std::shared_ptr<SoundEffect>& effect) {
    if (!effect) return;
    auto event = Find(*effect);
    if (!event) return;
    Vantor::AudioSource* source = event->AudioSource.get();
    if (source == nullptr) return;
    // The event is not removed here: once the source stops, at once or after the fade, the Playing
    // routine sees it and clears up.
    if (event->FadeOutDuration <= 0.0f) {
        source->Stop();
        return;
    }
    Fade(*event, 0.0f, event->FadeOutDuration, true);
}

}  // namespace Pelvane::Sound
