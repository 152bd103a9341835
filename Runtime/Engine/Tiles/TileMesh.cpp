#include "Runtime/Engine/Tiles/TileMesh.h"

#include <algorithm>
#include <optional>

namespace Quorvik::Engine {
namespace {

// The 3 x 3 neighbourhood of a 5 x 5 mask, without the marker: the mask computed without the outer ring.
TileMask Inner(const TileMask& outer) {
    constexpr int32_t inner = 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 512;
    return {static_cast<TileType>(static_cast<int32_t>(outer.fillType) & inner),
            static_cast<TileType>(static_cast<int32_t>(outer.clearType) & inner)};
}

}  // namespace

void TileMesh::Mesh(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>& materials,
                    const Grid2D<>& grid, const TileUtils::Fill& fill, const Tile& tile) {
    tempCombines.clear();
    tempPackage.Clear();
    if (mesh == nullptr) return;
    const Plane2D& plane = grid.Plane();
    size_t used = 0;
    tempPieces.clear();
    for (int32_t index = grid.Count() - 1; index >= 0; --index) {
        const Vantor::Vector3 position = grid.PhysicalPosition(index);
        const TileData* data = tile ? tile(grid.LogicalPosition(position)) : nullptr;
        if (data == nullptr) continue;
        // The two masks a cell can have, each computed on first need; the inner one is part of
        // the outer, so a cell that needs both asks its neighbours once.
        std::optional<TileMask> masks[2];
        const bool anyExtra = std::any_of(data->tiles.begin(), data->tiles.end(),
                                          [](const TileData::TileElement& piece) { return piece.mask.Extra(); });
        for (const auto& piece : data->tiles) {
            const bool extra = piece.mask.Extra();
            if (!masks[extra] && !anyExtra) masks[false] = TileUtils::MaskTile(false, plane, position, fill);
            if (!masks[extra]) {
                if (!masks[true]) masks[true] = TileUtils::MaskTile(true, plane, position, fill);
                if (!extra) masks[false] = Inner(*masks[true]);
            }
            if (!masks[extra]->Include(piece.mask)) continue;
            const auto& material = piece.overwrite ? piece.overwrite : data->material;
            // Every placement of one piece is the same quad, moved by its matrix.
            Vantor::Mesh* part = nullptr;
            for (const auto& [element, mesh] : tempPieces) {
                if (element == &piece) part = mesh;
            }
            if (part == nullptr) {
                const MeshValue value = piece.sprite ? Mesh2D::SpriteSlice(plane, *piece.sprite, data->size)
                                                     : Mesh2D::SegmentSlice(plane, piece.border, piece.size, data->size);
                if (used == tempMeshes.size()) tempMeshes.push_back(std::make_unique<Vantor::Mesh>());
                part = tempMeshes[used++].get();
                part->Clear();
                part->SetVertices(value.vertices);
                part->SetNormals(value.normals);
                part->SetUv(value.uv);
                part->SetTriangles(value.triangles);
                tempPieces.emplace_back(&piece, part);
            }
            const Vantor::Vector3 shift = plane.ProjectPosition(piece.offset);
            tempCombines.emplace_back(part, material, Vantor::Matrix4x4::Translate(position + shift));
        }
    }
    tempPackage.Extend(tempCombines);
    tempPackage.Batch(mesh, &materials, BatchPackage::CompareType::CompareMaterialSharedID);
    // The pieces live only for the merge.
    for (size_t n = 0; n < used; ++n) tempMeshes[n]->Clear();
    tempCombines.clear();
    tempPieces.clear();
    tempPackage.Clear();
}

}  // namespace Quorvik::Engine
