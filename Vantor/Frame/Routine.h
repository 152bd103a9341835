#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "Vantor/Frame/CustomYield.h"

namespace Vantor {

// Waits a routine can co_await (besides a nested Routine and any CustomYield).
struct NextFrame {};                                 // resumes after the updates of the next frame
struct WaitForEndOfFrame {};                         // resumes at the end of this frame
struct WaitForSeconds { float seconds = 0.0f; };     // scaled time; never resumes in the same frame
struct WaitForSecondsRealtime { float seconds = 0.0f; };  // real time, polled like a custom wait

namespace detail {

struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Realtime, Custom, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int32_t frame = 0;   // frame in which the wait began
    double due = 0.0;    // seconds (scaled or real) for the timed waits
    CustomYield* custom = nullptr;
    void* child = nullptr;  // coroutine address of a nested routine
};

// Fills in the wait for the awaiting routine's current state (defined by the runner).
void BeginWait(RoutineState* state, RoutineWait wait);
double ScaledNow();
double RealNow();
int32_t FrameNow();

}  // namespace detail

// A frame routine: a C++20 coroutine started lazily by Behaviour::StartCoroutine, which runs
// it at once up to its first wait. An unstarted Routine destroys its frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            detail::RoutineWait wait;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle h) { detail::BeginWait(h.promise().state, wait); }
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(NextFrame) {
            return {{detail::WaitKind::NextFrame, detail::FrameNow(), 0.0, nullptr, nullptr}};
        }
        WaitAwaiter await_transform(WaitForEndOfFrame) {
            return {{detail::WaitKind::EndOfFrame, detail::FrameNow(), 0.0, nullptr, nullptr}};
        }
        WaitAwaiter await_transform(WaitForSeconds w) {
            return {{detail::WaitKind::Seconds, detail::FrameNow(), detail::ScaledNow() + w.seconds, nullptr, nullptr}};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            double due = detail::RealNow() + w.seconds;
            return {{detail::WaitKind::Realtime, detail::FrameNow(), due, nullptr, nullptr},
                    detail::RealNow() >= due};
        }
        template <class W>
            requires std::is_base_of_v<CustomYield, std::remove_cvref_t<W>>
        WaitAwaiter await_transform(W&& w) {
            CustomYield& wait = w;
            return {{detail::WaitKind::Custom, detail::FrameNow(), 0.0, &wait, nullptr}, !wait.keepWaiting()};
        }
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child; }
            void await_suspend(Handle h) {
                detail::BeginWait(h.promise().state,
                                  {detail::WaitKind::Child, detail::FrameNow(), 0.0, nullptr, child.address()});
            }
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child) { return {child.Release()}; }
        ChildAwaiter await_transform(Routine& child) { return {child.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the runner.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What StartCoroutine returns; stop the routine with it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

}  // namespace Vantor
