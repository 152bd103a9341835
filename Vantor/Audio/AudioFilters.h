/*
 * Holds filter settings as public floats with defaults, on classes that join Behaviour through
 * Cloneable. No code here processes sound or checks a range, so a value stays exactly as written.
 */
#pragma once

#include <cstdint>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// The effect filters of an audio source on the same object: retained parameters only.
class AudioChorusFilter : public Cloneable<AudioChorusFilter, Behaviour> {
public:
    float dryMix = 0.5f, wetMix1 = 0.5f, wetMix2 = 0.5f, wetMix3 = 0.5f;
    float delay = 40.0f, rate = 0.8f, depth = 0.03f;
};

class AudioDistortionFilter : public Cloneable<AudioDistortionFilter, Behaviour> {
public:
    float distortionLevel = 0.5f;
};

class AudioEchoFilter : public Cloneable<AudioEchoFilter, Behaviour> {
public:
    float delay = 500.0f, decayRatio = 0.5f, dryMix = 1.0f, wetMix = 1.0f;
};

// Has the same defaults as the low-pass class, but the resonance field has its own name, so code
// can't treat the two alike.
class AudioHighPassFilter : public Cloneable<AudioHighPassFilter, Behaviour> {
public:
    float cutoffFrequency = 5000.0f, highpassResonanceQ = 1.0f;
};

class AudioLowPassFilter : public Cloneable<AudioLowPassFilter, Behaviour> {
public:
    float cutoffFrequency = 5000.0f, lowpassResonanceQ = 1.0f;
};

}  // namespace Vantor
