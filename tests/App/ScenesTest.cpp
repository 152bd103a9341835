#include "App/Trevalo/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"

namespace {

// The lobby scene alone: its map and twenty nodes, numbered as the progression asks.
TEST(ScenesTest, TheLobbyMapHasTwentyNodesAroundTheProgression) {
    Vantor::Player::Reset();
    Trevalo::Scenes::Register();
    Vantor::SceneManager::LoadScene(Trevalo::Scenes::Lobby);
    Vantor::SceneObject* object = Vantor::SceneObject::Find("Map");
    ASSERT_NE(object, nullptr);
    ::Map* map = object->GetComponent<::Map>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->mapNodes.size(), 20u);
    Quorvik::Engine::StackLog errors;
    auto statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 37);
    map->Runtime(statistics.get());
    MapNode* node = nullptr;
    ASSERT_TRUE(map->TryNode(25, node));
    EXPECT_EQ(node, map->mapNodes.front().get());
    ASSERT_TRUE(map->TryNode(44, node));
    EXPECT_EQ(node, map->mapNodes.back().get());
    // The camera shrinks the picture by 40 across; the path stays inside what is left.
    Vantor::Bounds bounds = map->RuntimeBounds();
    bounds.extents = bounds.extents - Vantor::Vector3(20.0f, 0.0f, 20.0f);
    EXPECT_GT(bounds.size().x, 0.0f);
    for (const auto& node : map->mapNodes) {
        Vantor::Vector3 at = node->RuntimePosition();
        at.y = bounds.center.y;
        EXPECT_TRUE(bounds.Contains(at));
    }
    map->Runtime(nullptr);
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 0u);
    Vantor::Player::Reset();
}

}  // namespace
