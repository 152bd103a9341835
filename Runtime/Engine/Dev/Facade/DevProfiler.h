#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The profiler's values: a frame-rate counter averaged over the last 60 rendered frames, and
// the six engine counters the developer service copies in while recording is on. Lives for
// the whole run once created; main thread only.
class Dev::DevProfiler {
public:
    static constexpr int32_t FpsRange = 60;

    DevProfiler();
    ~DevProfiler();
    DevProfiler(const DevProfiler&) = delete;
    DevProfiler& operator=(const DevProfiler&) = delete;

    int32_t fpsCount = 0;
    bool fpsActive = false;
    bool recorderState = false;
    double recorderTimeMain = 0.0;
    double recorderTimeRender = 0.0;
    int64_t recorderMemoryGarbage = 0;
    int64_t recorderMemorySystem = 0;
    int64_t recorderGraphicPass = 0;
    int64_t recorderGraphicVertex = 0;

    std::pair<int32_t, bool> FPS() const { return {fpsCount, fpsActive}; }
    double TimeMainRecorderMs() const { return recorderTimeMain * NanoToMilli; }
    double TimeRenderRecorderMs() const { return recorderTimeRender * NanoToMilli; }
    int64_t MemoryGarbageRecorderMb() const { return recorderMemoryGarbage / 1048576; }
    int64_t MemorySystemRecorderMb() const { return recorderMemorySystem / 1048576; }
    int64_t GraphicPassCount() const { return recorderGraphicPass; }
    int64_t GraphicPassVertex() const { return recorderGraphicVertex; }

    // (snapshot path, zip path): whether the native bridge can capture into the snapshot.
    static bool AvailableCapture(const std::pair<std::string, std::string>& path);
    // Captures a GPU frame, then packs the snapshot (a folder is zipped, a file copied) into
    // the zip path, replacing an earlier one.
    static Vantor::Routine CoroutineCapture(std::pair<std::string, std::string> path);

    // One before-render step of the frame-rate sampler.
    void Sample();

private:
    // The single-precision factor, widened: 9.999999974752427e-7.
    static constexpr double NanoToMilli = static_cast<double>(0.000001f);

    std::array<int32_t, FpsRange> fpsBuffer{};
    int32_t fpsIndex = 0;
    float fpsInverse;
    uint64_t beforeRender = 0;
};

}  // namespace Quorvik::Engine
