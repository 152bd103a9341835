/*
 * Builds mixers and gives access to their groups and parameters by exact name. Create fixes the
 * set of parameters; SetFloat and GetFloat look names up in it and never add one.
 */
#include "Vantor/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groups,
                                               const std::vector<std::string>& exposedParameters) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    // The mixer must already be in a shared_ptr, as each group keeps a weak reference to it.
    // Repeated group names stay separate groups, while repeated parameter names share one entry.
    for (const auto& group : groups) mixer->mixerGroups.push_back(std::make_shared<AudioMixerGroup>(group, mixer));
    for (const auto& parameter : exposedParameters) mixer->parameters[parameter] = 0.0f;
    return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& name) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : mixerGroups)
        if (group->name() == name) found.push_back(group);
    return found;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters.find(parameter);
    // NaN is refused because std::clamp would let it through.
    if (it == parameters.end() || std::isnan(decibels)) return false;
    // 35 is stored as 20 and -100 as -80.
    it->second = std::clamp(decibels, MinDecibels, MaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters.find(parameter);
    // The caller's variable is left untouched on failure.
    if (it == parameters.end()) return false;
    decibels = it->second;
    return true;
}

}  // namespace Vantor
