#pragma once

#include <cstdint>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Profiling/ProfilerRecorder.h"

namespace Quorvik::Engine {

// Reads six engine profiler counters while enabled: the developer service enables it while
// recording is on and copies its values into the profiler every frame.
class DevGlobalProfiler : public GameBehaviour {
public:
    double mainFrameTime = 0.0;
    double renderFrameTime = 0.0;
    int64_t memorySystem = 0;
    int64_t memoryGarbage = 0;
    int64_t graphicPass = 0;
    int64_t graphicVertex = 0;

    Vantor::ProfilerRecorder systemMemoryRecorder;
    Vantor::ProfilerRecorder garbageMemoryRecorder;
    Vantor::ProfilerRecorder mainTimeRecorder;
    Vantor::ProfilerRecorder renderTimeRecorder;
    Vantor::ProfilerRecorder passGraphicRecorder;
    Vantor::ProfilerRecorder vertexGraphicRecorder;

    // The average of the kept samples; 0 without samples.
    static double Average(const Vantor::ProfilerRecorder& recorder);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Quorvik::Engine
