#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Engine/Batch/BatchPackage.h"
#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Tiles/TileData.h"
#include "Runtime/Engine/Tiles/TileUtils.h"

namespace Quorvik::Engine {

// Builds one mesh over a grid: every piece whose mask a cell satisfies, merged with one
// sub-mesh per material in the order the materials first occur (cells from the last index).
class TileMesh {
public:
    using Tile = std::function<const TileData*(Vantor::Vector2Int)>;

    void Mesh(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>& materials, const Grid2D<>& grid,
              const TileUtils::Fill& fill, const Tile& tile);

private:
    BatchPackage tempPackage;
    // The piece meshes of the last build; kept so their storage is reused.
    std::vector<std::unique_ptr<Vantor::Mesh>> tempMeshes;
    std::vector<std::pair<const TileData::TileElement*, Vantor::Mesh*>> tempPieces;
};

}  // namespace Quorvik::Engine
