/*
 * Keeps colours in a list that TryState searches through AllStates, casting each base pointer back
 * to IColorizeColor; of two entries with the same state, the first is used.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"

namespace Quorvik::Engine {

// Colours by state.
class ColorizeColor : public ColorizeAbstract {
public:
    struct Data : IColorizeColor {
        Data() = default;
        Data(std::string state, Vantor::Color value) : colorizeState(std::move(state)), color(value) {}
        std::string colorizeState;
        Vantor::Color color;
        const std::string& State() const override { return colorizeState; }
        Vantor::Color Color() const override { return color; }
    };

    std::vector<Data> states;

    // The pointers lead into states, so they hold only until that list changes.
    std::vector<const IColorizeState*> AllStates() const override { return StatesOf(states); }
};

}  // namespace Quorvik::Engine
