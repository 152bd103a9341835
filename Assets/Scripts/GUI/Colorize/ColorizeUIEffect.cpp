/*
 * Registers the parser that turns a JSON state entry into preset data: a missing or null preset
 * succeeds with the pointer left empty, a string becomes a preset of that name, and another type
 * fails with an error text.
 */
#include "Assets/Scripts/GUI/Colorize/ColorizeUIEffect.h"

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/Colorize/ColorizeAssets.h"

namespace GUI::Colorize {

bool ColorizeUIEffect::Register() {
    using Json = Quorvik::Engine::ColorizeAssets::Json;
    return Quorvik::Engine::ColorizeAssets::RegisterPreset<ColorizeUIEffect>(TypeName, [](const Json& entry, Data& data, std::string& error) {
        // A state without a preset clears the effect.
        const auto it = entry.find("preset");
        if (it == entry.end() || it->is_null()) return true;
        if (!it->is_string()) {
            error = "preset is not a name";
            return false;
        }
        data.preset = std::make_shared<const Vantor::UIEffectPreset>(Vantor::UIEffectPreset{it->get<std::string>()});
        return true;
    });
}

}  // namespace GUI::Colorize
