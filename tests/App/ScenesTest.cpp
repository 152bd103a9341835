#include "App/Trevalo/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Assets/Scripts/GUI/ItemSetup.h"
#include "Assets/Scripts/GUI/MoneyEffectTransformsSystem.h"
#include "Assets/Scripts/Profile/MoneyType.h"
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

// The victory popup as the game builds it: the cups won fly into the player's row of the
// league excerpt, and only when they have landed does the row show its new place and score and
// the climb go on, once.
TEST(ScenesTest, TheVictoryCupsFlyIntoThePlayersRowBeforeItShowsItsNewScore) {
    using namespace Quorvik::Engine;
    Vantor::Player::Reset();
    MoneyTypeExtension::Currencies();
    Trevalo::Scenes::Register();
    Vantor::SceneManager::LoadScene(Trevalo::Scenes::Interface);
    Vantor::SceneObject* object = Vantor::SceneObject::Find("GUIPopupVictoryBoardNew");
    ASSERT_NE(object, nullptr);
    auto* popup = object->GetComponent<::GUIPopupVictoryBoardNew>();
    ASSERT_NE(popup, nullptr);
    object->SetActive(true);
    popup->contentLeaderboard->sceneObject()->SetActive(true);
    ::GUIRewardValue* reward = popup->guiRewardValue.get();
    ::GUILeaderboardItem* row = popup->leaderboard->playerItem.get();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(row, nullptr);
    reward->UpdateMoney(CostValue::New({MoneyValue::New(MoneyType::Coins, 20), MoneyValue::New(MoneyType::Cups, 5)}), true, nullptr);
    ItemSetup setup;
    setup.rank = 3;
    setup.isPlayer = true;
    setup.scoreFormat = "45 cups";
    // The scene's frames are not run (no game around it): the flight is advanced by hand.
    ::MoneyEffectTransformsSystem* cups = nullptr;
    for (auto* effect : reward->sceneObject()->GetComponentsInChildren<::MoneyEffectTransformsSystem>(true))
        if (effect->Type() == MoneyType::Cups) cups = effect;
    ASSERT_NE(cups, nullptr);
    int calls = 0;
    row->UpdateSetup(reward, setup, [&] { ++calls; });
    EXPECT_TRUE(cups->isPlaying);
    EXPECT_EQ(calls, 0) << "the cups are still flying";
    EXPECT_NE(row->textScore->Text(), setup.scoreFormat);
    for (int i = 0; i < 600 && calls == 0; ++i) cups->Append(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(row->textScore->Text(), setup.scoreFormat);
    for (int i = 0; i < 60; ++i) cups->Append(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    Vantor::Player::Reset();
}

}  // namespace
