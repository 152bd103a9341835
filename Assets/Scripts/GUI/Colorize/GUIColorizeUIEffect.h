#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/Colorize/GUIColorizeBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/UIEffect.h"

namespace GUI::Colorize {

// Switches the UI effect of its object to the preset of each state; a state without a preset
// clears the effect rather than leaving the previous look.
class GUIColorizeUIEffect : public Quorvik::Engine::GUIColorizeBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIColorizeUIEffect>(*this); }

    Vantor::UIEffect* Effect() const { return effect.get(); }

protected:
    void ApplyState(const std::string& state) override;

private:
    Vantor::Ref<Vantor::UIEffect> effect;
};

}  // namespace GUI::Colorize
