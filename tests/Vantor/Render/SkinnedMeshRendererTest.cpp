/*
 * Checks that SkinnedMeshRenderer bakes its bones' current pose into a plain mesh. The fixture
 * builds a three-vertex mesh with one bone under the body, where the vertices differ just in their
 * weights. Tests then move, scale or destroy objects and compare the baked vertices with the rest
 * positions.
 */
#include "Vantor/Render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Skin"));
        body = SceneObject::Create("Body");
        bone = SceneObject::Create("Bone", body->transform())->transform();
        renderer = body->AddComponent<SkinnedMeshRenderer>();
        // Vertex 0 rests, vertex 1 follows the bone fully, vertex 2 half way.
        auto mesh = std::make_shared<Mesh>("Arm");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
        mesh->SetTriangles({0, 1, 2});
        // Left without weights, this one makes its vertex keep its rest position.
        BoneWeight none, full, half;
        full.weight0 = 1.0f;
        half.weight0 = 0.5f;
        half.boneIndex1 = 7;  // no such bone: ignored, the other weight is taken whole
        half.weight1 = 0.5f;
        mesh->SetBoneWeights({none, full, half});
        // An identity bind pose means the bone rests at the body's origin, so moving the bone by
        // some offset moves a fully weighted vertex by the same offset.
        mesh->SetBindposes({Matrix4x4::identity});
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({bone});
    }
    void TearDown() override { Player::Reset(); }

    SceneObject* body = nullptr;
    Transform* bone = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, BakeFollowsTheBonesInTheRenderersSpace) {
    Mesh baked;
    renderer->BakeMesh(&baked, true);
    // The bone has not moved yet, so the bake equals the shared mesh.
    EXPECT_EQ(baked.vertices(), renderer->sharedMesh()->vertices());
    EXPECT_EQ(baked.triangles(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(baked.subMeshCount(), 1);

    body->transform()->SetPosition({100, 0, 0});  // the renderer's own place does not move its pose
    bone->SetLocalPosition({0, 0, 5});
    renderer->BakeMesh(&baked, true);
    ASSERT_EQ(baked.vertexCount(), 3);
    EXPECT_EQ(baked.vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(baked.vertices()[1], Vector3(1, 0, 5));
    // Of its two weights of 0.5, the one for bone 7 is dropped and the other counts as 1, so z is
    // the full 5 and not 2.5.
    EXPECT_EQ(baked.vertices()[2], Vector3(0, 1, 5));
    EXPECT_EQ(renderer->BakeCount(), 2);
}

TEST_F(SkinnedMeshRendererTest, WithoutUseScaleTheRenderersScaleIsLeftOut) {
    body->transform()->SetLocalScale({2, 2, 2});
    Mesh baked;
    // With true, the result is in the renderer's scaled local space: the scale of 2 cancels out
    // and vertex 1 stays at 1. With false the scale stays in the vertices, giving 1 * 2 = 2.
    renderer->BakeMesh(&baked, true);
    EXPECT_EQ(baked.vertices()[1], Vector3(1, 0, 0));
    renderer->BakeMesh(&baked, false);
    EXPECT_EQ(baked.vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(baked.vertices()[1], Vector3(2, 0, 0));
    EXPECT_EQ(baked.vertices()[2], Vector3(0, 2, 0));
}

TEST_F(SkinnedMeshRendererTest, ADestroyedBoneOrNoMeshLeavesTheRestPose) {
    Object::DestroyImmediate(bone->sceneObject());
    Mesh baked;
    renderer->BakeMesh(&baked, true);
    EXPECT_EQ(baked.vertices(), renderer->sharedMesh()->vertices());
    // The destroyed bone reads as null but keeps its slot, so the indices in the bone weights
    // still line up.
    EXPECT_EQ(renderer->bones(), (std::vector<Transform*>{nullptr}));
    // With no mesh the bake clears its target, which held three vertices from the bake before.
    renderer->SetSharedMesh(nullptr);
    renderer->BakeMesh(&baked, true);
    EXPECT_EQ(baked.vertexCount(), 0);
    EXPECT_EQ(baked.subMeshCount(), 0);
}

}  // namespace
}  // namespace Vantor
