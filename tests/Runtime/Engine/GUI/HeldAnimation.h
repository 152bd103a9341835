#pragma once

#include <memory>
#include <utility>

#include "Runtime/Engine/Components/AbstractAnimation.h"

namespace Quorvik::Engine {

// An animation that plays until the test ends it; a new play drops the callback of the one it replaces.
class HeldAnimation : public AbstractAnimation {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<HeldAnimation>(*this); }

    Action pending;
    int plays = 0;
    // Ends the running play.
    void Finish() {
        Action end = std::move(pending);
        pending = nullptr;
        if (end) end();
    }

    void Forward(Action callback) override { Play(std::move(callback)); }
    void Backward(Action callback) override { Play(std::move(callback)); }
    void Begin(Direction) override {}
    void End(Direction) override {}
    bool Append(float) override { return true; }
    void Sample(PercentValue, Direction) override {}
    bool IsPlaying() override { return static_cast<bool>(pending); }
    bool Pause() override { return false; }
    void SetPause(bool) override {}
    bool Continuously() override { return false; }
    void SetContinuously(bool) override {}
    Frame Playback() override { return Frame{}; }

private:
    void Play(Action callback) {
        ++plays;
        pending = std::move(callback);
    }
};

}  // namespace Quorvik::Engine
