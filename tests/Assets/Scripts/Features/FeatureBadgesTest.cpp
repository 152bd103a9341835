#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

namespace {

using Prefs = Quorvik::Engine::PlayerPrefsUtils;

void BadgeManager(Vantor::Transform* parent) {
    Vantor::SceneObject::Create("NotificationsManager", parent)->AddComponent<NotificationsManager>();
}

// The running badge manager over a played profile, every announcement recorded; the race opens
// at level 8 and the wheel and league at 1.
class FeatureBadgesTest : public FlowTests::FlowFixture {
protected:
    FeatureBadgesTest() {
        resources = "push/Resources";
        extraManagers = BadgeManager;
    }
    void SetUp() override {
        FlowFixture::SetUp();
        manager = NotificationsManager::Running();
        ASSERT_NE(manager, nullptr);
        handleFeature = NotificationsManager::OnFeatureNotificationChange.Add(
            [this](NotificationsManager*, const std::string& id) { announced.push_back(id); });
        handleTemporary = NotificationsManager::OnTemporaryNotificationChange.Add(
            [this](NotificationsManager*, const std::string& key) { marks.push_back(key); });
    }
    void TearDown() override {
        NotificationsManager::OnFeatureNotificationChange.Remove(handleFeature);
        NotificationsManager::OnTemporaryNotificationChange.Remove(handleTemporary);
        FlowFixture::TearDown();
    }

    static ProfileGarage* Garage() { return Root()->Segment<ProfileGarage>(); }
    // A vehicle bought with coins once level 3 is behind the player.
    static std::shared_ptr<ProfileGarageVehicle> CoinVehicle(VehicleType type, int32_t price) {
        GarageSettings::Vehicle row;
        row.type = type;
        row.conditionType = AccessCondition::Progress;
        row.conditionValue = "3";
        row.costType = MoneyType::Coins;
        row.costValue = price;
        return ProfileGarageVehicle::New(row, false, false);
    }
    static bool Flag(const char* prefix, const std::string& key) { return Prefs::GetBool(prefix + key, false); }

