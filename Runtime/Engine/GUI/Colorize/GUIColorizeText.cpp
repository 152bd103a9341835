/*
 * Looks up a state's colour and element kind in the settings and writes both to the text as a
 * vertex colour. The fallback colour is the font colour read at serialization, so it does not
 * follow later font changes by itself.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeText.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

void GUIColorizeText::OnEditorBeforeSerialize() {
    GUIColorizeBehaviour::OnEditorBeforeSerialize();
    if (text.get() == nullptr) text = GetComponent<GUIText>();
    GUIText* found = text.get();
    textColor = found != nullptr ? found->FontColor() : Vantor::Color::black;
}

void GUIColorizeText::ApplyState(const std::string& state) {
    GUIText* target = text.get();
    if (target == nullptr) {
        if (auto* log = Dev::Log()) log->Warning(this, Dev::TypeName(typeid(GUIText)) + " required component has not found");
        return;
    }
    const ColorizeAbstract::IColorizeColor* color = nullptr;
    // A failed lookup leaves the text as it is; a successful one with a null preset falls back to
    // `textColor` below.
    if (!TrySettingsState(state, color)) return;
    const ColorizeAbstract::IColorizeText* kind = nullptr;
    const GUIText::ElementType type =
        TrySettingsState(state, kind) && kind != nullptr ? kind->Text() : GUIText::ElementType::Character;
    target->VertexColor(color != nullptr ? color->Color() : textColor, type);
}

}  // namespace Quorvik::Engine
