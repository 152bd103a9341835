#pragma once

#include <functional>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

// Places the overlay's pointer animations over targets, drags elements along with an animation,
// and shows the avatars with their speech bubbles.
class TutorialBlockAnimation : public TutorialBlockOf<TutorialBlockAnimation> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockAnimation";

    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

private:
    // Shows or hides with the given animation, then runs `done` and moves on; at once with the
    // step's opt_immediately or without an animation, else after a wait. An end arriving after a
    // clear of the overlay does nothing.
    void Play(const Tutorial::Step& step, AbstractAnimation* animation, bool show, const std::function<void()>& done);

    std::function<void()> callbackAnimation;
    std::function<void()> callbackFollow;
    // Moves on at every attach, so an animation's late end of a cancelled step does nothing.
    int32_t epoch = 0;
};

}  // namespace Quorvik::Engine
