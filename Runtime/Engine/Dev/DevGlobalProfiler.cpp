/*
 * Starts six profiler recorders on enable, copies their readings into plain number fields on every
 * Update, and disposes the recorders on disable. The two frame times are means over the samples a
 * recorder holds, while the memory and render counters take the last value alone. Nothing here
 * resets the fields on disable, so they keep their final readings.
 */
#include "Runtime/Engine/Dev/DevGlobalProfiler.h"

#include "Runtime/Engine/Pools/Stack/PoolStackList.h"

namespace Quorvik::Engine {

using Vantor::ProfilerCategory;
using Vantor::ProfilerRecorder;

double DevGlobalProfiler::Average(const ProfilerRecorder& recorder) {
    const int32_t count = recorder.Count();
    // Without samples the division below would be 0.0 / 0.0, a NaN that would reach the public
    // frame time fields.
    if (count == 0) return 0.0;
    auto samples = PoolStackList<int64_t>::Stack();
    recorder.CopyTo(samples.Unit());
    // Summing in double keeps the fraction: samples 10, 20 and 31 give 20.33, where integer
    // division would give 20.
    double sum = 0.0;
    for (int64_t sample : samples.Unit()) sum += static_cast<double>(sample);
    return sum / static_cast<double>(count);
}

void DevGlobalProfiler::OnEnable() {
    systemMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory", 1);
    garbageMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory", 1);
    mainTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Main Thread", 15);
    renderTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Render Thread", 15);
    passGraphicRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "SetPass Calls Count", 15);
    vertexGraphicRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count", 15);
}

void DevGlobalProfiler::Update() {
    mainFrameTime = Average(mainTimeRecorder);
    renderFrameTime = Average(renderTimeRecorder);
    memorySystem = systemMemoryRecorder.LastValue();
    memoryGarbage = garbageMemoryRecorder.LastValue();
    graphicPass = passGraphicRecorder.LastValue();
    graphicVertex = vertexGraphicRecorder.LastValue();
}

void DevGlobalProfiler::OnDisable() {
    systemMemoryRecorder.Dispose();
    garbageMemoryRecorder.Dispose();
    mainTimeRecorder.Dispose();
    renderTimeRecorder.Dispose();
    passGraphicRecorder.Dispose();
    vertexGraphicRecorder.Dispose();
}

}  // namespace Quorvik::Engine
