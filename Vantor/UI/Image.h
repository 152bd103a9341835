#pragma once

#include <memory>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Render/Sprite.h"
#include "Vantor/UI/Graphic.h"

namespace Vantor {

// An interface image: a graphic drawing a sprite, optionally filled only in part (0..1).
class Image : public Cloneable<Image, Graphic> {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite_ = std::move(value); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { fillAmount_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace Vantor
