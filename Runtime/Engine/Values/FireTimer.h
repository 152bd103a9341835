#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Quorvik::Engine {

// A frame timer: its owner appends each frame's delta; it calls `update` on every step and
// `fire` once on the step that reaches the target, then holds no callbacks.
class FireTimer {
public:
    using Callback = std::function<void(FireTimer& timer)>;

    // The one shared timer of target 0 without callbacks; its first append reaches it.
    static const std::shared_ptr<FireTimer>& None();

    FireTimer(float target, Callback update, Callback fire);
    FireTimer(float target, float pass, Callback update, Callback fire);

    static std::shared_ptr<FireTimer> More(float goal, Callback more);
    static std::shared_ptr<FireTimer> Double(float goal, float pass, Callback update, Callback final);

    float Pass() const { return pass_; }
    float Left() const { return target_ - pass_; }
    float Percent() const;  // pass / target clamped, 1 for a zero target
    bool Reach() const { return reach_; }
    int32_t Uid() const { return uid_; }

    // Adds `add` (the caller's frame time); false and nothing called once reached.
    bool Append(float add);

private:
    bool reach_ = false;
    float target_ = 0.0f;
    float pass_ = 0.0f;
    Callback update_;
    Callback fire_;
    int32_t uid_ = 0;
};

}  // namespace Quorvik::Engine
