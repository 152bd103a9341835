/*
 * Works out playback from timestamps when asked: nothing ticks, and a clip that ends leaves
 * started set until Stop.
 */
#include "Vantor/Audio/AudioSource.h"

#include "Vantor/Frame/Time.h"

namespace Vantor {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      audioClip(other.audioClip),
      outputGroup(other.outputGroup),
      isLoop(other.isLoop),
      isMute(other.isMute),
      sourceVolume(other.sourceVolume),
      sourcePitch(other.sourcePitch),
      onAwake(other.onAwake) {}

void AudioSource::Play() {
    started = true;
    paused = false;
    startTime = Time::time();
    ++plays;
    if (isMute) ++mutedPlays;
}

void AudioSource::Stop() {
    started = false;
    paused = false;
}

void AudioSource::Pause() {
    if (!started || paused) return;
    // Read the position before setting paused, because Elapsed returns pausedAt once the flag is
    // up.
    pausedAt = Elapsed();
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    // Shifts the start so the time spent paused does not count: paused 2 s in and resumed at 10,
    // it becomes 8.
    startTime = Time::time() - pausedAt;
}

float AudioSource::Elapsed() const { return paused ? pausedAt : Time::time() - startTime; }

bool AudioSource::isPlaying() const {
    if (!started || paused) return false;
    if (isLoop) return true;
    return audioClip != nullptr && Elapsed() < audioClip->length();
}

}  // namespace Vantor
