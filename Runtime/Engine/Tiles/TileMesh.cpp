#include "Runtime/Engine/Tiles/TileMesh.h"

#include <cstdint>

namespace Quorvik::Engine {
namespace {

// A cell's computed mask, asked position by position: each neighbour is looked at once, and only
// when a piece names it. A piece is included exactly when it is included in the mask MaskTile
// gives with the piece's marker choice: the inner 3 x 3 is always examined; the outer ring, and
// the marker in both sets, only with the marker; a bit outside those is in neither set.
class CellMask {
public:
    CellMask(const Plane2D& plane, Vantor::Vector3 position, const TileUtils::Fill& fill)
        : plane(plane), at(plane.ProjectPosition(position)), fill(fill) {}

    bool Include(const TileMask& piece) {
        constexpr uint32_t inner = 0x3FEu, marker = 0x400u, outer = 0x7FFF800u;
        const auto filled = static_cast<uint32_t>(piece.fillType), cleared = static_cast<uint32_t>(piece.clearType);
        const bool extra = piece.Extra();
        const uint32_t examined = extra ? inner | outer : inner;
        if (((filled | cleared) & ~(extra ? examined | marker : examined)) != 0) return false;
        for (uint32_t bits = filled & examined; bits != 0; bits &= bits - 1)
            if (!Filled(bits & (~bits + 1))) return false;
        for (uint32_t bits = cleared & examined; bits != 0; bits &= bits - 1)
            if (Filled(bits & (~bits + 1))) return false;
        return true;
    }

private:
    bool Filled(uint32_t bit) {
        if ((known & bit) == 0) {
            known |= bit;
            const TileMask one = TileUtils::CheckTile(plane, static_cast<TileType>(bit), at, fill);
            if (one.fillType != TileType::None) full |= bit;
        }
        return (full & bit) != 0;
    }

    const Plane2D& plane;
    const Vantor::Vector2 at;
    const TileUtils::Fill& fill;
    uint32_t known = 0, full = 0;
};

}  // namespace

void TileMesh::Mesh(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>& materials,
                    const Grid2D<>& grid, const TileUtils::Fill& fill, const Tile& tile) {
    tempPackage.Clear();
    if (mesh == nullptr) return;
    const Plane2D& plane = grid.Plane();
    size_t used = 0;
    tempPieces.clear();
    for (int32_t index = grid.Count() - 1; index >= 0; --index) {
        const Vantor::Vector3 position = grid.PhysicalPosition(index);
        const TileData* data = tile ? tile(grid.LogicalPosition(position)) : nullptr;
        if (data == nullptr) continue;
        CellMask mask(plane, position, fill);
        for (const auto& piece : data->tiles) {
            if (!mask.Include(piece.mask)) continue;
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
            // Straight into the package: no list of combines to copy over afterwards.
            tempPackage.Extend(BatchCombine(part, material, Vantor::Matrix4x4::Translate(position + shift)));
        }
    }
    tempPackage.Batch(mesh, &materials, BatchPackage::CompareType::CompareMaterialSharedID);
    // The pieces live only for the merge.
    for (size_t n = 0; n < used; ++n) tempMeshes[n]->Clear();
    tempPieces.clear();
    tempPackage.Clear();
}

}  // namespace Quorvik::Engine
