#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Runtime/Engine/Grid/Axis.h"
#include "Runtime/Engine/Grid/MeshValue.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/Vector4.h"

namespace Quorvik::Engine {

// Flat quad meshes in the plane of an axis: the unit quad and its parts, a box footprint and
// nine-slice meshes. Segment order of corners: bottom-left, bottom-right, top-left, top-right;
// sprite order: top-left, top-right, bottom-left, bottom-right. Inputs are not validated.
class Mesh2D {
public:
    // What a nine-slice needs of a sprite: its texture coordinates with the top-left first and
    // the bottom-right fourth, its border (left, bottom, right, top) and its rectangle size, in pixels.
    struct Sprite {
        std::array<Vantor::Vector2, 4> uv;
        Vantor::Vector4 border;
        Vantor::Vector2 size;
    };

    static std::vector<Vantor::Vector2> SegmentPoints(Vantor::Vector2 min, Vantor::Vector2 max);
    static std::vector<Vantor::Vector2> SegmentPoints();
    static std::vector<Vantor::Vector3> SegmentVertices(Axis axis, const std::vector<Vantor::Vector2>& points);
    static std::vector<int32_t> SegmentTriangles(bool ccw);
    static std::vector<Vantor::Vector3> SegmentNormals(Axis axis);
    static std::vector<Vantor::Vector3> SegmentNormals(Vantor::Vector3 normal);
    static std::vector<Vantor::Vector2> SegmentUV();
    static std::vector<Vantor::Vector2> SegmentUV(Vantor::Vector2Int scaleSize);
    static std::vector<Vantor::Vector2> SegmentUV(Vantor::Vector2 scaleSize);
    static std::vector<Vantor::Vector2> SegmentUV(Vantor::Vector2 scaleSize, Vantor::Vector2 tileSize);

    static std::vector<Vantor::Vector2> BoundsPoints(const Vantor::Bounds& bounds, Axis axis);
    static std::vector<Vantor::Vector2> BoundsUV(const Vantor::Bounds& bounds, Axis axis);
    // A quad at depth 0 covering the box's footprint, one texture repeat per world unit.
    static MeshValue BoundsMesh(const Vantor::Bounds& bounds, Axis axis);

    static std::vector<Vantor::Vector2> SpritePoints();
    static std::vector<Vantor::Vector3> SpriteNormals(Axis axis);
    static std::vector<int32_t> SpriteTriangles(bool ccw);
    static std::vector<Vantor::Vector2> SpriteUV();

    // Nine-slice meshes of the unit cell at logical (0, 0) of the plane; the borders keep their
    // pixel size relative to the slice size (the texture size when a slice component is not positive).
    static MeshValue SegmentSlice(const Plane2D& plane, Vantor::Vector4 textureBorder, Vantor::Vector2 textureSize,
                                  Vantor::Vector2Int sliceSize);
    static MeshValue SpriteSlice(const Plane2D& plane, const Sprite& sprite, Vantor::Vector2Int sliceSize);
    static MeshValue MeshSlice(const Plane2D& plane, const std::vector<Vantor::Vector2>& meshPoints,
                               const std::vector<Vantor::Vector3>& meshNormals, const std::vector<int32_t>& meshTriangles,
                               Vantor::Vector2 textureUV0, Vantor::Vector2 textureUV1, Vantor::Vector4 textureBorder,
                               Vantor::Vector2 textureSize, Vantor::Vector2Int sliceSize);
};

}  // namespace Quorvik::Engine