    NotificationsManager* manager = nullptr;
    std::vector<std::string> announced;
    std::vector<std::string> marks;
    Vantor::EventHandle handleFeature;
    Vantor::EventHandle handleTemporary;
};

// A vehicle seen while out of reach waits at the next "garage"; once the bank holds its price,
// the bank's refresh on the next frame clears both flags and the badge is lit again.
TEST_F(FeatureBadgesTest, AVehicleSeenOutOfReachShowsAgainOnceAffordable) {
    Statistics()->LevelsProgression(10);
    Take(MoneyType::Coins);
    Garage()->ReplaceItems(ProfileGarage::VehicleList{CoinVehicle(VehicleType::RedSedan, 500)});
    Vantor::Player::Step(1);
    EXPECT_FALSE(manager->HasNotification("garage"));  // no mark while it cannot be opened
    manager->SeenTemporaryNotification("RedSedan", true);
    EXPECT_TRUE(Flag(NotificationsManager::PrefsSeen, "RedSedan"));
    EXPECT_TRUE(Flag(NotificationsManager::PrefsUnseenWait, "RedSedan"));
    Give(MoneyType::Coins, 500);
    EXPECT_TRUE(NotificationsManager::SeenTempNotification("RedSedan"));  // deferred to the next frame
    announced.clear();
    Vantor::Player::Step(1);
    EXPECT_EQ(announced, (std::vector<std::string>{"monthly", "race", "garage", "context_tasks"}));
    EXPECT_FALSE(Flag(NotificationsManager::PrefsSeen, "RedSedan"));
    EXPECT_FALSE(Flag(NotificationsManager::PrefsUnseenWait, "RedSedan"));
    EXPECT_TRUE(manager->HasNotification("garage"));
    EXPECT_TRUE(NotificationsManager::HasActiveTempNotification("RedSedan"));
}

// Any number of bank changes in one frame: one announcement of each of the four ids, once.
TEST_F(FeatureBadgesTest, BankChangesOfOneFrameAnnounceOnce) {
    Vantor::Player::Step(1);
    announced.clear();
    for (int i = 0; i < 3; ++i) Give(MoneyType::Coins, 5);
    EXPECT_TRUE(announced.empty());
    Vantor::Player::Step(1);
    EXPECT_EQ(announced, (std::vector<std::string>{"monthly", "race", "garage", "context_tasks"}));
    Vantor::Player::Step(2);
    EXPECT_EQ(announced.size(), 4u);
}

// With no race board open, the badge is lit from the race's unlock level on.
TEST_F(FeatureBadgesTest, TheRaceIsLitFromItsUnlockLevelWithoutABoard) {
    ProfileRace* race = Root()->Segment<ProfileRace>();
    ASSERT_NE(race, nullptr);
    ASSERT_FALSE(race->IsOpen());
    Statistics()->LevelsProgression(7);
    EXPECT_FALSE(manager->HasNotification("race"));
    Statistics()->LevelsProgression(8);
    EXPECT_TRUE(manager->HasNotification("race"));
}

// Ids outside the table, "context_tasks" among them, are never lit, and an announcement of one
// is raised all the same.
TEST_F(FeatureBadgesTest, IdsOutsideTheTableAreNeverLit) {
    Statistics()->LevelsProgression(10);
    for (const char* id : {"context_tasks", "", "Race", "shop"}) EXPECT_FALSE(manager->HasNotification(id)) << id;
    NotificationsManager::UpdateNotification("shop");
    EXPECT_EQ(announced, (std::vector<std::string>{"shop"}));
}

// Seeing a seen key again stores nothing and announces no group, but its mark event is raised.
TEST_F(FeatureBadgesTest, ReSeeingASeenKeyRaisesOnlyItsMarkEvent) {
    ProfilePlayer* player = Root()->Segment<ProfilePlayer>();
    ASSERT_NE(player, nullptr);
    for (const auto& avatar : player->Avatars())
        if (avatar->Identifier() == "owl") avatar->Open();
    EXPECT_TRUE(NotificationsManager::HasTempNotification("owl"));
    EXPECT_FALSE(NotificationsManager::HasTempNotification("fox"));  // no condition: never marked
    EXPECT_TRUE(manager->HasNotification("avatar"));
    NotificationsManager::SeenTempNotification("owl", true);
    EXPECT_EQ(announced, (std::vector<std::string>{"avatar"}));
    EXPECT_EQ(marks, (std::vector<std::string>{"owl"}));
    EXPECT_FALSE(manager->HasNotification("avatar"));
    NotificationsManager::SeenTempNotification("owl", true);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(marks, (std::vector<std::string>{"owl", "owl"}));
    EXPECT_TRUE(NotificationsManager::SeenTempNotification("owl"));
}

// The first play of a profile marks the coin vehicles that can already be opened seen; the
// flag keeps it from running again.
TEST_F(FeatureBadgesTest, TheFirstPlayMarksOpenableCoinVehiclesSeenOnce) {
    Statistics()->LevelsProgression(10);
    GarageSettings::Vehicle season;
    season.type = VehicleType::BlueSedan;
    season.conditionType = AccessCondition::Bundle;
    Garage()->ReplaceItems(ProfileGarage::VehicleList{CoinVehicle(VehicleType::RedSedan, 5), ProfileGarageVehicle::New(season, false, false)});
    Prefs::DeleteKey(NotificationsManager::PrefsInitialized);
    Prefs::DeleteKey(std::string(NotificationsManager::PrefsSeen) + "RedSedan");
    Quorvik::Engine::ProfileManager::OnDidPlayUser().Raise(Root());
    EXPECT_TRUE(Flag(NotificationsManager::PrefsSeen, "RedSedan"));
    EXPECT_FALSE(Flag(NotificationsManager::PrefsSeen, "BlueSedan"));
    EXPECT_TRUE(Prefs::GetBool(NotificationsManager::PrefsInitialized, false));
    manager->SeenTemporaryNotification("RedSedan", false);
    Quorvik::Engine::ProfileManager::OnDidPlayUser().Raise(Root());
    EXPECT_FALSE(Flag(NotificationsManager::PrefsSeen, "RedSedan"));
}

// The hard-mode badges over both tracks, at level 41 with the mode open at 16.
class HardmodeBadgesTest : public FlowTests::FlowFixture {
protected:
    HardmodeBadgesTest() { extraManagers = BadgeManager; }
    void SetUp() override {
        FlowFixture::SetUp();
        HardmodeTests::Import(40, 40);
        Statistics()->LevelsProgression(41);
    }
};

// Only super levels to play: "hardmode" is lit through "hardmode_super".
TEST_F(HardmodeBadgesTest, HardmodeIsLitWithOnlySuperLevels) {
    const auto section = HardmodeTests::Install(Root());
    NotificationsManager* manager = NotificationsManager::Running();
    ASSERT_NE(manager, nullptr);
    for (int32_t n = 1; n <= 16; ++n) ASSERT_TRUE(section->PassLevel(LevelType::HardmodeBasic, n)) << n;
    // Levels 17 on ask for more progression than there is.
    Statistics()->LevelsProgression(16);
    Statistics()->LevelsHard(10);
    EXPECT_FALSE(manager->HasNotification("hardmode_basic"));
    EXPECT_TRUE(manager->HasNotification("hardmode_super"));
    EXPECT_TRUE(manager->HasNotification("hardmode"));
    Statistics()->LevelsProgression(15);  // the mode itself closes
    EXPECT_FALSE(manager->HasNotification("hardmode"));
}

// Without a running manager every static entry is neutral.
class BadgesWithoutManagerTest : public FlowTests::FlowFixture {};

TEST_F(BadgesWithoutManagerTest, EveryStaticEntryIsNeutral) {
    ASSERT_EQ(NotificationsManager::Running(), nullptr);
    int raised = 0;
    const auto feature = NotificationsManager::OnFeatureNotificationChange.Add([&](NotificationsManager*, const std::string&) { ++raised; });
    const auto temporary =
        NotificationsManager::OnTemporaryNotificationChange.Add([&](NotificationsManager*, const std::string&) { ++raised; });
    NotificationsManager::UpdateNotification("garage");
    NotificationsManager::SeenTempNotification("owl", true);
    EXPECT_FALSE(NotificationsManager::SeenTempNotification("owl"));
    EXPECT_FALSE(NotificationsManager::HasTempNotification("owl"));
    EXPECT_FALSE(NotificationsManager::HasActiveTempNotification("RedSedan"));
    EXPECT_FALSE(Prefs::HasKey(std::string(NotificationsManager::PrefsSeen) + "owl"));
    EXPECT_EQ(raised, 0);
    NotificationsManager::OnFeatureNotificationChange.Remove(feature);
    NotificationsManager::OnTemporaryNotificationChange.Remove(temporary);
}

}  // namespace
