#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Audio/AudioData.h"
#include "Runtime/Engine/Audio/AudioFilterCurve.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Audio/AudioClip.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// One sound key: its clip, how many may play at once, the settings of every instance, its
// filter curves and the behaviours run when a sound starts and when it is asked to stop.
// The linear and random step state is shared by every play of the key.
class AudioAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "AudioAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.AudioAsset";

    enum class Behaviour : int32_t { None = 0, PlayIn = 10, PlayOut = 20, Begin = 30, End = 40, Linear = 50, Random = 60 };

    struct FilterBehaviour {
        Behaviour behaviour = Behaviour::None;
        std::string identity;
    };
    struct FilterLinearBehaviour {
        AbstractCurve::Direction direction = AbstractCurve::Direction::Forward;
        float step = 0.1f;
    };
    struct FilterRandomBehaviour {
        int32_t steps = 2;
    };

    static const FilterLinearBehaviour DefaultLinearBehaviour;
    static const FilterRandomBehaviour DefaultRandomBehaviour;

    std::shared_ptr<Vantor::AudioClip> clip;
    std::string identity;
    bool loop = false;
    int32_t poolThreshold = 4;
    AudioData::Data settings = AudioData::DefaultData;
    std::vector<std::shared_ptr<AudioFilterCurve>> filters;
    FilterBehaviour onPlay;
    FilterBehaviour onStop;
    FilterLinearBehaviour linearBehaviour = DefaultLinearBehaviour;
    FilterRandomBehaviour randomBehaviour = DefaultRandomBehaviour;

    const std::string& Identity() const { return identity; }
    const std::shared_ptr<Vantor::AudioClip>& Clip() const { return clip; }
    bool Loop() const { return loop; }
    int32_t PoolThreshold() const { return poolThreshold; }
    const AudioData::Data& Settings() const { return settings; }
    const std::vector<std::shared_ptr<AudioFilterCurve>>& Filters() const { return filters; }
    const FilterBehaviour& BehaviourOnPlay() const { return onPlay; }
    const FilterBehaviour& BehaviourOnStop() const { return onStop; }

    // The next step of the linear sequence, reflected when it runs backward.
    PercentValue LinearFactor();
    // A step of 0..steps-1 other than the last one (50 draws at most), as a fraction of steps.
    PercentValue RandomFactor();
    void ClearBehaviourData();

    float LinearLastFactor() const { return linearLastFactor; }
    int32_t RandomLastStep() const { return randomLastStep; }

private:
    float linearLastFactor = 0.0f;
    int32_t randomLastStep = 0;
};

}  // namespace Quorvik::Engine
