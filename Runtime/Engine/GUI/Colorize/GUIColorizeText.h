#pragma once

#include <memory>

#include "Runtime/Engine/GUI/Colorize/GUIColorizeBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"

namespace Quorvik::Engine {

// Recolours a text's vertices of one element kind by state (characters unless a text preset
// names the kind); the colour lasts across regenerations of the text.
class GUIColorizeText : public GUIColorizeBehaviour {
public:
    GUIColorizeText() = default;
    GUIColorizeText(const GUIColorizeText& other)
        : GUIColorizeBehaviour(other), text(other.text), textColor(other.textColor) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIColorizeText>(*this); }

    Vantor::Ref<GUIText> text;
    Vantor::Color textColor = Vantor::Color::black;

    Vantor::Color DefaultColor() const { return textColor; }

    // Takes the text of this object when none is set, and its font colour.
    void OnEditorBeforeSerialize() override;

protected:
    void ApplyState(const std::string& state) override;
};

}  // namespace Quorvik::Engine
