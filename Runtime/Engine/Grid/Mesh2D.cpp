/*
 * Builds quads and nine-slice meshes as plain vertex, normal, texture coordinate and index arrays.
 * Corner points are made in two dimensions first and lifted into the plane of an axis afterwards.
 * The helpers depend on a shared corner order: points, coordinates and triangle indices must come
 * from the same order, or the texture and the facing no longer match. The sliced variants differ
 * only in the corners, winding and texture range they hand to one common routine.
 */
#include "Runtime/Engine/Grid/Mesh2D.h"

#include <algorithm>

#include "Runtime/Engine/Grid/AxisExtension.h"

namespace Quorvik::Engine {

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// The footprint range of the box on one plane coordinate.
struct Footprint {
    Vantor::Vector2 lo;
    Vantor::Vector2 hi;
};

// Picks the two box coordinates that lie in the plane: x and z for Y, z and y for X, x and y for
// Z. FootprintSize must use the same pairing, because BoundsMesh combines points from here with
// texture coordinates from there. An axis value outside the three leaves a footprint of zero size
// at the origin.
Footprint FootprintOf(const Vantor::Bounds& bounds, Axis axis) {
    const Vantor::Vector3 c = bounds.center;
    const Vantor::Vector3 e = bounds.extents;
    float uc = 0.0f, ue = 0.0f, vc = 0.0f, ve = 0.0f;
    switch (axis) {
        case Axis::Y: uc = c.x; ue = e.x; vc = c.z; ve = e.z; break;
        case Axis::X: uc = c.z; ue = e.z; vc = c.y; ve = e.y; break;
        case Axis::Z: uc = c.x; ue = e.x; vc = c.y; ve = e.y; break;
    }
    const float u0 = uc - ue, u1 = uc + ue, v0 = vc - ve, v1 = vc + ve;
    // Sorting keeps lo below hi even when an extent is negative, so the corner order and the
    // winding hold.
    return {{std::min(u0, u1), std::min(v0, v1)}, {std::max(u0, u1), std::max(v0, v1)}};
}

// Extents are half sizes, hence the doubling: an extent of 1.5 gives a width of 3 and so three
// texture repeats in BoundsMesh.
Vantor::Vector2 FootprintSize(const Vantor::Bounds& bounds, Axis axis) {
    const Vantor::Vector3 e = bounds.extents;
    switch (axis) {
        case Axis::Y: return {2.0f * e.x, 2.0f * e.z};
        case Axis::X: return {2.0f * e.z, 2.0f * e.y};
        case Axis::Z: return {2.0f * e.x, 2.0f * e.y};
    }
    return {0.0f, 0.0f};
}

}  // namespace

std::vector<Vantor::Vector2> Mesh2D::SegmentPoints(Vantor::Vector2 min, Vantor::Vector2 max) {
    return {{min.x, min.y}, {max.x, min.y}, {min.x, max.y}, {max.x, max.y}};
}

std::vector<Vantor::Vector2> Mesh2D::SegmentPoints() { return SegmentPoints({-0.5f, -0.5f}, {0.5f, 0.5f}); }

// Reads at most the first four points; a shorter list gives fewer vertices, and the indices of
// SegmentTriangles would then point past the end.
std::vector<Vantor::Vector3> Mesh2D::SegmentVertices(Axis axis, const std::vector<Vantor::Vector2>& points) {
    std::vector<Vantor::Vector3> vertices;
    vertices.reserve(4);
    for (std::size_t i = 0; i < 4 && i < points.size(); ++i) {
        vertices.push_back(AxisExtension::ExtVectorFromProject(axis, points[i]));
    }
    return vertices;
}

// Both lists split the quad along the diagonal between corners 1 and 2. The winding is as seen
// with the first plane coordinate to the right and the second upward, and it holds for segment
// order only: 0, 1, 2 runs bottom-left, bottom-right, top-left, which is counter-clockwise.
std::vector<int32_t> Mesh2D::SegmentTriangles(bool ccw) {
    if (ccw) {
        return {0, 1, 2, 2, 1, 3};
    }
    return {0, 2, 1, 2, 3, 1};
}

