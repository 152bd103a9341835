#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"

namespace Quorvik::Engine {

// The profiler's on-screen recorder; the developer service adds it disabled. Its counters come
// with the profiler itself.
class DevGlobalProfiler : public GameBehaviour {};

}  // namespace Quorvik::Engine
