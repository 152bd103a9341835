/*
 * Reads and writes the colour, material and sprite of the graphic on the same object. Each
 * accessor fetches the graphic anew through Graphic() and falls back to zero or null without one.
 * Whole colours are rounded to byte steps both when read and when written, while Alpha goes
 * through ImageExtension and is neither clamped nor rounded.
 */
#include "Runtime/Engine/GUI/GUIImage.h"

#include <cmath>

#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

namespace {
// For 0.5 the product 127.5 is a tie and goes to the even 128, so the result is 128/255, about
// 0.502; -0.2 is clamped to 0.
float Byte(float channel) { return std::nearbyint(Vantor::Mathf::Clamp01(channel) * 255.0f) / 255.0f; }
Vantor::Color Bytes(Vantor::Color c) { return Vantor::Color(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }
}  // namespace

void GUIImage::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // A graphic that is already set is kept.
    if (graphic.get() == nullptr) graphic = GetComponent<Vantor::Graphic>();
}

Vantor::Graphic* GUIImage::Graphic() { return OwnComponent(graphic); }

Vantor::Color GUIImage::Color() {
    Vantor::Graphic* target = Graphic();
    return target != nullptr ? Bytes(target->color()) : Vantor::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void GUIImage::Color(Vantor::Color color) {
    if (Vantor::Graphic* target = Graphic()) target->SetColor(Bytes(color));
}

float GUIImage::Alpha() { return ImageExtension::ExtGetAlpha(Graphic()); }

void GUIImage::Alpha(float alpha) { ImageExtension::ExtSetAlpha(Graphic(), alpha); }

std::shared_ptr<Vantor::Material> GUIImage::Material() {
    Vantor::Graphic* target = Graphic();
    return target != nullptr ? target->material() : nullptr;
}

void GUIImage::Material(std::shared_ptr<Vantor::Material> material) {
    if (Vantor::Graphic* target = Graphic()) target->SetMaterial(std::move(material));
}

std::shared_ptr<Vantor::Sprite> GUIImage::Sprite() {
    // Null as well when the graphic is not an image.
    Vantor::Image* target = Image();
    return target != nullptr ? target->sprite() : nullptr;
}

void GUIImage::Sprite(std::shared_ptr<Vantor::Sprite> sprite) {
    if (Vantor::Image* target = Image()) target->SetSprite(std::move(sprite));
}

float ImageExtension::ExtGetAlpha(const Vantor::Graphic* image) {
    return Vantor::Object::IsAlive(image) ? image->color().a : 0.0f;
}

void ImageExtension::ExtSetAlpha(Vantor::Graphic* image, float alpha) {
    if (!Vantor::Object::IsAlive(image)) return;
    Vantor::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace Quorvik::Engine
