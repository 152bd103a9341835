/*
 * Keeps a history of samples per recorder, fed from one shared table of current counter values.
 * StartNew registers the new state in a process-wide list that holds it weakly, while the recorder
 * owns it. SetCounter writes the table, and SampleFrame copies the value matching each live
 * recorder's category and name into its history, which the getters read. Dispose takes the state
 * off the list and lets it go, after which the getters fall back to defaults.
 */
#include "Vantor/Profiling/ProfilerRecorder.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace Vantor {

struct ProfilerRecorder::State {
    ProfilerCategory category = ProfilerCategory::Internal;
    std::string name;
    int32_t capacity = 1;
    std::deque<int64_t> samples;
};

namespace {

struct Registry {
    std::vector<std::weak_ptr<ProfilerRecorder::State>> started;
    std::map<std::pair<int32_t, std::string>, int64_t> counters;
};

Registry& R() {
    // Never deleted, so a recorder destroyed during static destruction can still reach the list
    // from Dispose.
    static Registry* registry = new Registry;
    return *registry;
}

const std::string Empty;

}  // namespace

ProfilerRecorder& ProfilerRecorder::operator=(ProfilerRecorder&& other) noexcept {
    if (this != &other) {
        // Takes the old state off the list before it is replaced; the source is left without one.
        Dispose();
        state = std::move(other.state);
    }
    return *this;
}

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory category, const std::string& statName, int32_t capacity) {
    ProfilerRecorder recorder;
    recorder.state = std::make_shared<State>();
    recorder.state->category = category;
    recorder.state->name = statName;
    recorder.state->capacity = std::max(1, capacity);
    auto& started = R().started;
    std::erase_if(started, [](const auto& weak) { return weak.expired(); });
    started.push_back(recorder.state);
    return recorder;
}

const std::string& ProfilerRecorder::Name() const { return state ? state->name : Empty; }
ProfilerCategory ProfilerRecorder::Category() const { return state ? state->category : ProfilerCategory::Internal; }
int32_t ProfilerRecorder::Capacity() const { return state ? state->capacity : 0; }
int64_t ProfilerRecorder::LastValue() const { return state && !state->samples.empty() ? state->samples.back() : 0; }
int32_t ProfilerRecorder::Count() const { return state ? static_cast<int32_t>(state->samples.size()) : 0; }

int64_t ProfilerRecorder::GetSample(int32_t index) const {
    if (!state || index < 0 || index >= Count()) return 0;
    return state->samples[static_cast<std::size_t>(index)];
}

void ProfilerRecorder::CopyTo(std::vector<int64_t>& out) const {
    out.clear();
    if (state) out.insert(out.end(), state->samples.begin(), state->samples.end());
}

void ProfilerRecorder::Dispose() {
    if (!state) return;
    auto* raw = state.get();
    std::erase_if(R().started, [raw](const auto& weak) {
        auto live = weak.lock();
        return !live || live.get() == raw;
    });
    state.reset();
}

void ProfilerRecorder::SetCounter(ProfilerCategory category, const std::string& statName, int64_t value) {
    R().counters[{static_cast<int32_t>(category), statName}] = value;
}

void ProfilerRecorder::SampleFrame(double frameSeconds) {
    auto& r = R();
    // Written before the loop so its recorders get this frame's time, in whole nanoseconds: 0.5 s
    // gives 500000000, a negative duration 0.
    r.counters[{static_cast<int32_t>(ProfilerCategory::Internal), "Main Thread"}] =
        static_cast<int64_t>(std::max(0.0, frameSeconds) * 1e9);
    for (const auto& weak : r.started) {
        auto live = weak.lock();
        if (!live) continue;
        auto it = r.counters.find({static_cast<int32_t>(live->category), live->name});
        // A counter never set, or cleared by Reset, samples as 0; one not set again repeats its
        // last value. With capacity 3, samples 1, 2, 3, 4 end as 2, 3, 4.
        live->samples.push_back(it == r.counters.end() ? 0 : it->second);
        while (static_cast<int32_t>(live->samples.size()) > live->capacity) live->samples.pop_front();
    }
}

int32_t ProfilerRecorder::ActiveCount() {
    int32_t count = 0;
    for (const auto& weak : R().started)
        if (!weak.expired()) ++count;
    return count;
}

void ProfilerRecorder::Reset() { R().counters.clear(); }

}  // namespace Vantor
