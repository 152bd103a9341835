/*
 * Keeps sprites in a list that TryState searches through AllStates by casting to IColorizeSprite.
 * Entries share ownership of their sprite, and an entry read without a sprite name holds null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"

namespace Quorvik::Engine {

// Sprites by state.
class ColorizeSprite : public ColorizeAbstract {
public:
    struct Data : IColorizeSprite {
        Data() = default;
        Data(std::string state, std::shared_ptr<Vantor::Sprite> value)
            : colorizeState(std::move(state)), sprite(std::move(value)) {}
        std::string colorizeState;
        std::shared_ptr<Vantor::Sprite> sprite;
        const std::string& State() const override { return colorizeState; }
        std::shared_ptr<Vantor::Sprite> Sprite() const override { return sprite; }
    };

    std::vector<Data> states;

    // The result borrows from states, so use it before that list is changed or destroyed.
    std::vector<const IColorizeState*> AllStates() const override { return StatesOf(states); }
};

}  // namespace Quorvik::Engine
