#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class Coroutine;

// One value a frame routine yields, which decides when it goes on: nothing (the next frame),
// a nested routine (run to its end first), a wait object (asked once per frame), a routine
// of the engine's runner, or one of the engine's timed waits.
using CoroutineYield = std::variant<std::monostate, Coroutine, std::shared_ptr<Vantor::CustomYield>, Vantor::Routine,
                                    Vantor::WaitForSeconds, Vantor::WaitForSecondsRealtime, Vantor::WaitForEndOfFrame>;

// A frame routine as a sequence of yielded values, stepped by whoever runs it: the engine's
// runner (through CoroutineUtils::Run) or a task that steps it by update-queue steps. The
// body starts at the first MoveNext; an error in a step is rethrown by MoveNext. Move-only;
// a reset is not supported.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle) handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    // Runs the next step; false once the routine has ended (an empty routine has ended).
    bool MoveNext();
    // The value of the last step.
    CoroutineYield& Current();

private:
    explicit Coroutine(Handle handle) : handle(handle) {}
    Handle handle;
};

struct Coroutine::promise_type {
    std::optional<CoroutineYield> value;  // emplaced, never assigned: each step's value is new
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <typename V>
    std::suspend_always yield_value(V&& yielded) {
        value.emplace(std::forward<V>(yielded));
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        value.emplace(std::monostate{});
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

inline bool Coroutine::MoveNext() {
    if (!handle || handle.done()) return false;
    handle.resume();
    if (handle.promise().error) {
        auto error = std::exchange(handle.promise().error, nullptr);
        std::rethrow_exception(error);
    }
    return !handle.done();
}

inline CoroutineYield& Coroutine::Current() {
    auto& value = handle.promise().value;
    if (!value) value.emplace();
    return *value;
}

}  // namespace Quorvik::Engine
