#pragma once

#include <memory>

#include "Runtime/Engine/GUI/Colorize/GUIColorizeBehaviour.h"
#include "Runtime/Engine/GUI/GUIImage.h"

namespace Quorvik::Engine {

// Restyles an image's material, colour and sprite by state, each aspect on its own; an aspect
// listed without the state returns to the look the image was authored with.
class GUIColorizeImage : public GUIColorizeBehaviour {
public:
    GUIColorizeImage() = default;
    GUIColorizeImage(const GUIColorizeImage& other)
        : GUIColorizeBehaviour(other),
          image(other.image),
          imageMaterial(other.imageMaterial),
          imageColor(other.imageColor),
          imageSprite(other.imageSprite) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIColorizeImage>(*this); }

    Vantor::Ref<GUIImage> image;
    std::shared_ptr<Vantor::Material> imageMaterial;
    Vantor::Color imageColor = Vantor::Color::white;
    std::shared_ptr<Vantor::Sprite> imageSprite;

    // Takes the image of this object and its look when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void ApplyState(const std::string& state) override;
};

}  // namespace Quorvik::Engine
