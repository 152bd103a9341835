/*
 * Checks the observer that takes over the drawing of plain and skinned renderers for an owner
 * object. Add switches the captured renderers off, and Frame then asks Update whether geometry or
 * materials must be rebuilt and whether there is anything to draw. Merged uploads the current
 * entries to the package and builds one mesh in the owner's space. Update also clears the change
 * marks it has read, so a change is reported once and the order of Frame calls matters.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Batch/BatchObserver.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {

using Type = BatchObserver::BehaviourType;

class BatchObserverRendersTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        owner = Make("Owner");
        owner->transform()->SetPosition({10, 0, 0});
        // Placing the owner marks its transform as changed. The mark is cleared so that a test
        // sees just the moves it makes itself.
        owner->transform()->SetHasChanged(false);
    }
    static std::shared_ptr<Vantor::Mesh> Triangle() {
        auto mesh = std::make_shared<Vantor::Mesh>("Triangle");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
    Vantor::MeshRenderer* Plain(float x) {
        auto* object = Make("Plain");
        object->transform()->SetPosition({x, 0, 0});
        object->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(Triangle());
        auto* renderer = object->AddComponent<Vantor::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // A skinned triangle whose second and third vertices follow one bone.
    Vantor::SkinnedMeshRenderer* Skinned(Vantor::Transform*& bone) {
        auto* object = Make("Skinned");
        bone = Make("Bone", object)->transform();
        auto mesh = Triangle();
        // The first vertex keeps the default weights and no bone moves it. The other two give full
        // weight to the default bone index, which is the single bone set below.
        Vantor::BoneWeight rest, follow;
        follow.weight0 = 1.0f;
        mesh->SetBoneWeights({rest, follow, follow});
        mesh->SetBindposes({Vantor::Matrix4x4::identity});
        auto* renderer = object->AddComponent<Vantor::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(material);
        renderer->SetBones({bone});
        return renderer;
    }
    BatchObserver::Flags Frame() { return observer.Update(owner->transform(), BatchObserver::BehaviourShared); }
    // The merged vertices after an upload.
    std::vector<Vantor::Vector3> Merged() {
        // An upload replaces what the package held before: the tests call this repeatedly and the
        // vertex count does not pile up.
        observer.Upload(package);
        package.BatchMesh(&merged, BatchPackage::CompareType::CompareMaterialSharedID);
        return merged.vertices();
    }

    Vantor::SceneObject* owner = nullptr;
    std::shared_ptr<Vantor::Material> material = std::make_shared<Vantor::Material>("Body", nullptr);
    BatchObserverRenders observer;
    BatchPackage package;
    Vantor::Mesh merged;
};

TEST_F(BatchObserverRendersTest, CapturedRenderersAreDrawnByTheOwnerInItsSpace) {
    auto* renderer = Plain(12);
    observer.Add(std::vector<Vantor::MeshRenderer*>{renderer});
    EXPECT_FALSE(renderer->enabled());  // the owner draws it now
    auto flags = Frame();
    EXPECT_TRUE(flags.geometry);
    EXPECT_TRUE(flags.materials);
    EXPECT_TRUE(flags.draw);
    // The piece stands at x = 12 and the owner at x = 10, so the triangle's corners move by 2: x =
    // 0 becomes 2 and x = 1 becomes 3.
    EXPECT_EQ(Merged(), (std::vector<Vantor::Vector3>{{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}));

    flags = Frame();
    EXPECT_FALSE(flags.geometry);
    EXPECT_FALSE(flags.materials);
    // Nothing moved, so there is nothing to rebuild, but the owner still has to draw the mesh it
    // already has.
    EXPECT_TRUE(flags.draw);

    renderer->transform()->SetPosition({13, 0, 0});
    EXPECT_TRUE(Frame().geometry);
    EXPECT_EQ(Merged()[0], Vantor::Vector3(3, 0, 0));
    EXPECT_FALSE(Frame().geometry);  // the mark was cleared

    owner->transform()->SetPosition({11, 0, 0});  // a moved owner rebuilds too
    EXPECT_TRUE(Frame().geometry);
}

TEST_F(BatchObserverRendersTest, AnInactiveObjectIsNotDrawnAndForcesARebuild) {
    auto* renderer = Plain(12);
    observer.Add(std::vector<Vantor::MeshRenderer*>{renderer, Plain(14)});
    Frame();
    EXPECT_EQ(Merged().size(), 6u);
    renderer->sceneObject()->SetActive(false);
    auto flags = Frame();
    EXPECT_TRUE(flags.geometry);
    // Both flags are set because a lost entry can remove a material as well as vertices. The
    // merged mesh drops from 6 vertices to 3.
    EXPECT_TRUE(flags.materials);
    EXPECT_EQ(Merged().size(), 3u);
    // The change is reported once, not for as long as the object stays inactive.
    EXPECT_FALSE(Frame().geometry);
    renderer->sceneObject()->SetActive(true);
    EXPECT_TRUE(Frame().geometry);
    EXPECT_EQ(Merged().size(), 6u);
}

TEST_F(BatchObserverRendersTest, IncompleteOrDisabledRenderersAreNeverDrawn) {
    auto* bare = Make("Bare")->AddComponent<Vantor::MeshRenderer>();  // no filter
    auto* off = Plain(12);
    // Switched off before Add, which matters because Add itself switches off what it captures. The
    // observer has to remember that this one was not being drawn in the first place.
    off->SetEnabled(false);
    observer.Add(std::vector<Vantor::MeshRenderer*>{bare, off, nullptr});
    // Count covers all entries handed in, even the null one; whether they can be drawn is a
    // separate question.
    EXPECT_EQ(observer.Count(), 3u);
    EXPECT_FALSE(Frame().draw);
    EXPECT_TRUE(Merged().empty());
}

TEST_F(BatchObserverRendersTest, ASkinnedRendererIsBakedAtEveryUploadAndItsBonesRebuild) {
    Vantor::Transform* bone = nullptr;
    auto* renderer = Skinned(bone);
    // The owner's own position, so the merged vertices equal the mesh's local ones until the bone
    // moves.
    renderer->transform()->SetPosition({10, 0, 0});
    observer.Add(std::vector<Vantor::SkinnedMeshRenderer*>{renderer});
    EXPECT_FALSE(renderer->enabled());
    auto* filter = renderer->sceneObject()->GetComponent<Vantor::MeshFilter>();
    ASSERT_NE(filter, nullptr);  // added to hold the pose
    ASSERT_NE(filter->sharedMesh(), nullptr);
    EXPECT_TRUE(filter->sharedMesh()->IsDynamic());

    EXPECT_TRUE(Frame().draw);
    EXPECT_EQ(Merged(), (std::vector<Vantor::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_FALSE(Frame().geometry);
    Merged();
    // Two uploads make two bakes, so neither Add nor Update bakes. Code that uploads more often
    // than it needs pays for a bake each time.
    EXPECT_EQ(renderer->BakeCount(), 2);  // baked again without a change

    bone->SetLocalPosition({0, 0, 2});
    // Only the bone moved, not the renderer's own transform, so the bones have to be watched as
    // well.
    EXPECT_TRUE(Frame().geometry);
    // The unweighted first vertex stays, while the two that follow the bone take its offset of 2
    // along z.
    EXPECT_EQ(Merged(), (std::vector<Vantor::Vector3>{{0, 0, 0}, {1, 0, 2}, {0, 1, 2}}));
    EXPECT_FALSE(Frame().geometry);
}

TEST_F(BatchObserverRendersTest, ClearForgetsTheValuesAndLeavesTheRenderersOff) {
    auto* renderer = Plain(12);
    observer.Add(std::vector<Vantor::MeshRenderer*>{renderer});
    Frame();
    observer.Clear();
    EXPECT_EQ(observer.Count(), 0u);
    // Clear does not give drawing back. A caller that wants the renderer to show by itself again
    // has to enable it.
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(Frame().draw);
    EXPECT_TRUE(Merged().empty());
}

TEST_F(BatchObserverRendersTest, ABufferMaterialTakesTheSourcesPropertiesEachFrame) {
    Vantor::Shader shader("Tint", {"_Color"});
    material->SetShader(&shader);
    auto* renderer = Plain(12);
    observer.Add(std::vector<Vantor::MeshRenderer*>{renderer});
    // This behaviour, unlike the shared one used by Frame, draws with a copy of the material,
    // which then has to be kept in step with its source.
    observer.Update(owner->transform(), BatchObserver::BehaviourSharedAnimation);
    observer.Upload(package);
    const auto drawn = package.BatchMaterials(BatchPackage::CompareType::CompareMaterialSharedID);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0], material);  // a private copy
    material->SetColor(Vantor::Color::red);
    // No upload follows, so the new colour must reach the same copy that the package handed out
    // earlier.
    observer.Update(owner->transform(), BatchObserver::BehaviourSharedAnimation);
    EXPECT_EQ(drawn[0]->color(), Vantor::Color::red);
}

}  // namespace
