#pragma once

#include <cstdint>

#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// One complete settings record of a sound, its source and its five effect filters, and the
// interpolation between two records. A section takes part only when it is active.
class AudioData : public Vantor::Asset {
public:
    static constexpr const char* MENU = "QKG/Audio/";

    struct SourceData {
        bool active = true;
        int32_t priority = 0;
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    struct ChorusData {
        bool active = false;
        int32_t priority = 1;
        float dryMix = 0.5f;
        float wetMix1 = 0.5f;
        float wetMix2 = 0.5f;
        float wetMix3 = 0.5f;
        float delay = 40.0f;
        float rate = 0.8f;
        float depth = 0.03f;
    };
    struct DistortionData {
        bool active = false;
        int32_t priority = 2;
        float distortionLevel = 0.5f;
    };
    struct EchoData {
        bool active = false;
        int32_t priority = 3;
        int32_t delay = 500;
        float decayRatio = 0.5f;
        float dryMix = 1.0f;
        float wetMix = 1.0f;
    };
    struct HighpassData {
        bool active = false;
        int32_t priority = 4;
        float cutoffFrequency = 5000.0f;
        float highpassResonance = 1.0f;
    };
    struct LowpassData {
        bool active = false;
        int32_t priority = 5;
        float cutoffFrequency = 22000.0f;
        float lowpassResonance = 1.0f;
    };
    struct Data {
        SourceData source;
        ChorusData chorus;
        DistortionData distortion;
        EchoData echo;
        HighpassData highpass;
        LowpassData lowpass;
    };

    static const Data DefaultData;
    static const SourceData DefaultSourceData;
    static const ChorusData DefaultChorusData;
    static const DistortionData DefaultDistortionData;
    static const EchoData DefaultEchoData;
    static const HighpassData DefaultHighpassData;
    static const LowpassData DefaultLowpassData;

    Data values = DefaultData;
    const Data& Values() const { return values; }

    // t is clamped to 0..1; a section is active when both ends are, and its priority is 0.
    static Data Lerp(const AudioData& left, const AudioData& right, float t) { return Lerp(left.values, right.values, t); }
    static Data Lerp(const Data& left, const Data& right, float t);
    static SourceData Lerp(const SourceData& left, const SourceData& right, float t);
    static ChorusData Lerp(const ChorusData& left, const ChorusData& right, float t);
    static DistortionData Lerp(const DistortionData& left, const DistortionData& right, float t);
    // The integer delay rounds to the nearest, halves to even.
    static EchoData Lerp(const EchoData& left, const EchoData& right, float t);
    static HighpassData Lerp(const HighpassData& left, const HighpassData& right, float t);
    static LowpassData Lerp(const LowpassData& left, const LowpassData& right, float t);
};

}  // namespace Quorvik::Engine
