/*
 * Lays tweens out on one timeline and plays them from the sequence's own position. Placing keeps
 * two marks: length, the furthest end so far, and lastStart, where a joined tween goes. The
 * inherited Goto calls Render, which moves each part by its local time.
 */
#include "Vantor/Tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "Vantor/Debug/Debug.h"

namespace Vantor {

bool Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    if (IsBegun() || !IsActive() || !tween || tween.get() == this || tween->nested || tween->begun ||
        !tween->IsActive()) {
        Debug::LogWarning("Check logic: the tween cannot be placed in this sequence");
        return false;
    }
    start = std::isfinite(start) && start > 0.0f ? start : 0.0f;
    // From here Tweens::Tick skips the tween and drops it from the running list, so the handle in
    // parts keeps it alive.
    tween->nested = true;
    parts.push_back({start, tween});
    lastStart = start;
    // Appending 2 s and then joining 3 s gives length 3, so the next append starts at 3.
    length = std::max(length, start + tween->Span());
    return true;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(length, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
    Place(atPosition, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (IsBegun() || !IsActive()) {
        Debug::LogWarning("Check logic: the interval cannot be placed in this sequence");
        return *this;
    }
    // A tween joined after an interval starts together with the interval.
    lastStart = length;
    if (std::isfinite(seconds) && seconds > 0.0f) length += seconds;
    return *this;
}

void Sequence::Render(float position) {
    const bool end = position >= length;
    for (const Part& part : parts) {
        // A callback of the part before may have killed the sequence.
        if (!IsActive()) return;
        if (!part.tween->IsActive() || position < part.start) continue;
        // At the end every part reaches its own end, whatever the rounding of the starts.
        part.tween->Goto(end ? part.tween->Span() : position - part.start);
    }
}

void Sequence::OnKilled() {
    for (const Part& part : parts) part.tween->Kill();
}

void Sequence::Release() {
    // Tweens::Tick drops placed tweens without releasing them, so it is done here.
    for (const Part& part : parts) part.tween->Release();
    parts.clear();
    Tween::Release();
}

}  // namespace Vantor
