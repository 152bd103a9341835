/*
 * Plays a list of animations as one, together or in turn. Forward and Backward both go through
 * Play, which poses the other list, sets isReverse and fires a group with one step per member. A
 * started member leaves an entry in waiting, and its step is completed by its own report or, if it
 * was destroyed, by Sweep. Append has to be called for the play to advance; it sweeps first, then
 * ticks the active list. isReverse picks the list for ticking, sampling and the state queries,
 * while Begin and End use the main list.
 */
#include "Runtime/Engine/Components/ScheduleAnimation.h"

#include <utility>

#include "Runtime/Engine/Values/CallbackChain.h"
#include "Runtime/Engine/Values/CallbackJoint.h"

namespace Quorvik::Engine {

std::vector<AbstractAnimation*> ScheduleAnimation::Alive(const std::vector<Member>& list) {
    std::vector<AbstractAnimation*> alive;
    alive.reserve(list.size());
    for (const Member& member : list)
        if (AbstractAnimation* animation = member.get()) alive.push_back(animation);
    return alive;
}

void ScheduleAnimation::Forward(Action callback) {
    Play(reverseSequence, false, mainJointly, mainSequence, std::move(callback));
}

void ScheduleAnimation::Backward(Action callback) {
    Play(mainSequence, true, reverseJointly, reverseSequence, std::move(callback));
}

void ScheduleAnimation::Play(const std::vector<Member>& reset, bool reverse, bool jointly, const std::vector<Member>& play,
                             Action callback) {
    // The list that is not about to play is posed first: the main list at its end before a
    // backward play, the reverse list at its beginning before a forward one.
    for (AbstractAnimation* member : Alive(reset)) {
        if (reverse) {
            member->End(Direction::Backward);
        } else {
            member->Begin(Direction::Forward);
        }
    }
    // Set before the steps start, since ActiveSequence decides from it which members Append ticks.
    isReverse = reverse;
    // Forgets the earlier play's entries, so that Sweep cannot complete steps of a group that was
    // replaced.
    waiting.clear();
    std::shared_ptr<CallbackValue> made;
    if (jointly) {
        made = std::make_shared<CallbackJoint>();
    } else {
        made = std::make_shared<CallbackChain>();
    }
    // Replacing the group drops the earlier play's callback, as a replaced curve play does.
    group = made;
    const std::vector<Member> steps = play;
    for (const Member& member : steps) {
        made->Action([this, member, reverse](CallbackValue::Done done) {
            AbstractAnimation* animation = member.get();
            // A member destroyed before its turn completes its step at once; otherwise the group
            // would wait for it forever.
            if (!animation) {
                done();
                return;
            }
            // Shared by the member's report and the waiting entry: whichever completes the step
            // first sets it, and the other then does nothing.
            auto finished = std::make_shared<bool>(false);
            // Recorded before the start, because a member may report inside its Forward or
            // Backward call, as a curve player without a curve does.
            waiting.push_back({member, finished, done});
            auto report = [finished, done]() {
                if (*finished) return;
                *finished = true;
                done();
            };
            if (reverse) {
                animation->Backward(std::move(report));
            } else {
                animation->Forward(std::move(report));
            }
        });
    }
    // The local pointer keeps this group alive while it fires, even if a callback starts another
    // play and replaces the member.
    made->Fire(std::move(callback));
}

void ScheduleAnimation::Sweep() {
    // Rebuilds the list from the entries still open. With A finished, B destroyed and C playing,
    // waiting ends as just C, and B's step is completed here.
    std::vector<Waiting> pending = std::move(waiting);
    waiting.clear();
    std::vector<CallbackValue::Done> lost;
    for (Waiting& entry : pending) {
        if (*entry.done) continue;
        if (!entry.member.get()) {
            *entry.done = true;
            lost.push_back(std::move(entry.complete));
        } else {
            waiting.push_back(std::move(entry));
        }
    }
    // Completing may start the next member of a chain, which adds to `waiting`.
    for (auto& complete : lost) complete();
}

void ScheduleAnimation::Begin(Direction direction) {
    for (AbstractAnimation* member : Alive(mainSequence)) member->Begin(direction);
}

void ScheduleAnimation::End(Direction direction) {
    for (AbstractAnimation* member : Alive(mainSequence)) member->End(direction);
}

bool ScheduleAnimation::Append(float deltaTime) {
    if (!AbstractAnimation::Append(deltaTime)) return false;
    // Comes before the active members are gathered, so a member started by a completed step is
    // ticked in this same call.
    Sweep();
    bool all = true;
    // No early exit: each gathered member gets its time even after another has returned false.
    for (AbstractAnimation* member : Alive(ActiveSequence()))
        if (!member->Append(deltaTime)) all = false;
    return all;
}

void ScheduleAnimation::Sample(PercentValue factor, Direction direction) {
    for (AbstractAnimation* member : Alive(ActiveSequence())) member->Sample(factor, direction);
}

bool ScheduleAnimation::IsPlaying() {
    for (AbstractAnimation* member : Alive(ActiveSequence()))
        if (member->IsPlaying()) return true;
    return false;
}

bool ScheduleAnimation::Every(bool (AbstractAnimation::*read)()) {
    for (AbstractAnimation* member : Alive(ActiveSequence()))
        if (!(member->*read)()) return false;
    return true;
}

bool ScheduleAnimation::Pause() { return Every(&AbstractAnimation::Pause); }

void ScheduleAnimation::SetPause(bool pause) {
    for (AbstractAnimation* member : Alive(ActiveSequence())) member->SetPause(pause);
}

bool ScheduleAnimation::Continuously() { return Every(&AbstractAnimation::Continuously); }

void ScheduleAnimation::SetContinuously(bool value) {
    for (AbstractAnimation* member : Alive(ActiveSequence())) member->SetContinuously(value);
}

// Averages factor and value over the alive members and takes the direction from the last one.
// Factors 0.2 and 0.6 give 0.4. The early return for an empty list avoids a division by zero.
ScheduleAnimation::Frame ScheduleAnimation::Playback() {
    const std::vector<AbstractAnimation*> members = Alive(ActiveSequence());
    if (members.empty()) return Frame{};
    float factor = 0.0f;
    float value = 0.0f;
    Frame last;
    for (AbstractAnimation* member : members) {
        last = member->Playback();
        factor += last.factor.value;
        value += last.value.value;
    }
    const float count = static_cast<float>(members.size());
    return Frame{last.direction, PercentValue(factor / count), PercentValue(value / count)};
}

}  // namespace Quorvik::Engine
