/*
 * Loads the registered scenes and checks that their objects work together as the game wires them.
 * The first two tests load one scene each and drive it by hand: the lobby map is given a player's
 * statistics, and the victory popup's row waits for an effect stepped in small slices of time. The
 * last one boots the whole program on a virtual clock, then walks the loaded scenes to match
 * badges with lobby entries. Player and scene state is reached through static calls, so each test
 * resets it or shuts the program down at its end.
 */
#include "App/Trevalo/Scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"
#include "Assets/Scripts/GUI/GUIFeatureMonthlyButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUIFeatureRaceButton.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"
#include "Assets/Scripts/GUI/GUINotification.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Assets/Scripts/GUI/ItemSetup.h"
#include "Assets/Scripts/GUI/MoneyEffectTransformsSystem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/App/OfflineRun.h"

namespace {

// The lobby scene alone: its map and twenty nodes, numbered as the progression asks.
TEST(ScenesTest, TheLobbyMapHasTwentyNodesAroundTheProgression) {
    Vantor::Player::Reset();
    // Scenes are loaded by name below, so they have to be registered first.
    Trevalo::Scenes::Register();
    Vantor::SceneManager::LoadScene(Trevalo::Scenes::Lobby);
    Vantor::SceneObject* object = Vantor::SceneObject::Find("Map");
    ASSERT_NE(object, nullptr);
    ::Map* map = object->GetComponent<::Map>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->mapNodes.size(), 20u);
    Quorvik::Engine::StackLog errors;
    auto statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 37);
    // With 37 given to the statistics, the twenty nodes take the numbers 25 to 44 (25 + 19 = 44),
    // which puts 37 at index 12, inside the path and not at either end.
    map->Runtime(statistics.get());
    MapNode* node = nullptr;
    ASSERT_TRUE(map->TryNode(25, node));
    EXPECT_EQ(node, map->mapNodes.front().get());
    ASSERT_TRUE(map->TryNode(44, node));
    EXPECT_EQ(node, map->mapNodes.back().get());
    // The camera shrinks the picture by 40 across; the path stays inside what is left.
    Vantor::Bounds bounds = map->RuntimeBounds();
    // Extents are half sizes, so taking 20 from x and z trims 20 from each side.
    bounds.extents = bounds.extents - Vantor::Vector3(20.0f, 0.0f, 20.0f);
    // A map 40 wide or less would leave zero or negative extents here, and the loop below would
    // then fail for a reason that has nothing to do with the nodes.
    EXPECT_GT(bounds.size().x, 0.0f);
    for (const auto& node : map->mapNodes) {
        Vantor::Vector3 at = node->RuntimePosition();
        // Height is levelled with the centre, so only x and z decide whether a node is inside.
        at.y = bounds.center.y;
        EXPECT_TRUE(bounds.Contains(at));
    }
    // The map was handed a raw pointer to the local statistics, and the event is static. Passing
    // null has to take the map's listener off again, or it would stay behind after this test.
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
    // Nothing opens the popup here, so it and its leaderboard content are switched on directly.
    object->SetActive(true);
    popup->contentLeaderboard->sceneObject()->SetActive(true);
    ::GUIRewardValue* reward = popup->guiRewardValue.get();
    ::GUILeaderboardItem* row = popup->leaderboard->playerItem.get();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(row, nullptr);
    // The reward holds two currencies, 20 coins and 5 cups; the row is expected to wait for the
    // cups alone.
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
    // UpdateSetup starts the flight and returns at once. The callback only counts, so the checks
    // can tell "not yet" from "once" and from "twice".
    row->UpdateSetup(reward, setup, [&] { ++calls; });
    EXPECT_TRUE(cups->isPlaying);
    EXPECT_EQ(calls, 0) << "the cups are still flying";
    EXPECT_NE(row->textScore->Text(), setup.scoreFormat);
    // At most 600 steps of a sixtieth of a second, ten seconds in all. A flight that never lands
    // therefore fails the next check and does not hang the test.
    for (int i = 0; i < 600 && calls == 0; ++i) cups->Append(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(row->textScore->Text(), setup.scoreFormat);
    // One more second after the landing shows that further steps do not call back again.
    for (int i = 0; i < 60; ++i) cups->Append(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    Vantor::Player::Reset();
}

class ScenesBadgeTest : public Trevalo::OfflineRun {};

// Each lobby entry a badge id belongs to carries one badge of that id, right under it (a tab's
// in its badge root), and nothing else carries one.
TEST_F(ScenesBadgeTest, EachLobbyEntryCarriesTheBadgeOfItsId) {
    Trevalo::Options options;
    options.data = data.string();
    Trevalo::Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Trevalo::Program::LaunchGame(3600));
    using N = ::NotificationsManager;
    using Entry = std::function<bool(Vantor::SceneObject*)>;
    // The type cannot be deduced from an argument, so the callers below name it through
    // operator(). The result is a test for "this object has that component".
    const auto is = []<typename T>() -> Entry { return [](Vantor::SceneObject* at) { return at->GetComponent<T>() != nullptr; }; };
    // Several tabs share one component class, so the type tells them apart. A tab without a badge
    // root does not count as an entry and so needs no badge.
    const auto tab = [](::GUITab::TabType type) -> Entry {
        return [type](Vantor::SceneObject* at) {
            const auto* found = at->GetComponent<::GUITab>();
            return found != nullptr && found->type == type && found->rootBadge;
        };
    };
    // Maps each badge id to the test that recognises its entry. A badge whose id has no row here
    // stops the test, so a new id needs a new row.
    const std::map<std::string, Entry> entries = {
        {N::GiftDaily, is.operator()<::GUIFeatureGiftsDailyButton>()},
        {N::Wheel, is.operator()<::GUIFeatureWheelButton>()},
        {N::Tasks, is.operator()<::GUIFeatureTasksButton>()},
        {N::Monthly, is.operator()<::GUIFeatureMonthlyButton>()},
        {N::Race, is.operator()<::GUIFeatureRaceButton>()},
        {N::SeasonEvent, is.operator()<::GUIFeatureSeasonButton>()},
        {N::Avatar, is.operator()<::GUIFeatureProfileButton>()},
        {N::GiftStore, tab(::GUITab::TabType::Shop)},
        {N::Hardmode, tab(::GUITab::TabType::HardMode)},
        {N::Leaderboard, tab(::GUITab::TabType::Leaderboard)},
        {N::Garage, tab(::GUITab::TabType::Garage)},
    };
    // Badges are counted over all loaded scenes, owners only under the lobby; the two counts are
    // compared per id at the end.
    std::map<std::string, int> badges, owners;
    Vantor::SceneObject* lobby = nullptr;
    for (int32_t index = 0; index < Vantor::SceneManager::sceneCount(); ++index)
        for (Vantor::SceneObject* root : Vantor::SceneManager::GetSceneAt(index).GetRootObjects()) {
            for (const ::GUINotification* badge : root->GetComponentsInChildren<::GUINotification>(true)) {
                ASSERT_TRUE(entries.contains(badge->identity)) << badge->identity;
                // Only the direct parent is looked at: a badge nested one level deeper would fail.
                Vantor::SceneObject* entry = badge->transform()->parent()->sceneObject();
                EXPECT_TRUE(entries.at(badge->identity)(entry)) << badge->identity << " on " << entry->name();
                EXPECT_TRUE(badge->content) << badge->identity;
                ++badges[badge->identity];
            }
            // The search for owners starts at the HUD's parent, so it takes in the HUD's siblings
            // as well.
            for (::GUIHudLobby* hud : root->GetComponentsInChildren<::GUIHudLobby>(true)) lobby = hud->transform()->parent()->sceneObject();
        }
    // The lobby's entries; shortcuts elsewhere, such as the settings popup's, carry none.
    ASSERT_NE(lobby, nullptr);
    // Going through transforms visits the objects themselves, whatever other components they have.
    for (Vantor::Transform* at : lobby->GetComponentsInChildren<Vantor::Transform>(true))
        for (const auto& [id, entry] : entries)
            if (entry(at->sceneObject())) ++owners[id];
    Vantor::Player::Quit(0);
    Trevalo::Program::Shutdown(0);
    for (const auto& [id, entry] : entries) {
        // Without this check an id with neither entry nor badge would pass as 0 == 0. Two tabs of
        // one kind with a badge each pass as 2 == 2; one badge between them fails.
        EXPECT_GE(owners[id], 1) << id;
        EXPECT_EQ(badges[id], owners[id]) << id;
    }
}

}  // namespace