std::vector<Vantor::Vector3> Mesh2D::SegmentNormals(Axis axis) { return SegmentNormals(AxisExtension::ExtLookUpward(axis)); }

std::vector<Vantor::Vector3> Mesh2D::SegmentNormals(Vantor::Vector3 normal) { return {normal, normal, normal, normal}; }

std::vector<Vantor::Vector2> Mesh2D::SegmentUV() { return SegmentUV(Vantor::Vector2Int(1, 1)); }

std::vector<Vantor::Vector2> Mesh2D::SegmentUV(Vantor::Vector2Int scaleSize) {
    return SegmentUV(Vantor::Vector2(static_cast<float>(scaleSize.x), static_cast<float>(scaleSize.y)));
}

std::vector<Vantor::Vector2> Mesh2D::SegmentUV(Vantor::Vector2 scaleSize) { return SegmentUV(scaleSize, {1.0f, 1.0f}); }

std::vector<Vantor::Vector2> Mesh2D::SegmentUV(Vantor::Vector2 scaleSize, Vantor::Vector2 tileSize) {
    // Dividing by the reciprocal amounts to scale times tile: scale 3 and tile 2 give 3 / 0.5 = 6
    // repeats.
    const float a = scaleSize.x / (1.0f / tileSize.x);
    const float b = scaleSize.y / (1.0f / tileSize.y);
    return {{0.0f, 0.0f}, {a, 0.0f}, {0.0f, b}, {a, b}};
}

std::vector<Vantor::Vector2> Mesh2D::BoundsPoints(const Vantor::Bounds& bounds, Axis axis) {
    const Footprint footprint = FootprintOf(bounds, axis);
    return SegmentPoints(footprint.lo, footprint.hi);
}

std::vector<Vantor::Vector2> Mesh2D::BoundsUV(const Vantor::Bounds& bounds, Axis axis) {
    return SegmentUV(FootprintSize(bounds, axis));
}

MeshValue Mesh2D::BoundsMesh(const Vantor::Bounds& bounds, Axis axis) {
    MeshValue mesh;
    mesh.vertices = SegmentVertices(axis, BoundsPoints(bounds, axis));
    mesh.normals = SegmentNormals(axis);
    mesh.uv = BoundsUV(bounds, axis);
    mesh.triangles = SegmentTriangles(false);
    return mesh;
}

std::vector<Vantor::Vector2> Mesh2D::SpritePoints() { return {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}; }

std::vector<Vantor::Vector3> Mesh2D::SpriteNormals(Axis axis) { return SegmentNormals(axis); }

// Sprite order starts at the top, which mirrors the quad vertically and reverses the winding of
// the same indices. Negating the flag makes ccw mean the same for both orders.
std::vector<int32_t> Mesh2D::SpriteTriangles(bool ccw) { return SegmentTriangles(!ccw); }

std::vector<Vantor::Vector2> Mesh2D::SpriteUV() { return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}; }

MeshValue Mesh2D::SegmentSlice(const Plane2D& plane, Vantor::Vector4 textureBorder, Vantor::Vector2 textureSize,
                               Vantor::Vector2Int sliceSize) {
    const std::vector<Vantor::Vector2> uv = SegmentUV();
    return MeshSlice(plane, SegmentPoints(), SegmentNormals(plane.Axis()), SegmentTriangles(false), uv.front(), uv.back(),
                     textureBorder, textureSize, sliceSize);
}

MeshValue Mesh2D::SpriteSlice(const Plane2D& plane, const Sprite& sprite, Vantor::Vector2Int sliceSize) {
    // The true here gives sprite points the same clockwise winding that false gives segment points
    // in SegmentSlice.
    return MeshSlice(plane, SpritePoints(), SegmentNormals(plane.Axis()), SegmentTriangles(true), sprite.uv[0], sprite.uv[3],
                     sprite.border, sprite.size, sliceSize);
}

