/*
 * Checks the aggregator that draws resting pieces of one tag as a single merged mesh and hands
 * drawing back to a piece that moves or is disabled. The fixture builds the aggregator and its
 * members, and the tests advance time through Frame. Joining is not immediate, so they run several
 * frames before they look at the merged mesh.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Batch/BatchAggregator.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {
class BatchAggregatorTest : public SceneFixture {
protected:
    std::shared_ptr<Vantor::Mesh> quad = [] {
        auto mesh = std::make_shared<Vantor::Mesh>("Quad");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }();

    BatchAggregator* Aggregator(BatchPackage::CompareType compare) {
        auto* object = Make("Batch");
        object->AddComponent<Vantor::MeshFilter>();
        object->AddComponent<Vantor::MeshRenderer>();
        // The object stays inactive while the tag and compare rule are set, so the aggregator
        // starts with its final values and not with the defaults.
        object->SetActive(false);
        auto* aggregator = object->AddComponent<BatchAggregator>();
        aggregator->batchTag = TagType("Road");
        aggregator->compareType = compare;
        object->SetActive(true);
        return aggregator;
    }
    BatchBehaviour* Member(const std::shared_ptr<Vantor::Material>& material, float x, const char* tag = "Road") {
        auto* object = Make("Piece");
        object->SetTag(tag);
        object->transform()->SetPosition({x, 0, 0});
        object->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(quad);
        object->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(material);
        // Added last, when the tag, position, mesh and material it works with are already in
        // place.
        return object->AddComponent<BatchBehaviour>();
    }
    static void Frame() {
        // The test raises the game update itself, before the player step. Members rejoin from this
        // event, so stepping the player alone would not be enough.
        GameLauncher::OnGameUpdate().Raise();
        Vantor::Player::Step(1);
    }
};
}  // namespace

TEST_F(BatchAggregatorTest, RestingMembersMergeByMaterialAndMoversDrawThemselves) {
    auto* aggregator = Aggregator(BatchPackage::CompareType::CompareMaterialName);
    auto a = std::make_shared<Vantor::Material>("A", nullptr);
    auto b = std::make_shared<Vantor::Material>("B", nullptr);
    auto a2 = std::make_shared<Vantor::Material>("A", nullptr);  // another object, same name
    auto* first = Member(a, 0);
    Member(b, 2);
    auto* third = Member(a2, 4);
    Member(a, 6, "Other");  // not this batch's tag
    for (int n = 0; n < 3; ++n) Frame();
    EXPECT_EQ(aggregator->Members(), 3u);
    ASSERT_EQ(aggregator->Mesh()->subMeshCount(), 2);
    const auto& materials = aggregator->GetComponent<Vantor::MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);  // grouped by the aggregator's own rule
    EXPECT_EQ(materials[0]->name(), "A");
    EXPECT_EQ(materials[1]->name(), "B");
    // The first and third pieces share the name A, so their indices add up to 3 + 3 = 6 although
    // their materials are different objects.
    EXPECT_EQ(aggregator->Mesh()->GetTriangles(0).size(), 6u);
    EXPECT_TRUE(first->Combined());
    EXPECT_FALSE(first->Renderer()->enabled());

    // Moving leaves the batch; resting again rejoins from the next game update.
    third->transform()->SetPosition({5, 0, 0});
    Frame();
    Frame();
    EXPECT_FALSE(third->Combined());
    EXPECT_TRUE(third->Renderer()->enabled());
    // Only the first piece is left in group A, so its count falls from 6 to 3 while the third
    // piece draws itself.
    EXPECT_EQ(aggregator->Mesh()->GetTriangles(0).size(), 3u);
    Frame();
    EXPECT_TRUE(third->Combined());
    EXPECT_EQ(aggregator->Mesh()->GetTriangles(0).size(), 6u);
}

TEST_F(BatchAggregatorTest, LastMemberLeavingEmptiesTheMesh) {
    auto* aggregator = Aggregator(BatchPackage::CompareType::CompareMaterialSharedID);
    auto* member = Member(std::make_shared<Vantor::Material>("A", nullptr), 0);
    for (int n = 0; n < 3; ++n) Frame();
    ASSERT_EQ(aggregator->Mesh()->subMeshCount(), 1);
    member->SetEnabled(false);
    Frame();
    EXPECT_EQ(aggregator->Members(), 0u);
    // The mesh must be emptied along with the member list, or the old triangles would be drawn a
    // second time beside the member's own renderer, which is on again.
    EXPECT_EQ(aggregator->Mesh()->subMeshCount(), 0);
    EXPECT_TRUE(aggregator->GetComponent<Vantor::MeshRenderer>()->sharedMaterials().empty());
    EXPECT_TRUE(member->Renderer()->enabled());
}
