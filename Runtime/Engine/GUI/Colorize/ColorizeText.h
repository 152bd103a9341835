/*
 * Keeps entries that answer two kinds of lookup, text and colour, from one record per state.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"

namespace Quorvik::Engine {

// Text colours by state, each with the kind of text element it recolours.
class ColorizeText : public ColorizeAbstract {
public:
    // Both interfaces inherit IColorizeState virtually, so there is one State() and the cast in
    // StatesOf is unambiguous. A lookup for IColorizeColor matches these entries too, whatever
    // their type.
    struct Data : IColorizeText, IColorizeColor {
        Data() = default;
        Data(std::string state, GUIText::ElementType kind, Vantor::Color value)
            : colorizeState(std::move(state)), type(kind), color(value) {}
        std::string colorizeState;
        GUIText::ElementType type = GUIText::ElementType::Any;
        Vantor::Color color;
        const std::string& State() const override { return colorizeState; }
        GUIText::ElementType Text() const override { return type; }
        Vantor::Color Color() const override { return color; }
    };

    std::vector<Data> states;

    std::vector<const IColorizeState*> AllStates() const override { return StatesOf(states); }
};

}  // namespace Quorvik::Engine
