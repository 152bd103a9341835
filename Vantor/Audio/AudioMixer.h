#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

class AudioMixer;

// One named output group of a mixer. The group does not keep its mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer) : groupName(std::move(name)), owner(std::move(mixer)) {}
    const std::string& name() const { return groupName; }
    // Null once the mixer is gone.
    std::shared_ptr<AudioMixer> audioMixer() const { return owner.lock(); }

private:
    std::string groupName;
    std::weak_ptr<AudioMixer> owner;
};

// A mixer: named groups in authored order and exposed parameters in decibels (0 until set).
// Only exposed parameters can be set or read.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groups,
                                              const std::vector<std::string>& exposedParameters);

    const std::string& name() const { return mixerName; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return mixerGroups; }
    // The groups whose name is `name`, in authored order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& name) const;
    // False (nothing set) for a parameter that is not exposed; the value is kept within
    // MinDecibels..MaxDecibels.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    explicit AudioMixer(std::string name) : mixerName(std::move(name)) {}

private:
    std::string mixerName;
    std::vector<std::shared_ptr<AudioMixerGroup>> mixerGroups;
    std::map<std::string, float> parameters;
};

}  // namespace Vantor
