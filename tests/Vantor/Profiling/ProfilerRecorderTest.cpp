/*
 * Checks how recorders gather counter values frame by frame, first with frames sampled by hand and
 * then through the player loop, and how the clipboard holds text. A counter is set first, and
 * SampleFrame then adds its value to the running recorders. This state is reached through static
 * calls, so the tests reset it to stay independent.
 */
#include "Vantor/Profiling/ProfilerRecorder.h"

#include <gtest/gtest.h>

#include "Vantor/Device/Clipboard.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

TEST(ProfilerRecorderTest, KeepsTheNewestSamplesUpToItsCapacity) {
    ProfilerRecorder::Reset();
    auto recorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count", 3);
    // Five frames go into room for three: 1 and 2 drop out, and index 0 is then the oldest kept
    // value, 3.
    for (int64_t value : {1, 2, 3, 4, 5}) {
        ProfilerRecorder::SetCounter(ProfilerCategory::Render, "Vertices Count", value);
        ProfilerRecorder::SampleFrame(0.01);
    }
    std::vector<int64_t> kept;
    recorder.CopyTo(kept);
    EXPECT_EQ(kept, (std::vector<int64_t>{3, 4, 5}));
    EXPECT_EQ(recorder.LastValue(), 5);
    EXPECT_EQ(recorder.GetSample(0), 3);
    EXPECT_EQ(recorder.GetSample(3), 0);
    // Another category's counter of the same name is another counter.
    auto other = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "Vertices Count", 0);
    ProfilerRecorder::SampleFrame(0.01);
    EXPECT_EQ(other.LastValue(), 0);
    // The requested capacity of 0 was raised to 1.
    EXPECT_EQ(other.Capacity(), 1);
    ProfilerRecorder moved = std::move(recorder);
    EXPECT_FALSE(recorder.Valid());
    EXPECT_EQ(moved.LastValue(), 5);
    // The moved-from recorder no longer counts, leaving moved and other.
    EXPECT_EQ(ProfilerRecorder::ActiveCount(), 2);
    moved.Dispose();
    EXPECT_EQ(ProfilerRecorder::ActiveCount(), 1);
    ProfilerRecorder::Reset();
}

TEST(ProfilerRecorderTest, ThePlayerSamplesEveryFrameAfterTheBeforeRenderCallback) {
    Player::Reset();
    auto recorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Main Thread", 15);
    int beforeRender = 0;
    int32_t countAtCallback = -1;
    const uint64_t id = Application::beforeRender.Add([&] {
        ++beforeRender;
        countAtCallback = recorder.Count();
    });
    Player::Step(3);
    Application::beforeRender.Remove(id);
    EXPECT_EQ(beforeRender, 3);
    // The third callback runs before its own frame is sampled, so it sees two samples.
    EXPECT_EQ(countAtCallback, 2);
    EXPECT_EQ(recorder.Count(), 3);
    // One step lasts 1/60 s, recorded in nanoseconds: about 16,666,667.
    EXPECT_NEAR(static_cast<double>(recorder.LastValue()), 1e9 / 60.0, 1.0);
    Player::Step(1);
    EXPECT_EQ(beforeRender, 3);
    Player::Reset();
    ProfilerRecorder::Reset();
}

TEST(ClipboardTest, KeepsTheLastCopiedText) {
    Clipboard::Reset();
    Clipboard::SetText("one");
    Clipboard::SetText("two");
    EXPECT_EQ(Clipboard::Text(), "two");
    EXPECT_EQ(Clipboard::Copies(), 2);
    Clipboard::Reset();
    EXPECT_EQ(Clipboard::Text(), "");
}

}  // namespace
}  // namespace Vantor
