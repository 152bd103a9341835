#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// Holds a step until time has passed, an element, touch field, the skip button, the shade or
// the screen was tapped, or the game is idle on a screen.
class TutorialBlockWait : public TutorialBlockOf<TutorialBlockWait> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockWait";

    ~TutorialBlockWait() override;
    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

private:
    void Attach(bool attach);
    // Drops the listeners on the element a step waits on.
    void Unlisten();
    // The button of the step's element, else null.
    GUIButton* FindButton(const Tutorial::Step& step) const;

    std::function<void(float)> callbackWait;
    std::function<void()> callbackElement;
    std::function<void()> callbackSkip;
    std::function<void()> callbackBackground;
    std::function<void()> callbackGlobalDown;
    std::function<void()> callbackGlobalUp;
    // Moves on at every attach, so an animation's late end of a cancelled wait does nothing.
    int32_t epoch = 0;
    std::vector<std::function<void()>> unlisten;
    std::vector<std::function<void()>> detach;
};

}  // namespace Quorvik::Engine
