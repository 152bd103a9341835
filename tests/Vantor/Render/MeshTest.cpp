#include "Vantor/Render/Mesh.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vantor {
namespace {

TEST(MeshTest, ClearDropsStreamsButKeepsIdentity) {
    Mesh mesh("scratch");
    mesh.SetHideFlags(HideFlags::DontSave);
    mesh.MarkDynamic();
    mesh.SetVertices({{1, 0, 0}});
    mesh.SetTriangles({0, 0, 0});
    mesh.SetUv({{0, 1}});
    mesh.SetNormals({{0, 0, 1}});
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_EQ(mesh.name(), "scratch");
    EXPECT_EQ(mesh.hideFlags(), HideFlags::DontSave);
    EXPECT_TRUE(mesh.IsDynamic());
    EXPECT_EQ(mesh.ClearCount(), 1);
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

// A unit quad at x0 with two triangles: one in sub-mesh 0, one in sub-mesh 1.
Mesh TwoPart(float x0) {
    Mesh mesh("part");
    mesh.SetVertices({{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}, {x0 + 1, 1, 0}});
    mesh.SetTriangles({0, 2, 1, 2, 3, 1});
    mesh.SetSubMeshCount(2);
    mesh.SetSubMesh(0, SubMeshDescriptor{0, 3, {}});
    mesh.SetSubMesh(1, SubMeshDescriptor{3, 3, {}});
    return mesh;
}

TEST(MeshTest, SubMeshesSplitOneIndexBuffer) {
    Mesh mesh = TwoPart(0);
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int32_t>{2, 3, 1}));
    // Growing sub-mesh 0 moves sub-mesh 1 along.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    EXPECT_EQ(mesh.GetSubMesh(1).indexStart, 6);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(mesh.triangles().size(), 9u);
    EXPECT_TRUE(mesh.GetTriangles(2).empty());
    // Ranges outside the buffer are cut to it.
    mesh.SetSubMesh(1, SubMeshDescriptor{7, 10, {}});
    EXPECT_EQ(mesh.GetSubMesh(1).indexCount, 2);
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST(MeshTest, CombineMovesPartsByTheirMatricesAndKeepsOrMergesSubMeshes) {
    Mesh a = TwoPart(0);
    a.SetColors(std::vector<Color>(4, Color::red));
    Mesh b = TwoPart(0);  // no colours: white in the result
    const std::vector<CombineInstance> parts{{&a, 1, Matrix4x4::identity},
                                             {&b, 0, Matrix4x4::Translate({10, 0, 0})}};
    Mesh separate;
    separate.CombineMeshes(parts, false, true);
    ASSERT_EQ(separate.subMeshCount(), 2);
    EXPECT_EQ(separate.vertexCount(), 8);
    EXPECT_EQ(separate.GetTriangles(0), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(separate.GetTriangles(1), (std::vector<int32_t>{4, 6, 5}));
    EXPECT_FLOAT_EQ(separate.vertices()[4].x, 10.0f);
    EXPECT_EQ(separate.colors()[0], Color::red);
    EXPECT_EQ(separate.colors()[7], Color::white);
    EXPECT_FLOAT_EQ(separate.bounds().max().x, 11.0f);

    Mesh merged;
    merged.CombineMeshes(parts, true, false);
    ASSERT_EQ(merged.subMeshCount(), 1);
    EXPECT_EQ(merged.GetTriangles(0).size(), 6u);
    EXPECT_FLOAT_EQ(merged.vertices()[4].x, 0.0f);  // matrices ignored

    // Unreadable and missing parts, and sub-meshes out of range, add nothing.
    Mesh locked = TwoPart(0);
    locked.UploadMeshData(true);
    Mesh none;
    none.CombineMeshes({{&locked, 0, Matrix4x4::identity}, {nullptr, 0, Matrix4x4::identity}, {&a, 5, Matrix4x4::identity}});
    EXPECT_EQ(none.vertexCount(), 0);
    EXPECT_EQ(none.subMeshCount(), 0);
}

// A list handed over as a temporary trades storage with the mesh: the next rebuild fills the
// mesh's old buffer. A list handed over by name is copied and stays as it was.
TEST(MeshTest, StreamsTradeStorageWithTemporariesAndCopyNamedLists) {
    Mesh mesh;
    std::vector<Vector3> points(40, Vector3(1, 2, 3));
    mesh.SetVertices(points);
    EXPECT_EQ(points.size(), 40u);
    EXPECT_EQ(mesh.vertices(), points);
    const Vector3* kept = mesh.vertices().data();
    std::vector<Vector3> next(3, Vector3(4, 5, 6));
    mesh.SetVertices(std::move(next));
    EXPECT_EQ(mesh.vertices(), (std::vector<Vector3>(3, Vector3(4, 5, 6))));
    EXPECT_TRUE(next.empty());  // the handed-back buffer, emptied
    EXPECT_EQ(next.data(), kept);
    EXPECT_GE(next.capacity(), 40u);

    std::vector<int32_t> indices = {0, 1, 2};
    mesh.SetIndexBufferData(std::move(indices));
    EXPECT_TRUE(indices.empty());
    std::vector<Color> colours(3, Color::red);
    mesh.SetColors(colours);
    mesh.SetColors(std::vector<Color>(3, Color::blue));
    EXPECT_EQ(mesh.ColorsSet(), 2);
    EXPECT_EQ(mesh.colors()[2], Color::blue);
}

// Given bounds are kept only when asked; the range is clamped either way.
TEST(MeshTest, SubMeshBoundsAreKeptOnlyWhenAsked) {
    Mesh mesh = TwoPart(0);
    const Bounds given(Vector3(9, 9, 9), Vector3(1, 1, 1));
    mesh.SetSubMesh(1, SubMeshDescriptor{3, 30, given}, MeshUpdateFlags::DontRecalculateBounds);
    EXPECT_EQ(mesh.GetSubMesh(1).bounds, given);
    EXPECT_EQ(mesh.GetSubMesh(1).indexCount, 3);
    mesh.SetSubMesh(1, SubMeshDescriptor{3, 3, given});
    EXPECT_EQ(mesh.GetSubMesh(1).bounds.min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetSubMesh(1).bounds.max(), Vector3(1, 1, 0));
}

// Bounds are read when asked for but hold the data as it stood when they were set: a mesh
// read at once and a copy read only after a change that follows must agree bit for bit.
TEST(MeshTest, BoundsHoldTheDataAsItStoodWhenTheyWereSet) {
    const std::vector<Vector3> moved = {{-5, -5, -5}, {7, 0, 0}, {0, 8, 0}, {0, 0, 9}};
    struct Case {
        const char* name;
        void (*set)(Mesh&);
        void (*change)(Mesh&, const std::vector<Vector3>&);
    };
    const auto subMesh = [](Mesh& m) { m.SetSubMesh(1, SubMeshDescriptor{3, 3, {}}); };
    const auto recalculate = [](Mesh& m) { m.RecalculateBounds(); };
    const auto triangles = [](Mesh& m) { m.SetTriangles({0, 1, 2, 3, 0, 1}); };
    const Case cases[] = {
        {"sub-mesh, then vertices", subMesh, [](Mesh& m, const std::vector<Vector3>& v) { m.SetVertices(v); }},
        {"sub-mesh, then traded vertices", subMesh,
         [](Mesh& m, const std::vector<Vector3>& v) { m.SetVertices(std::vector<Vector3>(v)); }},
        {"sub-mesh, then indices", subMesh, [](Mesh& m, const std::vector<Vector3>&) { m.SetIndexBufferData({3, 2, 0, 0, 1, 3}); }},
        {"sub-mesh, then traded indices", subMesh,
         [](Mesh& m, const std::vector<Vector3>&) { m.SetIndexBufferData(std::vector<int32_t>{3, 2, 0, 0, 1, 3}); }},
        {"sub-mesh, then the other's triangles", subMesh,
         [](Mesh& m, const std::vector<Vector3>&) { m.SetTriangles({1, 1}, 0); }},
        {"sub-mesh, then one more", subMesh, [](Mesh& m, const std::vector<Vector3>&) { m.SetSubMeshCount(3); }},
        {"recalculated, then vertices", recalculate, [](Mesh& m, const std::vector<Vector3>& v) { m.SetVertices(v); }},
        {"recalculated, then indices", recalculate,
         [](Mesh& m, const std::vector<Vector3>&) { m.SetIndexBufferData({3, 2, 0, 0, 1, 3}); }},
        {"triangles, then vertices", triangles, [](Mesh& m, const std::vector<Vector3>& v) { m.SetVertices(v); }},
        {"given bounds, then recalculated", [](Mesh& m) { m.SetBounds(Bounds({1, 1, 1}, {2, 2, 2})); },
         [](Mesh& m, const std::vector<Vector3>&) { m.RecalculateBounds(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Mesh now = TwoPart(0.1f);
        test.set(now);
        Mesh later = now;
        (void)now.bounds();
        for (int32_t i = 0; i < now.subMeshCount(); ++i) (void)now.GetSubMesh(i);
        test.change(now, moved);
        test.change(later, moved);
        EXPECT_EQ(std::memcmp(&now.bounds(), &later.bounds(), sizeof(Bounds)), 0);
        ASSERT_EQ(now.subMeshCount(), later.subMeshCount());
        for (int32_t i = 0; i < now.subMeshCount(); ++i) {
            const Bounds a = now.GetSubMesh(i).bounds, b = later.GetSubMesh(i).bounds;
            EXPECT_EQ(std::memcmp(&a, &b, sizeof(Bounds)), 0) << "sub-mesh " << i;
        }
    }
    // Bounds set before a clear are gone with it.
    Mesh cleared = TwoPart(3);
    cleared.RecalculateBounds();
    cleared.Clear();
    cleared.SetVertices(moved);
    EXPECT_EQ(cleared.bounds(), Bounds());
}

}  // namespace
}  // namespace Vantor
