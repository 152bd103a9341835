#pragma once

#include <memory>
#include <string>

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Texture.h"

namespace Vantor {

// A drawable image region: its name and its size in pixels; a sprite cut from a texture also
// keeps the texture, its rectangle, pivot (fractions of the rectangle) and pixels per unit.
struct Sprite {
    Sprite() = default;
    Sprite(std::string spriteName, Vector2 spriteSize) : name(std::move(spriteName)), size(spriteSize) {}

    std::string name;
    Vector2 size;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit = 100.0f;

    static Sprite Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
        Sprite sprite;
        sprite.name = texture ? texture->name() : std::string();
        sprite.size = {rect.width, rect.height};
        sprite.texture = std::move(texture);
        sprite.rect = rect;
        sprite.pivot = pivot;
        sprite.pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

}  // namespace Vantor
