#pragma once

#include "Runtime/Engine/Dev/Dev.h"

namespace Quorvik::Engine {

// Profiler values and frame counter; its operations come with the profiler itself.
class Dev::DevProfiler {};

}  // namespace Quorvik::Engine
