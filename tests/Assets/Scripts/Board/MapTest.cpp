/*
 * Checks how a lobby map numbers its nodes around the player's progression and dresses them to
 * match. Build lays out the nodes and runs the editor hook that collects them; Runtime with a
 * statistics section then sets numbers, looks and lines and subscribes each node to a static gift
 * event. Runtime with null, or destroying the map, has to undo the subscriptions. The tests read
 * the nodes directly and use the event's handler count to see whether any was left behind.
 */
#include "Assets/Scripts/Board/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/MapNode.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {

// A map of `count` nodes in a row along z, 10 apart, each with its looks, a text, both lines
// and a gift marker, over a picture 100 by 300.
class MapTest : public SceneFixture {
protected:
    StackLog errors;
    ::Map* map = nullptr;

    void TearDown() override {
        // The event is static and outlives the scene, so a test that stops halfway must not leave
        // handlers for the next one.
        ProfileStatistics::OnProgressGiftChange.Clear();
        SceneFixture::TearDown();
    }

    void Build(int count) {
        auto* object = Make("Map");
        map = object->AddComponent<::Map>();
        auto* tile = Make("Tile", object)->AddComponent<Vantor::SpriteRenderer>();
        tile->SetSize({100.0f, 300.0f});
        // Placed off the origin at z 7, a value no node has, so a centre taken from the picture
        // can be told from one taken from a node.
        tile->transform()->SetPosition({5.0f, 0.0f, 7.0f});
        map->spriteTile = Vantor::Ref<Vantor::SpriteRenderer>(tile);
        auto* root = Make("Nodes", object);
        map->rootNodes = Vantor::Ref<Vantor::Transform>(root->transform());
        for (int i = 0; i < count; ++i) {
            auto* nodeObject = Make("Node" + std::to_string(i), root);
            nodeObject->transform()->SetPosition({0.0f, 0.0f, 10.0f * i});
            auto* node = nodeObject->AddComponent<MapNode>();
            // Each slot gets a child of its own, so the looks can be switched and checked one by
            // one.
            for (auto* slot : {&node->stateNext, &node->stateActive, &node->stateDone, &node->gift})
                *slot = Vantor::Ref<Vantor::Transform>(Make("Look", nodeObject)->transform());
            node->textMesh.emplace_back(Make("Text", nodeObject)->AddComponent<Vantor::TextMesh>());
            node->lineBackward = Vantor::Ref<Vantor::LineRenderer>(Make("Back", nodeObject)->AddComponent<Vantor::LineRenderer>());
            node->lineForward = Vantor::Ref<Vantor::LineRenderer>(Make("Fore", nodeObject)->AddComponent<Vantor::LineRenderer>());
            // All nodes share the same two materials, so the tests can compare lines by pointer.
            node->lineDone = done;
            node->lineNext = next;
            // The authoring collects inactive nodes too.
            if (i == count - 1) nodeObject->SetActive(false);
        }
        // Runs after all nodes exist, as this call fills the list that Node indexes.
        map->OnEditorBeforeSerialize();
        ASSERT_EQ(static_cast<int>(map->mapNodes.size()), count);
    }
    std::shared_ptr<ProfileStatistics> Progress(int32_t level) {
        return ProfileStatistics::New(errors, int64_t{1700000000}, level);
    }
    // Takes an index from 0, not a level number: with numbering from 1, level 3 is Node(2).
    MapNode* Node(int i) const { return map->mapNodes[static_cast<std::size_t>(i)].get(); }
    // Reads the look's own flag and ignores its parents, so it also works for the last node, which
    // Build leaves inactive.
    static bool Shown(const Vantor::Ref<Vantor::Transform>& look) { return look->sceneObject()->activeSelf(); }

    std::shared_ptr<Vantor::Material> done = std::make_shared<Vantor::Material>("done", nullptr);
    std::shared_ptr<Vantor::Material> next = std::make_shared<Vantor::Material>("next", nullptr);
};

// One row of the table: the number of nodes, the player's level, and the number expected on the
// first node.
struct Numbering {
    int nodes;
    int32_t level;
    int32_t first;
};

class MapNumberingTest : public MapTest, public ::testing::WithParamInterface<Numbering> {};

}  // namespace

TEST_P(MapNumberingTest, TheNodesAreNumberedFromTheBaseOfTheProgression) {
    const Numbering row = GetParam();
    // The static rule is checked by itself first, then the built map has to follow it. For 20
    // nodes at level 37 the base is 25, so the nodes carry 25 to 44.
    EXPECT_EQ(::Map::FirstLevel(row.level, row.nodes), row.first);
    Build(row.nodes);
    auto statistics = Progress(row.level);
    map->Runtime(statistics.get());
    EXPECT_EQ(map->RuntimeLevel(), row.level);
    for (int i = 0; i < row.nodes; ++i) {
        MapNode* found = nullptr;
        ASSERT_TRUE(map->TryNode(row.first + i, found));
        EXPECT_EQ(found, Node(i));
        EXPECT_EQ(Node(i)->textMesh[0]->text(), std::to_string(row.first + i));
    }
    MapNode* none = nullptr;
    // One below and one above the range find nothing; in the same example these are 24 and 45.
    EXPECT_FALSE(map->TryNode(row.first - 1, none));
    EXPECT_FALSE(map->TryNode(row.first + row.nodes, none));
}

