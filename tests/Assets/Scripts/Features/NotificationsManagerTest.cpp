/*
 * Checks that a garage and a store gift refresh their badge groups through the static change event
 * of the manager. A test sets `managers`, starts the game so that a manager runs, and collects the
 * ids the event raises. Calls made before the start raise nothing, which separates an ignored
 * refresh from a recorded one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace {

class NotificationsManagerTest : public LaunchTests::GameSceneFixture {};

// The garage refreshes its badge group on every change, and only a running manager records it.
TEST_F(NotificationsManagerTest, TheGarageRefreshesItsBadgeGroup) {
    std::vector<std::string> raised;
    const auto handle = NotificationsManager::OnFeatureNotificationChange.Add(
        [&](NotificationsManager*, const std::string& id) { raised.push_back(id); });
    auto garage = std::make_shared<ProfileGarage>();
    GarageSettings::Vehicle row;
    row.type = VehicleType::RedSedan;
    garage->AppendItems(ProfileGarage::VehicleList{ProfileGarageVehicle::New(row, false, false)});
    ProfileGarageVehicle* red = garage->Vehicles()[0].get();

    NotificationsManager::UpdateNotification("garage");  // no launcher yet
    EXPECT_TRUE(raised.empty());

    // Has to be set before StartGame, which is what brings the manager into the scene.
    managers = [](Vantor::Transform* parent) {
        Vantor::SceneObject::Create("Notifications", parent)->AddComponent<NotificationsManager>();
    };
    ASSERT_TRUE(StartGame());
    NotificationsManager* manager = Quorvik::Engine::GameLauncher::Manager<NotificationsManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(garage->OpenVehicle(red));
    ASSERT_TRUE(garage->EquipVehicle(red));
    EXPECT_FALSE(garage->UnequipVehicle(red));  // the last one stays, and nothing is refreshed
    // One entry each for opening and equipping; the call before the start and the refused unequip
    // added none.
    EXPECT_EQ(raised, (std::vector<std::string>{"garage", "garage"}));
    // The event is static and the handler writes to a local list, so it must be removed before the
    // test returns.
    NotificationsManager::OnFeatureNotificationChange.Remove(handle);
}

// A store gift refreshes its badge group once, when its cooldown runs out.
TEST_F(NotificationsManagerTest, AStoreGiftRefreshesItsBadgeGroupWhenReady) {
    managers = [](Vantor::Transform* parent) {
        Vantor::SceneObject::Create("Notifications", parent)->AddComponent<NotificationsManager>();
    };
    ASSERT_TRUE(StartGame());
    NotificationsManager* manager = Quorvik::Engine::GameLauncher::Manager<NotificationsManager>();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> refreshed;
    // Added after the start, so refreshes raised during launch are not counted.
    const auto handle = NotificationsManager::OnFeatureNotificationChange.Add(
        [&](NotificationsManager*, const std::string& id) { refreshed.push_back(id); });
    StoreSettings::StoreGift setup;
    setup.identifier = "steps";
    setup.rewards = {{1, MoneyType::Coins, 10, 60.0f}};
    ProfileStoreGift gift(setup, 1, Quorvik::Engine::TimeTable::New(std::chrono::seconds(60)));
    // The cooldown is 60 seconds: 59 leave it one short, the next second completes it, and the
    // update after that finds the gift ready already and stays silent.
    gift.Update({}, std::chrono::seconds(59), false);
    EXPECT_TRUE(refreshed.empty());
    gift.Update({}, std::chrono::seconds(1), false);
    gift.Update({}, std::chrono::seconds(1), false);
    EXPECT_EQ(refreshed, (std::vector<std::string>{"gift_store"}));
    NotificationsManager::OnFeatureNotificationChange.Remove(handle);
}

}  // namespace
