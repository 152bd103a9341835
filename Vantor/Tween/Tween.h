#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Vantor/Core/Object.h"

namespace Vantor {

class Sequence;
class Tweens;

// The shapes a tween's fraction of time can take, after their published equations.
enum class Ease : int32_t {
    Linear = 0, OutQuad = 1, InOutQuad = 2, InBounce = 3, InBack = 4, OutBack = 5, InQuad = 6, OutCubic = 7, InOutSine = 8,
    InQuint = 9
};
// How a looping tween starts its next cycle: from its start again, or back from its end.
enum class LoopType : int32_t { Restart = 0, Yoyo = 1 };

// A timed change run by the frame player (Tweens): it waits its delay, then on each frame moves
// towards its end and calls its update callback, and at its end calls its completion. A killed
// tween calls nothing more. A tween bound to an object dies, without completing, on the first
// frame after the object was destroyed. Game time by default; unscaled time on request.
// Settings chain; a tween placed in a sequence follows the sequence's clock.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr float DefaultOvershoot = 1.70158f;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The eased value of a fraction t of 0..1 (the back eases leave 0..1 on the way).
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetLink(const Object* owner);
    // Plays the tween loops times (-1: endlessly), each cycle as the loop type says. The delay
    // comes once. Loops repeat the tween's own rendering: the parts of a sequence end with its
    // first cycle, so a sequence plays once.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

    // Stops the tween for good; with complete it first jumps to its end and completes.
    void Kill(bool complete = false);

    // Neither killed nor completed.
    bool IsActive() const { return state == State::Running; }
    bool IsComplete() const { return state == State::Completed; }
    // Started: its delay is over.
    bool IsBegun() const { return begun; }
    float Delay() const { return delay; }
    // Seconds of one cycle after the delay.
    virtual float Duration() const { return duration; }
    int32_t Loops() const { return loops; }
    // Seconds played, delay included.
    float Elapsed() const { return elapsed; }
    bool UnscaledTime() const { return unscaled; }

protected:
    explicit Tween(float duration);

    // Once, when the delay is over.
    virtual void Begin() {}
    // Shows the tween at position seconds after its delay (0..Duration).
    virtual void Render(float position) = 0;
    // After a kill.
    virtual void OnKilled() {}
    // Drops the callbacks and targets (the runner does it once the tween is gone).
    virtual void Release();

    Ease ease = Ease::Linear;
    float overshoot = DefaultOvershoot;

private:
    friend class Sequence;
    friend class Tweens;
    enum class State { Running, Completed, Killed };

    // Moves to time seconds after placement (delay included); false once it has ended.
    bool Goto(float time);
    // Delay and every cycle; endless for endless loops.
    float Span() const;
    bool LinkLost() const { return linked && link.get() == nullptr; }

    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool begun = false;
    bool nested = false;
    bool linked = false;
    State state = State::Running;
    Ref<const Object> link;
    Callback onUpdate;
    Callback onComplete;
};

}  // namespace Vantor
