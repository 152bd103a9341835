#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Runtime/Engine/Grid/Mesh2D.h"
#include "Runtime/Engine/Tiles/TileMask.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector4.h"
#include "Vantor/Render/Material.h"

namespace Quorvik::Engine {

// The pieces of one tile tag: each piece is placed on every cell whose neighbourhood
// satisfies its mask, cut from its sprite or as a nine-slice of the material's texture.
class TileData {
public:
    class TileElement {
    public:
        TileMask mask = TileMask::None;
        Vantor::Vector2 offset{0, 0};
        std::shared_ptr<Vantor::Material> overwrite;
        std::optional<Mesh2D::Sprite> sprite;
        Vantor::Vector4 border{0, 0, 0, 0};
        Vantor::Vector2 size{100, 100};

        const TileMask& Mask() const { return mask; }
        Vantor::Vector2 Offset() const { return offset; }
        const std::shared_ptr<Vantor::Material>& Overwrite() const { return overwrite; }
        const std::optional<Mesh2D::Sprite>& Sprite() const { return sprite; }
        Vantor::Vector4 Border() const { return border; }
        Vantor::Vector2 Size() const { return size; }
    };

    std::shared_ptr<Vantor::Material> material;
    Vantor::Vector2Int size{100, 100};
    std::vector<TileElement> tiles;

    const std::shared_ptr<Vantor::Material>& Material() const { return material; }
    Vantor::Vector2Int Size() const { return size; }
    const std::vector<TileElement>& Tiles() const { return tiles; }
};

}  // namespace Quorvik::Engine
