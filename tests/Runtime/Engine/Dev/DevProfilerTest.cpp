#include "Runtime/Engine/Dev/Facade/DevProfiler.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "Runtime/Engine/Dev/DevGlobalProfiler.h"
#include "Runtime/Engine/Native/ProfilerNative.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Profiling/ProfilerRecorder.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
using Vantor::ProfilerCategory;
using Vantor::ProfilerRecorder;

class DevProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        clock = std::make_shared<Vantor::VirtualClock>(1.0 / 60.0);
        Vantor::Player::SetClock(clock);
    }
    void TearDown() override {
        Vantor::Player::Reset();
        Vantor::Player::SetClock(std::make_shared<Vantor::VirtualClock>());
        ProfilerRecorder::Reset();
    }
    std::shared_ptr<Vantor::VirtualClock> clock;
};

TEST_F(DevProfilerTest, TheFrameCounterClimbsToTheRateOverSixtyFrames) {
    Dev::DevProfiler profiler;
    Vantor::Player::Step(5);
    EXPECT_EQ(profiler.fpsCount, 0) << "no sample while off";
    profiler.fpsActive = true;
    Vantor::Player::Step(1);
    EXPECT_EQ(profiler.FPS(), std::make_pair(1, true));
    Vantor::Player::Step(29);
    EXPECT_EQ(profiler.fpsCount, 30);
    Vantor::Player::Step(30);
    EXPECT_EQ(profiler.fpsCount, 60);
    Vantor::Player::Step(45);
    EXPECT_EQ(profiler.fpsCount, 60);
}

TEST_F(DevProfilerTest, OffAndOnContinuesFromTheKeptSamples) {
    Dev::DevProfiler profiler;
    profiler.fpsActive = true;
    Vantor::Player::Step(30);
    profiler.fpsActive = false;
    clock->SetFrameSeconds(1.0 / 30.0);
    Vantor::Player::Step(10);
    EXPECT_EQ(profiler.fpsCount, 30);
    profiler.fpsActive = true;
    clock->SetFrameSeconds(1.0 / 60.0);
    Vantor::Player::Step(1);
    EXPECT_EQ(profiler.fpsCount, 31);
}

TEST_F(DevProfilerTest, AFrameOfNoLengthAddsNothing) {
    Dev::DevProfiler profiler;
    profiler.fpsActive = true;
    Vantor::Player::Step(30);
    clock->SetFrameSeconds(0.0);
    Vantor::Player::Step(1);
    EXPECT_EQ(profiler.fpsCount, 30);
    // The zero took the next place in the ring: 29 more frames at 60 fill the rest.
    clock->SetFrameSeconds(1.0 / 60.0);
    Vantor::Player::Step(29);
    EXPECT_EQ(profiler.fpsCount, 59);
}

TEST_F(DevProfilerTest, ConversionsUseTheSinglePrecisionFactorAndTruncate) {
    Dev::DevProfiler profiler;
    profiler.recorderTimeMain = 16'000'000.0;
    profiler.recorderTimeRender = 1.0;
    profiler.recorderMemoryGarbage = 3 * 1048576 - 1;
    profiler.recorderMemorySystem = 5 * 1048576;
    EXPECT_DOUBLE_EQ(profiler.TimeMainRecorderMs(), 16'000'000.0 * 9.999999974752427e-7);
    EXPECT_DOUBLE_EQ(profiler.TimeRenderRecorderMs(), 9.999999974752427e-7);
    EXPECT_EQ(profiler.MemoryGarbageRecorderMb(), 2);
    EXPECT_EQ(profiler.MemorySystemRecorderMb(), 5);
}

TEST_F(DevProfilerTest, TheCountersRecordOnlyWhileEnabled) {
    auto* object = Vantor::SceneObject::Create("dev");
    auto* counters = object->AddComponent<DevGlobalProfiler>();
    counters->SetEnabled(false);
    EXPECT_EQ(ProfilerRecorder::ActiveCount(), 0);
    counters->SetEnabled(true);
    EXPECT_EQ(ProfilerRecorder::ActiveCount(), 6);
    EXPECT_EQ(counters->mainTimeRecorder.Capacity(), 15);
    EXPECT_EQ(counters->systemMemoryRecorder.Capacity(), 1);
    EXPECT_EQ(counters->passGraphicRecorder.Category(), ProfilerCategory::Render);
    // No sample yet: a frame time of 0.
    EXPECT_EQ(DevGlobalProfiler::Average(counters->renderTimeRecorder), 0.0);

    ProfilerRecorder::SetCounter(ProfilerCategory::Memory, "System Used Memory", 900);
    ProfilerRecorder::SetCounter(ProfilerCategory::Memory, "GC Reserved Memory", 700);
    ProfilerRecorder::SetCounter(ProfilerCategory::Render, "SetPass Calls Count", 12);
    ProfilerRecorder::SetCounter(ProfilerCategory::Render, "Vertices Count", 3400);
    for (int64_t render : {2'000'000, 4'000'000}) {
        ProfilerRecorder::SetCounter(ProfilerCategory::Internal, "Render Thread", render);
        Vantor::Player::Step(1);
    }
    Vantor::Player::Step(1);  // samples are taken at the frame's end: this update reads both
    EXPECT_EQ(counters->memorySystem, 900);
    EXPECT_EQ(counters->memoryGarbage, 700);
    EXPECT_EQ(counters->graphicPass, 12);
    EXPECT_EQ(counters->graphicVertex, 3400);
    EXPECT_DOUBLE_EQ(counters->renderFrameTime, (2e6 + 4e6) / 2.0);
    EXPECT_NEAR(counters->mainFrameTime, 1e9 / 60.0, 1.0);

    counters->SetEnabled(false);
    EXPECT_EQ(ProfilerRecorder::ActiveCount(), 0);
    EXPECT_FALSE(counters->mainTimeRecorder.Valid());
}

TEST_F(DevProfilerTest, ACaptureReplacesTheZipOfTheLastOne) {
    const fs::path folder = fs::temp_directory_path() / ("devgpu-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "snap.gpu" / "inner");
    std::ofstream(folder / "snap.gpu" / "inner" / "frame.bin") << "frame";
    const std::pair<std::string, std::string> paths{(folder / "snap.gpu").string(), (folder / "snap.zip").string()};
    std::ofstream(paths.second) << "old zip";
    auto* host = Vantor::SceneObject::Create("host")->AddComponent<DevGlobalProfiler>();
    host->StartCoroutine(Dev::DevProfiler::CoroutineCapture(paths));
    Vantor::Player::Step(4);
    int error = 0;
    zip_t* archive = zip_open(paths.second.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    EXPECT_GE(zip_name_locate(archive, "inner/frame.bin", 0), 0);
    zip_close(archive);

    // A snapshot that is a file is copied over the zip.
    fs::remove_all(paths.first);
    std::ofstream(paths.first) << "single capture";
    host->StartCoroutine(Dev::DevProfiler::CoroutineCapture(paths));
    Vantor::Player::Step(4);
    std::ifstream zip(paths.second);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(zip), {}), "single capture");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Quorvik::Engine
