#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"
#include "Vantor/UI/UIEffect.h"

namespace GUI::Colorize {

// UI effect presets by state.
class ColorizeUIEffect : public Quorvik::Engine::ColorizeAbstract {
public:
    struct Data : IColorizeState {
        Data() = default;
        Data(std::string state, std::shared_ptr<const Vantor::UIEffectPreset> value)
            : colorizeState(std::move(state)), preset(std::move(value)) {}
        std::string colorizeState;
        std::shared_ptr<const Vantor::UIEffectPreset> preset;
        const std::string& State() const override { return colorizeState; }
    };

    std::vector<Data> states;

    std::vector<const IColorizeState*> AllStates() const override { return StatesOf(states); }

    static constexpr const char* TypeName = "GUI.Colorize.ColorizeUIEffect";
    // Registers the asset type when it is not yet: `states` of {"colorizeState", "preset": name}.
    static bool Register();
};

}  // namespace GUI::Colorize
