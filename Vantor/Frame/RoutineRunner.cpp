#include "Vantor/Frame/RoutineRunner.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Time.h"

namespace Vantor {

namespace detail {

struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::vector<Routine::Handle> stack;  // outermost first; the back one is running or waiting
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

void BeginWait(RoutineState* state, RoutineWait wait) {
    if (state) state->wait = wait;
}
double ScaledNow() { return Time::timeAsDouble(); }
double RealNow() { return Time::realtimeSinceStartupAsDouble(); }
int32_t FrameNow();

}  // namespace detail

namespace {

using detail::RoutineState;
using detail::WaitKind;

struct Shared {
    std::vector<std::unique_ptr<RoutineState>> states;  // in start order, so in id order
    // Each owner's states in start order, until they are compacted away: stopping a behaviour's
    // routines looks at its own, so a teardown of thousands stays linear.
    std::unordered_map<const Behaviour*, std::vector<RoutineState*>> byOwner;
    std::size_t finished = 0;  // finished states not yet compacted
    uint64_t nextId = 1;
    int iterating = 0;
    int32_t frames = 0;  // frames begun
};

// Never destroyed: frames still running at exit stay reachable instead of half torn down.
Shared& S() {
    static Shared* s = new Shared;
    return *s;
}

void DestroyFrames(RoutineState& st) {
    // Innermost first, so a parent's locals outlive its child's.
    auto stack = std::move(st.stack);
    st.stack.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    if (!st.finished) ++S().finished;
    st.finished = true;
}

// Finished states are skipped everywhere; they are swept out once they are many, so that
// stopping routines one by one does not sweep the whole list each time.
void Compact() {
    auto& s = S();
    if (s.iterating > 0 || s.finished == 0 || s.finished * 4 < s.states.size()) return;
    std::erase_if(s.states, [&s](const std::unique_ptr<RoutineState>& st) {
        if (!st->finished) return false;
        if (auto it = s.byOwner.find(st->owner); it != s.byOwner.end()) {
            std::erase(it->second, st.get());
            if (it->second.empty()) s.byOwner.erase(it);
        }
        return true;
    });
    s.finished = 0;
}

void Drive(RoutineState& st) {
    st.running = true;
    while (!st.stopped && !st.stack.empty()) {
        Routine::Handle h = st.stack.back();
        h.promise().state = &st;
        st.wait = {};
        h.resume();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Debug::Log(LogType::Error, std::string("Routine stopped by an exception: ") + e.what());
            } catch (...) {
                Debug::Log(LogType::Error, "Routine stopped by an exception");
            }
            st.stopped = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            st.stack.pop_back();
            continue;  // the parent resumes right after its child, in the same step
        }
        if (st.wait.kind == WaitKind::Child) {
            auto child = Routine::Handle::from_address(st.wait.child);
            st.wait = {};
            st.stack.push_back(child);
            continue;  // the child runs at once
        }
        break;
    }
    st.running = false;
    if (st.stopped || st.stack.empty()) DestroyFrames(st);
}

RoutineState* Find(uint64_t id) {
    const auto& states = S().states;
    const auto at = std::lower_bound(states.begin(), states.end(), id,
                                     [](const std::unique_ptr<RoutineState>& st, uint64_t n) { return st->id < n; });
    if (at != states.end() && (*at)->id == id) return (*at)->finished ? nullptr : at->get();
    // Ids restart after a reset, so routines a reset's frames started may stand out of order.
    for (const auto& st : states)
        if (st->id == id && !st->finished) return st.get();
    return nullptr;
}

void StopState(RoutineState& st) {
    if (st.finished) return;
    st.stopped = true;
    if (!st.running) DestroyFrames(st);
}

