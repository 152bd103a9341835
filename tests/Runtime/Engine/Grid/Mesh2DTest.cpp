/*
 * Checks the meshes built for the grid: quads cut into nine slices, the same for sprites, flat
 * footprints of bounds, and the quad parts they share. A nine-slice is nine separate quads in rows
 * of three, which makes 36 vertices and 54 indices, with four vertices for each slice in turn.
 * LinesOf reduces such a mesh to its four cut lines each way, which the tests compare with border
 * fractions. Positions divide the border by the slice size, texture coordinates by the texture
 * size.
 */
#include "Runtime/Engine/Grid/Mesh2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorvik::Engine;
using Vantor::Vector2;
using Vantor::Vector2Int;
using Vantor::Vector3;
using Vantor::Vector4;

namespace {

// The plane lines of a nine-slice: slice 0 spans (X0, Y0)-(X1, Y1), slice 8 (X2, Y2)-(X3, Y3).
struct Lines {
    // Entries 0 and 3 are the outer edges, 1 and 2 the cuts between slices; u and v are the
    // texture coordinates on those same lines.
    float x[4], y[4], u[4], v[4];
};

// On CellY a plane point (p, q) lies at world (p + 0.5, 0, q - 0.5).
Lines LinesOf(const MeshValue& mesh) {
    Lines lines{};
    // Slice q of the first row starts at vertex 4q, and its first corner lies on line q.
    for (int q = 0; q < 3; ++q) {
        const Vector3 lo = mesh.vertices[static_cast<std::size_t>(4 * q)];
        lines.x[q] = lo.x - 0.5f;
        lines.u[q] = mesh.uv[static_cast<std::size_t>(4 * q)].x;
    }
    // A row is three slices of four vertices, so the rows start at vertices 0, 12 and 24.
    for (int r = 0; r < 3; ++r) {
        const Vector3 lo = mesh.vertices[static_cast<std::size_t>(12 * r)];
        lines.y[r] = lo.z + 0.5f;
        lines.v[r] = mesh.uv[static_cast<std::size_t>(12 * r)].y;
    }
    // No slice starts on the last line, so it is read from the far corner of slice 8.
    const Vector3 hi = mesh.vertices[35];
    lines.x[3] = hi.x - 0.5f;
    lines.y[3] = hi.z + 0.5f;
    lines.u[3] = mesh.uv[35].x;
    lines.v[3] = mesh.uv[35].y;
    return lines;
}

}  // namespace

TEST(Mesh2DTest, NineSliceLines) {
    struct Case {
        const char* name;
        Vector4 border;
        Vector2 texture;
        Vector2Int slice;
        float x1, x2, u1, u2;  // relative to the unit quad from -0.5
    };
    // 16 pixels are 16 / 128 = 0.125 of the slice but 16 / 64 = 0.25 of the texture. A slice size
    // of 0 takes the texture size for both. With 40 on each side of 64 the borders overlap: the
    // second cut would fall at 24 / 64, before the first, so its position is held at 40 / 64 while
    // its texture coordinate stays at 24 / 64.
    const Case cases[] = {
        {"no border", {0, 0, 0, 0}, {64, 64}, {128, 128}, 0, 1, 0, 1},
        {"16 of 128 pixels", {16, 16, 16, 16}, {64, 64}, {128, 128}, 0.125f, 0.875f, 0.25f, 0.75f},
        {"slice from texture", {16, 16, 16, 16}, {64, 64}, {0, 0}, 0.25f, 0.75f, 0.25f, 0.75f},
        {"collapsed middle", {40, 0, 40, 0}, {64, 64}, {0, 0}, 40.0f / 64, 40.0f / 64, 40.0f / 64, 24.0f / 64},
    };
    for (const Case& c : cases) {
        const MeshValue mesh = Mesh2D::SegmentSlice(Plane2D::QuadrantIV::CellY(), c.border, c.texture, c.slice);
        // Asserted, because LinesOf reads up to vertex 35 without a check.
        ASSERT_EQ(mesh.vertices.size(), 36u) << c.name;
        ASSERT_EQ(mesh.normals.size(), 36u) << c.name;
        ASSERT_EQ(mesh.uv.size(), 36u) << c.name;
        ASSERT_EQ(mesh.triangles.size(), 54u) << c.name;
        const Lines l = LinesOf(mesh);
        EXPECT_FLOAT_EQ(l.x[0], -0.5f) << c.name;
        EXPECT_FLOAT_EQ(l.x[1] + 0.5f, c.x1) << c.name;
        EXPECT_FLOAT_EQ(l.x[2] + 0.5f, c.x2) << c.name;
        EXPECT_FLOAT_EQ(l.x[3], 0.5f) << c.name;
        EXPECT_FLOAT_EQ(l.u[1], c.u1) << c.name;
        EXPECT_FLOAT_EQ(l.u[2], c.u2) << c.name;
        EXPECT_FLOAT_EQ(l.u[0], 0.0f) << c.name;
        EXPECT_FLOAT_EQ(l.u[3], 1.0f) << c.name;
    }
    // The vertical lines follow the top (w) and bottom (y) borders the same way.
    const MeshValue mesh = Mesh2D::SegmentSlice(Plane2D::QuadrantIV::CellY(), {0, 8, 0, 16}, {64, 64}, {128, 128});
    const Lines l = LinesOf(mesh);
    // The first row is cut by w and the last by y: 16 / 128 = 0.125 from one edge and 8 / 128 =
    // 0.0625 from the other.
    EXPECT_FLOAT_EQ(l.y[1] + 0.5f, 16.0f / 128);
    EXPECT_FLOAT_EQ(l.y[2] + 0.5f, 1 - 8.0f / 128);
    EXPECT_FLOAT_EQ(l.v[1], 16.0f / 64);
    EXPECT_FLOAT_EQ(l.v[2], 1 - 8.0f / 64);
}

