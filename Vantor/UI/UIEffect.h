#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// A saved look of the UI effect component (shadow, glow, tone); authored data, kept by name.
struct UIEffectPreset {
    std::string name;
};

// The UI effect component: a preset loaded into it, or none once cleared.
class UIEffect : public Cloneable<UIEffect, Behaviour> {
public:
    void LoadPreset(std::shared_ptr<const UIEffectPreset> preset) { loaded = std::move(preset); }
    void Clear() { loaded = nullptr; }
    const UIEffectPreset* Preset() const { return loaded.get(); }

private:
    std::shared_ptr<const UIEffectPreset> loaded;
};

}  // namespace Vantor