MeshValue Mesh2D::MeshSlice(const Plane2D& plane, const std::vector<Vantor::Vector2>& meshPoints,
                            const std::vector<Vantor::Vector3>& meshNormals, const std::vector<int32_t>& meshTriangles,
                            Vantor::Vector2 textureUV0, Vantor::Vector2 textureUV1, Vantor::Vector4 textureBorder,
                            Vantor::Vector2 textureSize, Vantor::Vector2Int sliceSize) {
    MeshValue mesh;
    if (meshPoints.size() < 4 || meshNormals.size() < 4) {
        return mesh;  // nothing to slice
    }
    // Points 0 and 3 are opposite corners and define the whole rectangle; points 1 and 2 count for
    // the size check but are not read.
    const Vantor::Vector2 p0 = meshPoints[0];
    const Vantor::Vector2 p3 = meshPoints[3];
    const float bx = textureBorder.x, by = textureBorder.y, bz = textureBorder.z, bw = textureBorder.w;
    const float tw = textureSize.x, th = textureSize.y;
    const float sx = sliceSize.x > 0 ? static_cast<float>(sliceSize.x) : tw;
    const float sy = sliceSize.y > 0 ? static_cast<float>(sliceSize.y) : th;

    // Cut positions are fractions of the slice size. With x from -0.5 to 0.5, side borders of 16
    // and a slice width of 128, the cuts fall at -0.375 and 0.375. If the borders are wider than
    // the slice, the max with 0 collapses the middle column: width 20 puts both cuts at 0.8 of the
    // span.
    const float xs[4] = {p0.x, p0.x + (p3.x - p0.x) * Clamp01(bx / sx),
                         p0.x + (p3.x - p0.x) * Clamp01((bx + std::max(sx - bx - bz, 0.0f)) / sx), p3.x};
    // Rows run from point 0, which is the top for sprite points, so the top border w is applied
    // before the bottom border y.
    const float ys[4] = {p0.y, p0.y + (p3.y - p0.y) * Clamp01(bw / sy),
                         p0.y + (p3.y - p0.y) * Clamp01((bw + std::max(sy - bw - by, 0.0f)) / sy), p3.y};
    const Vantor::Vector2 uv0 = textureUV0;
    const Vantor::Vector2 uv1 = textureUV1;
    // Texture cuts use the texture size, not the slice size. Borders of 16 on a 64 wide texture
    // cut the range 0 to 1 at 0.25 and 0.75 whatever the slice, so only the middle parts stretch.
    const float us[4] = {uv0.x, uv0.x + (uv1.x - uv0.x) * Clamp01(bx / tw), uv0.x + (uv1.x - uv0.x) * Clamp01((tw - bz) / tw),
                         uv1.x};
    const float vs[4] = {uv0.y, uv0.y + (uv1.y - uv0.y) * Clamp01(bw / th), uv0.y + (uv1.y - uv0.y) * Clamp01((th - by) / th),
                         uv1.y};

    const Vantor::Vector3 origin = plane.PhysicalPosition(Vantor::Vector2Int(0, 0));
    mesh.vertices.reserve(36);
    mesh.normals.reserve(36);
    mesh.uv.reserve(36);
    mesh.triangles.reserve(54);
    for (int32_t k = 0; k < 9; ++k) {
        const int32_t r = k / 3;
        const int32_t q = k % 3;
        // Each patch has its own four corners in the order of meshPoints, so the normals and
        // triangle indices of the single quad can be reused for it.
        const Vantor::Vector2 points[4] = {{xs[q], ys[r]}, {xs[q + 1], ys[r]}, {xs[q], ys[r + 1]}, {xs[q + 1], ys[r + 1]}};
        const Vantor::Vector2 coords[4] = {{us[q], vs[r]}, {us[q + 1], vs[r]}, {us[q], vs[r + 1]}, {us[q + 1], vs[r + 1]}};
        for (int32_t i = 0; i < 4; ++i) {
            const Vantor::Vector3 world = AxisExtension::ExtVectorFromProject(plane.Axis(), points[i]);
            mesh.vertices.emplace_back(world.x + origin.x, world.y + origin.y, world.z + origin.z);
            mesh.normals.push_back(meshNormals[static_cast<std::size_t>(i)]);
            mesh.uv.push_back(coords[i]);
        }
        for (int32_t index : meshTriangles) {
            // Patch k owns vertices 4k to 4k + 3; the centre patch, k = 4, uses 16 to 19.
            mesh.triangles.push_back(4 * k + index);
        }
    }
    return mesh;
}

}  // namespace Quorvik::Engine
