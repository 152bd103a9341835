#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// A marker of an animation clip: the function it calls by name and its arguments.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

}  // namespace Vantor
