#include "Vantor/Render/Mesh.h"

#include <gtest/gtest.h>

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
