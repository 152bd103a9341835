#pragma once

#include <memory>
#include <utility>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/Render/Sprite.h"

namespace Vantor {

// Draws a sprite as a rectangle of `size` world units centred on its object, in the object's
// local x-y plane.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite_ = std::move(value); }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) { size_ = value; }

    // The world box round the four corners of the drawn rectangle.
    Bounds bounds() const {
        const Transform* at = transform();
        const Vector2 half = size_ * 0.5f;
        Bounds box;
        bool first = true;
        for (float x : {-half.x, half.x})
            for (float y : {-half.y, half.y}) {
                const Vector3 corner = at != nullptr ? at->TransformPoint(Vector3(x, y, 0.0f)) : Vector3(x, y, 0.0f);
                if (first) box = Bounds(corner, Vector3());
                else box.Encapsulate(corner);
                first = false;
            }
        return box;
    }

private:
    std::shared_ptr<Sprite> sprite_;
    Vector2 size_;
};

}  // namespace Vantor
