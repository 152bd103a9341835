#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/Values/CallbackValue.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Plays lists of animations together (jointly) or one after another, forward through the main
// list and backward through the reverse list. It owns no player: its members are components
// of the scene, and a destroyed member counts as done.
class ScheduleAnimation : public AbstractAnimation {
public:
    using Member = Vantor::Ref<AbstractAnimation>;

    std::vector<Member> mainSequence;
    std::vector<Member> reverseSequence;
    bool mainJointly = true;
    bool reverseJointly = true;
    bool isReverse = false;

    const std::vector<Member>& MainSequence() const { return mainSequence; }
    const std::vector<Member>& ReverseSequence() const { return reverseSequence; }
    const std::vector<Member>& ActiveSequence() const { return isReverse ? reverseSequence : mainSequence; }

    void Forward(Action callback) override;
    void Backward(Action callback) override;
    void Begin(Direction direction) override;
    void End(Direction direction) override;
    bool Append(float deltaTime) override;
    void Sample(PercentValue factor, Direction direction) override;
    bool IsPlaying() override;
    bool Pause() override;
    void SetPause(bool pause) override;
    bool Continuously() override;
    void SetContinuously(bool value) override;
    Frame Playback() override;

private:
    // A started member whose completion is still awaited.
    struct Waiting {
        Member member;
        std::shared_ptr<bool> done;
        CallbackValue::Done complete;
    };

    void Play(const std::vector<Member>& reset, bool reverse, bool jointly, const std::vector<Member>& play, Action callback);
    // True when every alive member of the active list reads true (so for an empty list).
    bool Every(bool (AbstractAnimation::*read)());
    // Completes the steps of members destroyed while they played.
    void Sweep();
    // The alive members of a list, in order (a copy: members may change the lists).
    static std::vector<AbstractAnimation*> Alive(const std::vector<Member>& list);

    std::shared_ptr<CallbackValue> group;
    std::vector<Waiting> waiting;
};

}  // namespace Quorvik::Engine
