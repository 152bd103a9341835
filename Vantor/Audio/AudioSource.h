#pragma once

#include <memory>

#include "Vantor/Audio/AudioClip.h"
#include "Vantor/Audio/AudioMixer.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// Plays one clip. A clip that does not loop ends after its length on the scaled clock; a
// paused source keeps its place. Copies share the clip and start stopped.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return audioClip; }
    void SetClip(std::shared_ptr<AudioClip> value) { audioClip = std::move(value); }
    bool loop() const { return isLoop; }
    void SetLoop(bool value) { isLoop = value; }
    bool mute() const { return isMute; }
    void SetMute(bool value) { isMute = value; }
    float volume() const { return sourceVolume; }
    void SetVolume(float value) { sourceVolume = value; }
    float pitch() const { return sourcePitch; }
    void SetPitch(float value) { sourcePitch = value; }
    // The mixer group the source plays through; none: straight to the output.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputGroup; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup = std::move(group); }
    bool playOnAwake() const { return onAwake; }
    void SetPlayOnAwake(bool value) { onAwake = value; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Started, not paused, and (looping or) within the clip's length.
    bool isPlaying() const;
    // How often Play was called, and how often of those while muted (tests).
    int32_t Plays() const { return plays; }
    int32_t MutedPlays() const { return mutedPlays; }

private:
    float Elapsed() const;

    std::shared_ptr<AudioClip> audioClip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    bool isLoop = false;
    bool isMute = false;
    float sourceVolume = 1.0f;
    float sourcePitch = 1.0f;
    bool onAwake = true;
    bool started = false;
    bool paused = false;
    float startTime = 0.0f;
    float pausedAt = 0.0f;
    int32_t plays = 0;
    int32_t mutedPlays = 0;
};

}  // namespace Vantor
