/*
 * Captures an image's authored look at edit time and restyles the image by state at run time,
 * falling back to that captured look.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeImage.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

void GUIColorizeImage::OnEditorBeforeSerialize() {
    GUIColorizeBehaviour::OnEditorBeforeSerialize();
    // With an image already set, the stored look is left alone, so a later serialise cannot
    // replace it with a restyled one.
    if (image.get() != nullptr) return;
    image = GetComponent<GUIImage>();
    if (GUIImage* found = image.get()) {
        imageMaterial = found->Material();
        imageColor = found->Color();
        imageSprite = found->Sprite();
    }
}

void GUIColorizeImage::ApplyState(const std::string& state) {
    GUIImage* target = image.get();
    if (target == nullptr) {
        if (auto* log = Dev::Log()) log->Warning(this, Dev::TypeName(typeid(GUIImage)) + " require component has not found");
        return;
    }
    const ColorizeAbstract::IColorizeMaterial* material = nullptr;
    // A false result leaves the aspect untouched: with presets that list only colours, the image
    // keeps its present material and sprite.
    if (TrySettingsState(state, material)) target->Material(material != nullptr ? material->Material() : imageMaterial);
    const ColorizeAbstract::IColorizeColor* color = nullptr;
    if (TrySettingsState(state, color)) target->Color(color != nullptr ? color->Color() : imageColor);
    const ColorizeAbstract::IColorizeSprite* sprite = nullptr;
    if (TrySettingsState(state, sprite)) target->Sprite(sprite != nullptr ? sprite->Sprite() : imageSprite);
}

}  // namespace Quorvik::Engine