TEST(Mesh2DTest, NineSliceCoversCellZeroOfTheBoard) {
    const MeshValue mesh = Mesh2D::SegmentSlice(Plane2D::QuadrantIV::CellY(), {16, 16, 16, 16}, {64, 64}, {128, 128});
    // The starting values lie outside the expected range of -1 to 1, so the first vertex replaces
    // them.
    float minX = 9, maxX = -9, minZ = 9, maxZ = -9;
    for (const Vector3& v : mesh.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
        EXPECT_EQ(v.y, 0.0f);
    }
    // The quad fills cell (0, 0), from x 0 to 1 and z -1 to 0, with its centre at (0.5, -0.5).
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 1);
    EXPECT_FLOAT_EQ(minZ, -1);
    EXPECT_FLOAT_EQ(maxZ, 0);
    for (const Vector3& n : mesh.normals) {
        EXPECT_EQ(n, Vector3(0, 1, 0));
    }
    // Slice k uses the quad's indices offset by 4k.
    const std::vector<int32_t> quad = Mesh2D::SegmentTriangles(false);
    for (int k = 0; k < 9; ++k) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(mesh.triangles[static_cast<std::size_t>(6 * k + i)], 4 * k + quad[static_cast<std::size_t>(i)]);
        }
    }
    // The border (0, 0, 0, 0) leaves only the centre slice with area, mapping the whole texture.
    const MeshValue plain = Mesh2D::SegmentSlice(Plane2D::QuadrantIV::CellY(), {0, 0, 0, 0}, {64, 64}, {0, 0});
    // Vertices 16 to 19 belong to slice 4, the centre one, since 4 * 4 = 16.
    EXPECT_EQ(plain.uv[16], Vector2(0, 0));
    EXPECT_EQ(plain.uv[19], Vector2(1, 1));
    EXPECT_EQ(plain.vertices[16], Vector3(0, 0, -1));
    EXPECT_EQ(plain.vertices[19], Vector3(1, 0, 0));
}