// The default start level is 1.
INSTANTIATE_TEST_SUITE_P(Numbering, MapNumberingTest,
                         ::testing::Values(Numbering{20, 1, 1}, Numbering{20, 15, 1}, Numbering{20, 16, 5},
                                           Numbering{20, 20, 15}, Numbering{20, 37, 25}, Numbering{1, 5, 1},
                                           Numbering{4, 4, 3}, Numbering{4, 5, 3}));

TEST_F(MapTest, LooksLinesAndCameraCentreFollowTheProgression) {
    Build(5);
    auto statistics = Progress(3);
    map->Runtime(statistics.get());
    // Levels 1 to 5, the third active.
    for (int i = 0; i < 5; ++i) {
        const int32_t level = i + 1;
        // The three conditions exclude each other, so exactly one look is shown on each node.
        EXPECT_EQ(Shown(Node(i)->stateDone), level < 3) << level;
        EXPECT_EQ(Shown(Node(i)->stateActive), level == 3) << level;
        EXPECT_EQ(Shown(Node(i)->stateNext), level > 3) << level;
        EXPECT_FALSE(Shown(Node(i)->gift));
    }
    // The path runs node to node in each node's own space.
    const auto& back = Node(2)->lineBackward->positions();
    ASSERT_EQ(back.size(), 2u);
    // Node 2 stands at z 20 and its predecessor at z 10, which is -10 seen from node 2.
    EXPECT_NEAR(back[0].z, -10.0f, 1e-4f);
    EXPECT_NEAR(back[1].z, 0.0f, 1e-4f);
    const auto& fore = Node(2)->lineForward->positions();
    ASSERT_EQ(fore.size(), 2u);
    EXPECT_NEAR(fore[1].z, 10.0f, 1e-4f);
    // The first node has nothing behind it and the last nothing ahead, so these lines stay empty.
    EXPECT_EQ(Node(0)->lineBackward->positionCount(), 0);
    EXPECT_EQ(Node(4)->lineForward->positionCount(), 0);
    // Done behind the active node, coming from it on.
    EXPECT_EQ(Node(1)->lineForward->sharedMaterial(), done);
    EXPECT_EQ(Node(2)->lineBackward->sharedMaterial(), done);
    EXPECT_EQ(Node(2)->lineForward->sharedMaterial(), next);
    EXPECT_EQ(Node(3)->lineBackward->sharedMaterial(), next);

    // The third node is the active one and stands at z 20.
    EXPECT_NEAR(map->RuntimeCenter().z, 20.0f, 1e-4f);
    const Vantor::Bounds bounds = map->RuntimeBounds();
    EXPECT_NEAR(bounds.center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(bounds.size().x, 100.0f, 1e-4f);
    // The progression always lies on a path of two nodes or more; without its node the camera
    // centres on the picture.
    auto beyond = Progress(40);
    map->Runtime(beyond.get());
    // Level 40 falls on the second of the five nodes, so the camera centres at z 10.
    EXPECT_NEAR(map->RuntimeCenter().z, Node(1)->RuntimePosition().z, 1e-4f);
    // A single node is numbered 1, so level 40 has no node and the centre falls back to the
    // picture's z of 7.
    map->mapNodes.resize(1);
    map->Runtime(beyond.get());
    EXPECT_EQ(Node(0)->textMesh[0]->text(), "1");
    EXPECT_NEAR(map->RuntimeCenter().z, 7.0f, 1e-4f);
}

TEST_F(MapTest, ClearingEmptiesEveryNodeAndLeavesNoSubscription) {
    Build(3);
    auto statistics = Progress(2);
    map->Runtime(statistics.get());
    // Set up twice, yet one subscription per node.
    map->Runtime(statistics.get());
    // Includes the inactive last node. A second setup that added handlers instead of replacing
    // them would give 6.
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 3u);
    // Raised while the nodes are attached, so their handlers run at least once before the map is
    // cleared.
    ProfileStatistics::OnProgressGiftChange.Raise();
    map->Runtime(nullptr);
    // Zero stands for no progression, since the numbering itself starts at 1.
    EXPECT_EQ(map->RuntimeLevel(), 0);
    EXPECT_EQ(map->RuntimeProfile(), nullptr);
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Node(i)->IsSubscribed());
        EXPECT_EQ(Node(i)->RuntimeMap(), nullptr);
        EXPECT_EQ(Node(i)->textMesh[0]->text(), "");
        EXPECT_FALSE(Shown(Node(i)->stateActive) || Shown(Node(i)->stateDone) || Shown(Node(i)->stateNext));
        // The lines are emptied as well, so no path stays drawn between nodes without numbers.
        EXPECT_EQ(Node(i)->lineBackward->positionCount(), 0);
        EXPECT_EQ(Node(i)->lineForward->positionCount(), 0);
    }
    MapNode* none = nullptr;
    EXPECT_FALSE(map->TryNode(1, none));
    // Any other section is no progression: nothing is numbered.
    map->Runtime(nullptr);
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 0u);
}

TEST_F(MapTest, DestroyingTheSceneDropsEverySubscription) {
    Build(4);
    auto statistics = Progress(1);
    map->Runtime(statistics.get());
    // One of the four belongs to the inactive node, whose subscription has to go with the scene
    // too.
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 4u);
    Vantor::Object::DestroyImmediate(map->sceneObject());
    // Carries out destroys that are still queued before the handlers are counted.
    Vantor::Object::ProcessPendingDestroys();
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 0u);
    // Raising the event now must not reach a destroyed node.
    ProfileStatistics::OnProgressGiftChange.Raise();
}
