#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

enum class ProfilerCategory : int32_t { Render = 0, Scripts = 1, Memory = 2, Internal = 3 };

// One started profiler counter: a named counter of a category keeping the last `capacity`
// frame samples. The player samples every started counter once a frame from the counters'
// current values (Main Thread from the frame's real time; the others as the platform side
// sets them). Move-only; Dispose (or destruction) stops it. Main thread only.
class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    ~ProfilerRecorder() { Dispose(); }
    ProfilerRecorder(ProfilerRecorder&& other) noexcept : state(std::move(other.state)) {}
    ProfilerRecorder& operator=(ProfilerRecorder&& other) noexcept;
    ProfilerRecorder(const ProfilerRecorder&) = delete;
    ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;

    // A capacity below 1 keeps one sample.
    static ProfilerRecorder StartNew(ProfilerCategory category, const std::string& statName, int32_t capacity = 1);

    bool Valid() const { return state != nullptr; }
    const std::string& Name() const;
    ProfilerCategory Category() const;
    int32_t Capacity() const;
    // 0 before the first sample.
    int64_t LastValue() const;
    int32_t Count() const;
    // Oldest first; 0 outside the kept samples.
    int64_t GetSample(int32_t index) const;
    // Replaces `out` with the kept samples, oldest first (reuses its storage).
    void CopyTo(std::vector<int64_t>& out) const;
    void Dispose();

    // The platform side: the value a counter reads at the next frame's sampling.
    static void SetCounter(ProfilerCategory category, const std::string& statName, int64_t value);
    // One sample for every started counter; the player calls it once a frame with the frame's
    // real duration in seconds.
    static void SampleFrame(double frameSeconds);
    static int32_t ActiveCount();
    // Forgets every counter value (started recorders keep their samples).
    static void Reset();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace Vantor
