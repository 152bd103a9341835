#pragma once

#include <functional>

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The screen shown while a level is played.
class GUIScreenGame : public GUIAbstractScreen<GUIScreenGame> {
public:
    using WelcomeAction = std::function<void()>;
    using Step = std::function<void(WelcomeAction welcome)>;

    // The level arrival's welcome: the screen runs `step` with the action that ends it.
    virtual void Welcome(Step step) {
        if (step) step([] {});
    }
};
