/*
 * Owns the list of running tweens and steps it once per Tick. New tweens join the list at
 * creation, and one later placed in a sequence is handed over: it is skipped here and leaves the
 * list at the next Tick. Ended tweens leave the list first and are released afterwards.
 */
#include "Vantor/Tween/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Vantor/Frame/Time.h"

namespace Vantor {
namespace {

// Never deleted, so the list stays usable while other statics are destroyed at exit.
std::vector<std::shared_ptr<Tween>>& Running() {
    static auto* running = new std::vector<std::shared_ptr<Tween>>;
    return *running;
}

}  // namespace

void Tweens::Add(const std::shared_ptr<Tween>& tween) { Running().push_back(tween); }

std::shared_ptr<TweenValue<float>> Tweens::Float(TweenValue<float>::Getter getter, TweenValue<float>::Setter setter,
                                                 float end, float duration) {
    auto tween = std::make_shared<TweenValue<float>>(std::move(getter), std::move(setter), end, duration);
    Add(tween);
    return tween;
}

std::shared_ptr<TweenValue<int32_t>> Tweens::Int(TweenValue<int32_t>::Getter getter,
                                                 TweenValue<int32_t>::Setter setter, int32_t end, float duration) {
    auto tween = std::make_shared<TweenValue<int32_t>>(std::move(getter), std::move(setter), end, duration);
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void Tweens::Tick() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // A snapshot: tweens made by callbacks wait for the next frame.
    const std::vector<std::shared_ptr<Tween>> snapshot = Running();
    for (const auto& tween : snapshot) {
        // Both can change during this loop, when an earlier tween's callback places or kills this
        // one.
        if (tween->nested || !tween->IsActive()) continue;
        // Goto takes an absolute time, so the frame's step is added to the time already played.
        tween->Goto(tween->elapsed + (tween->unscaled ? unscaled : scaled));
    }
    std::vector<std::shared_ptr<Tween>> ended;
    std::erase_if(Running(), [&ended](const std::shared_ptr<Tween>& tween) {
        if (tween->nested) return true;
        if (tween->IsActive()) return false;
        ended.push_back(tween);
        return true;
    });
    // Releasing destroys what the callbacks captured, which may run code that adds tweens, so it
    // waits until the erase is over.
    for (const auto& tween : ended) tween->Release();
}

std::size_t Tweens::ActiveCount() {
    // Placed tweens can stay listed until the next Tick, so they are filtered out here.
    return static_cast<std::size_t>(std::count_if(Running().begin(), Running().end(), [](const auto& tween) {
        return !tween->nested && tween->IsActive();
    }));
}

void Tweens::Reset() {
    std::vector<std::shared_ptr<Tween>> dropped;
    // Swapped out first, so a tween added while these are dropped lands in the fresh list and not
    // in the one being walked.
    dropped.swap(Running());
    for (const auto& tween : dropped) {
        tween->Kill();
        tween->Release();
    }
}

}  // namespace Vantor
