/*
 * Applies a state by finding or adding the effect on its own object, then loading the preset or
 * clearing.
 */
#include "Assets/Scripts/GUI/Colorize/GUIColorizeUIEffect.h"

#include "Assets/Scripts/GUI/Colorize/ColorizeUIEffect.h"

namespace GUI::Colorize {

void GUIColorizeUIEffect::ApplyState(const std::string& state) {
    // A clone copies this Ref and may still point at the original's effect, hence the owner check.
    if (effect.get() == nullptr || effect->sceneObject() != sceneObject()) {
        effect = GetComponent<Vantor::UIEffect>();
        if (effect.get() == nullptr) effect = sceneObject()->AddComponent<Vantor::UIEffect>();
    }
    const ColorizeUIEffect::Data* entry = nullptr;
    TrySettingsState(state, entry);
    if (entry != nullptr && entry->preset) effect->LoadPreset(entry->preset);
    else effect->Clear();
}

}  // namespace GUI::Colorize