TEST(Mesh2DTest, SpriteSliceStartsAtTheTopLeft) {
    Mesh2D::Sprite sprite;
    // The corners run top left, top right, bottom left, bottom right, with v growing upward, so
    // the sprite covers a quarter of the texture each way.
    sprite.uv = {Vector2(0.25f, 0.75f), Vector2(0.5f, 0.75f), Vector2(0.25f, 0.5f), Vector2(0.5f, 0.5f)};
    sprite.border = Vector4(8, 0, 0, 4);  // left 8, top 4
    sprite.size = Vector2(32, 32);
    const MeshValue mesh = Mesh2D::SpriteSlice(Plane2D::QuadrantIV::NodeZ(), sprite, {0, 0});
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // Slice 0 is the top-left corner: mesh from (-0.5, 0.5) toward the centre, texture from the sprite's top-left.
    EXPECT_EQ(mesh.vertices[0], Vector3(-0.5f, 0.5f, 0));
    // The left cut is 8 / 32 = 0.25 into the mesh, at x -0.25. In the texture the same share is
    // taken of the sprite's own width of 0.25, which gives 0.25 + 0.0625 = 0.3125.
    EXPECT_FLOAT_EQ(mesh.vertices[1].x, -0.5f + 8.0f / 32);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 0.5f - 4.0f / 32);
    EXPECT_EQ(mesh.uv[0], Vector2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(mesh.uv[1].x, 0.25f + 0.25f * 8 / 32);
    EXPECT_FLOAT_EQ(mesh.uv[2].y, 0.75f - 0.25f * 4 / 32);
    EXPECT_EQ(mesh.vertices[35], Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(mesh.uv[35], Vector2(0.5f, 0.5f));
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0, -1));
    EXPECT_EQ(std::vector<int32_t>(mesh.triangles.begin(), mesh.triangles.begin() + 6),
              (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
}

TEST(Mesh2DTest, BoundsMeshCoversTheFootprint) {
    const Vantor::Bounds box(Vector3(2, 5, 3), Vector3(2, 8, 1));  // extents (1, 4, 0.5)
    const MeshValue mesh = Mesh2D::BoundsMesh(box, Axis::Y);
    // Height is dropped: the points lie at y 0 although the box is centred at 5. The footprint
    // runs from x 1 to 3 and z 2.5 to 3.5.
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{1, 0, 2.5f}, {3, 0, 2.5f}, {1, 0, 3.5f}, {3, 0, 3.5f}}));
    // Texture coordinates are in world units, 2 by 1 here, so they go past 1 on larger boxes.
    EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {2, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(mesh.normals, (std::vector<Vector3>(4, Vector3(0, 1, 0))));
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 2, 1, 2, 3, 1}));
    // On the X axis a point is (z, y): z from 2.5 to 3.5 and y from 5 - 4 = 1 to 5 + 4 = 9.
    const auto onX = Mesh2D::BoundsPoints(box, Axis::X);
    EXPECT_EQ(onX, (std::vector<Vector2>{{2.5f, 1}, {3.5f, 1}, {2.5f, 9}, {3.5f, 9}}));
    // An unknown axis still gives four points, all at zero, and not an empty list.
    const auto other = Mesh2D::BoundsPoints(box, static_cast<Axis>(6));
    EXPECT_EQ(other, (std::vector<Vector2>(4, Vector2(0, 0))));
}

TEST(Mesh2DTest, QuadParts) {
    // Sprite corners start at the top and segment corners at the bottom, which mirrors the quad,
    // so the unflipped sprite order equals the flipped segment order.
    EXPECT_EQ(Mesh2D::SpriteTriangles(false), Mesh2D::SegmentTriangles(true));
    EXPECT_EQ(Mesh2D::SpriteTriangles(false), (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    // Size times scale: 3 * 0.5 = 1.5 across and 2 * 2 = 4 up.
    EXPECT_EQ(Mesh2D::SegmentUV(Vector2(3, 2), Vector2(0.5f, 2)), (std::vector<Vector2>{{0, 0}, {1.5f, 0}, {0, 4}, {1.5f, 4}}));
    EXPECT_EQ(Mesh2D::SegmentUV(), Mesh2D::SpriteUV());
    // On the X axis the first plane coordinate goes to z and the second to y, so the second vertex
    // differs from the first in z.
    EXPECT_EQ(Mesh2D::SegmentVertices(Axis::X, Mesh2D::SegmentPoints()),
              (std::vector<Vector3>{{0, -0.5f, -0.5f}, {0, -0.5f, 0.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}}));
    EXPECT_EQ(Mesh2D::SpritePoints(), (std::vector<Vector2>{{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}));
}
