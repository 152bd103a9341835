#pragma once

#include <cstdint>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Curves/ICurveAnimation.h"

namespace Quorvik::Engine {

// The base of the components that play curves by themselves: an authored behaviour on wake,
// enable and disable, a per-frame advance with scaled or unscaled time, and a guard that lets
// Append move it once per frame.
class AbstractAnimation : public GameBehaviour, public ICurveAnimation {
public:
    enum class Behaviour : int32_t { None = 0, Play = 10, Reverse = 20, Begin = 30, End = 40, Pause = 101, Unpause = 102 };

    bool ignoreFrameUpdate = false;
    bool useUnscaledTime = false;
    bool allowMultipleUpdate = false;
    Behaviour onAwake = Behaviour::None;
    Behaviour onEnable = Behaviour::None;
    Behaviour onDisable = Behaviour::None;

    // The once-per-frame guard: false (with a warning) for a second call in one frame.
    bool Append(float deltaTime) override;

    // Runs one authored behaviour.
    void Run(Behaviour behaviour);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // No frame yet: the first Append is accepted even in frame 0.
    int32_t lastFrame = -1;
};

}  // namespace Quorvik::Engine