bool Due(RoutineState& st, int32_t frame, double scaled, double real) {
    const auto& w = st.wait;
    switch (w.kind) {
        case WaitKind::NextFrame: return w.frame < frame;
        case WaitKind::Seconds: return w.frame < frame && scaled >= w.due;
        case WaitKind::Realtime: return w.frame < frame && real >= w.due;
        case WaitKind::Custom: {
            if (w.frame >= frame) return false;
            try {
                return !w.custom->keepWaiting();
            } catch (const std::exception& e) {
                Debug::Log(LogType::Error, std::string("Routine stopped by an exception: ") + e.what());
            } catch (...) {
                Debug::Log(LogType::Error, "Routine stopped by an exception");
            }
            st.stopped = true;
            return false;
        }
        default: return false;
    }
}

}  // namespace

int32_t detail::FrameNow() { return S().frames; }

void RoutineRunner::BeginFrame() { ++S().frames; }

RoutineHandle RoutineRunner::Start(Behaviour* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto& s = S();
    auto st = std::make_unique<RoutineState>();
    st->id = s.nextId++;
    st->owner = owner;
    st->stack.push_back(h);
    RoutineState* raw = st.get();
    s.states.push_back(std::move(st));
    s.byOwner[owner].push_back(raw);
    ++s.iterating;  // keep raw valid while it runs
    Drive(*raw);
    --s.iterating;
    RoutineHandle handle{raw->id};
    Compact();
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (auto* st = Find(handle.id)) StopState(*st);
    Compact();
}

void RoutineRunner::Stop(Behaviour* owner, RoutineHandle handle) {
    if (auto* st = Find(handle.id); st && st->owner == owner) StopState(*st);
    Compact();
}

void RoutineRunner::StopAll(Behaviour* owner) {
    auto& s = S();
    if (s.byOwner.find(owner) == s.byOwner.end()) return;
    ++s.iterating;
    // Looked up again each turn: a stopped frame's destructor may start routines for the owner,
    // and those stop too.
    for (std::size_t i = 0;; ++i) {
        auto it = s.byOwner.find(owner);
        if (it == s.byOwner.end() || i >= it->second.size()) break;
        StopState(*it->second[i]);
    }
    --s.iterating;
    Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) {
    auto* st = Find(handle.id);
    return st && !st->stopped;
}

std::size_t RoutineRunner::Count(const Behaviour* owner) {
    std::size_t n = 0;
    if (auto it = S().byOwner.find(owner); it != S().byOwner.end())
        for (const RoutineState* st : it->second)
            if (!st->finished && !st->stopped) ++n;
    return n;
}

std::size_t RoutineRunner::Count() {
    std::size_t n = 0;
    for (auto& st : S().states)
        if (!st->finished && !st->stopped) ++n;
    return n;
}

void RoutineRunner::ResumeAfterUpdate() {
    auto& s = S();
    int32_t frame = s.frames;
    ++s.iterating;
    std::size_t count = s.states.size();  // routines started meanwhile already ran their first step
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& st = *s.states[i];
        if (st.finished || st.stopped || st.running) continue;
        if (Due(st, frame, Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble())) Drive(st);
        if (st.stopped) StopState(st);
    }
    --s.iterating;
    Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
    auto& s = S();
    ++s.iterating;
    // Only the routines waiting when the phase begins; a new end-of-frame wait is next frame's.
    std::vector<RoutineState*> waiting;
    for (auto& st : s.states)
        if (!st->finished && !st->stopped && st->wait.kind == WaitKind::EndOfFrame) waiting.push_back(st.get());
    for (RoutineState* st : waiting)
        if (!st->finished && !st->stopped && !st->running && st->wait.kind == WaitKind::EndOfFrame) Drive(*st);
    --s.iterating;
    Compact();
}

void RoutineRunner::Reset() {
    auto& s = S();
    auto states = std::move(s.states);
    s.states.clear();
    s.byOwner.clear();
    for (auto& st : states)
        if (!st->finished) DestroyFrames(*st);
    // Frames destroyed above may have started routines; those stay.
    s.finished = static_cast<std::size_t>(
        std::count_if(s.states.begin(), s.states.end(), [](const auto& st) { return st->finished; }));
    s.nextId = 1;
    s.iterating = 0;
    s.frames = 0;
}

}  // namespace Vantor
