#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Behaviour.h"

namespace Quorvik::Engine {

// Runs the tasks of the game components of one scene object under a cancellation source
// that lives while this component is enabled: disabling cancels them all.
class AsyncBehaviour final : public Vantor::Behaviour {
public:
    // A task function with an identity: two are the same when they call the same code on the
    // same object (a function pointer, or a member function of an object).
    class Func {
    public:
        using Call = std::function<Vantor::Task<void>(Vantor::CancellationToken token)>;

        Func() = default;
        Func(std::nullptr_t) {}
        Func(Vantor::Task<void> (*function)(Vantor::CancellationToken)) : call(function) {
            if (function != nullptr) std::memcpy(code, &function, sizeof(function));
        }
        template <typename C>
        Func(C* object, Vantor::Task<void> (C::*method)(Vantor::CancellationToken))
            : call([object, method](Vantor::CancellationToken token) { return (object->*method)(std::move(token)); }),
              object(object) {
            static_assert(sizeof(method) <= sizeof(code));
            std::memcpy(code, &method, sizeof(method));
        }
        // Any callable under an identity the caller chooses.
        Func(const void* identity, Call call) : call(std::move(call)), object(identity) {}

        explicit operator bool() const { return static_cast<bool>(call); }
        Vantor::Task<void> operator()(Vantor::CancellationToken token) const { return call(std::move(token)); }
        bool operator==(const Func& other) const {
            return object == other.object && std::memcmp(code, other.code, sizeof(code)) == 0;
        }

    private:
        Call call;
        const void* object = nullptr;
        unsigned char code[2 * sizeof(void*)] = {};
    };

    AsyncBehaviour();
    ~AsyncBehaviour() override;

    // An empty function gives an empty task. While not enabled the start is refused with a
    // "Check logic" line and a faulted task. The task always completes successfully: failures
    // and cancellations inside become the "AsyncBehaviour" warning.
    Vantor::Task<void> StartAsync(Func func);
    void StopAsync(const Func& func);
    void StopAsyncs();
    int32_t CountAsync() const { return countAsync; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Func func;
        Vantor::CancellationTokenSource source;
        Vantor::Task<void> task;
    };

    // One update step before and after the function's task.
    Vantor::Task<void> Async(Vantor::CancellationToken token, Func func);
    void Forget(const Vantor::Task<void>& task);

    int32_t countAsync = 0;
    std::optional<Vantor::CancellationTokenSource> cancelSource;
    std::vector<Entry> activeAsync;
    std::shared_ptr<AsyncBehaviour*> self;  // cleared on destruction; clean-ups hold it weakly
};

}  // namespace Quorvik::Engine
