#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

// A service's channel to its native manager, bound on first use: the Android variant when it
// is live (unless the service skips it), else the iOS variant when live, else the service's
// fallback receiver (or an inert channel without one). Thread-safe.
class NativeChannel {
public:
    using Fallback = std::function<std::shared_ptr<INative>(INative::Callback callback)>;

    NativeChannel(std::string name, bool useJava, Fallback fallback, INative::Callback callback)
        : name(std::move(name)), useJava(useJava), fallback(std::move(fallback)), callback(std::move(callback)) {}

    // Bound once per bridge launch (the bridge launches once per process; tests relaunch it).
    std::shared_ptr<INative> Manager();
    // Tests: a channel that wins over the binding rule; null returns to the rule.
    void Bind(std::shared_ptr<INative> channel);

private:
    std::string name;
    bool useJava;
    Fallback fallback;
    INative::Callback callback;
    std::mutex lock;
    uint64_t generation = 0;
    std::shared_ptr<INative> channel;
    std::shared_ptr<INative> bound;
};

}  // namespace Quorvik::Engine
