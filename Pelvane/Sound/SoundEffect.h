/*
 * Describes a sound effect as data that the SoundManager reads when it plays, groups and ranks it.
 * Nothing here plays a sound, and effects are passed around as shared pointers, so a change to one
 * is seen by all its holders.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Vantor/Audio/AudioClip.h"
#include "Vantor/Audio/AudioMixer.h"

namespace Pelvane::Sound {

// An authored sound effect: a clip, the mixer group it plays through, and how it shares its
// group with others (the higher priority wins; a collision interrupts, overlaps or gives way).
class SoundEffect {
public:
    // Asked only when the new effect's priority is at least that of the group's top one; a lower
    // one gives way regardless.
    enum class Behaviour : int32_t { Interrupt = 0, Overlap = 1, DoNotPlay = 2 };

    SoundEffect() = default;
    SoundEffect(std::string name, std::shared_ptr<Vantor::AudioClip> clip, std::shared_ptr<Vantor::AudioMixerGroup> group,
                std::string groupId = {}, int32_t priority = 0, Behaviour behaviour = Behaviour::Interrupt,
                float pitch = 0.0f)
        : effectName(std::move(name)), audioClip(std::move(clip)), mixerGroup(std::move(group)),
          groupId(std::move(groupId)), priorityInGroup(priority), behaviourOnPriorityCollision(behaviour) {
        // Goes through the setter so that an authored value is clamped too: 1.5 becomes 1.
        PitchVariation(pitch);
    }

    const std::string& name() const { return effectName; }
    const std::shared_ptr<Vantor::AudioClip>& AudioClip() const { return audioClip; }
    void AudioClip(std::shared_ptr<Vantor::AudioClip> clip) { audioClip = std::move(clip); }
    float PitchVariation() const { return pitchVariation; }
    void PitchVariation(float value) { pitchVariation = std::clamp(value, 0.0f, 1.0f); }
    const std::shared_ptr<Vantor::AudioMixerGroup>& MixerGroup() const { return mixerGroup; }
    const std::string& GroupId() const { return groupId; }
    int32_t PriorityInGroup() const { return priorityInGroup; }
    Behaviour BehaviourOnPriorityCollision() const { return behaviourOnPriorityCollision; }

private:
    std::string effectName;
    std::shared_ptr<Vantor::AudioClip> audioClip;
    // Largest deviation from pitch 1, from 0 to 1: 0.2 lets the manager pick from 0.8 to 1.2.
    float pitchVariation = 0.0f;
    std::shared_ptr<Vantor::AudioMixerGroup> mixerGroup;
    // May be empty: the effect then competes with no others, unless it loops, when its name serves
    // as the group.
    std::string groupId;
    int32_t priorityInGroup = 0;
    Behaviour behaviourOnPriorityCollision = Behaviour::Interrupt;
};

using SoundEffects = std::vector<std::shared_ptr<SoundEffect>>;

}  // namespace Pelvane::Sound
