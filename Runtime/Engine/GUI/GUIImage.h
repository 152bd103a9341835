#pragma once

#include <memory>

#include "Runtime/Engine/Effects/IEffectColorTarget.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/Image.h"

namespace Quorvik::Engine {

// An interface image element over the graphic on its object. Every operation does nothing,
// or answers zero or empty, without one.
class GUIImage : public GUIBehaviour, public IEffectColorImage {
public:
    GUIImage() = default;
    GUIImage(const GUIImage& other) : GUIBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIImage>(*this); }

    // The graphic on this object (an image or any other graphic).
    Vantor::Graphic* Graphic();
    Vantor::Image* Image() { return dynamic_cast<Vantor::Image*>(Graphic()); }

    // The colour in eight bits per channel: clamped to 0..1, times 255, nearest with ties to even.
    Vantor::Color Color();
    void Color(Vantor::Color color) override;
    float Alpha();
    void Alpha(float alpha);
    std::shared_ptr<Vantor::Material> Material();
    void Material(std::shared_ptr<Vantor::Material> material);
    std::shared_ptr<Vantor::Sprite> Sprite();
    void Sprite(std::shared_ptr<Vantor::Sprite> sprite);

    void OnEditorBeforeSerialize() override;

private:
    Vantor::Ref<Vantor::Graphic> graphic;
};

// The alpha of an image's colour, safe on a missing image.
class ImageExtension {
public:
    static float ExtGetAlpha(const Vantor::Graphic* image);
    // Replaces only the alpha.
    static void ExtSetAlpha(Vantor::Graphic* image, float alpha);
};

}  // namespace Quorvik::Engine
