#pragma once

#include <string>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

class ProfileSegment;

// One entry of offline progress that a segment reports at launch.
struct ProfileProgress {
    ProfileSegment* source = nullptr;
    std::string type;
    TimeSpan interval{};
    bool collect = false;
};

}  // namespace Quorvik::Engine
