/*
 * Exercises the player section together with the statistics section it depends on: avatar
 * conditions and the totals migration read the level counters there, and the migration writes
 * totals back. Build creates both sections from JSON, joins them under one root and then loads the
 * player section as often as the test asks. Construction and loading are separate steps with
 * different effects, so the number of loads matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;

namespace {

class ProfilePlayerTest : public ::testing::Test {
protected:
    // Declared first, so the scene exists before the sections are built and is destroyed after
    // them.
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    StackLog errors;
    std::shared_ptr<ProfileStatistics> statistics;
    std::shared_ptr<ProfilePlayer> player;
    ProfileUser<void> root;

    // A profile of these two sections, loaded once or more.
    void Build(const std::string& statisticsJson, const std::string& playerJson, int loads = 1) {
        auto dto = std::make_shared<DataStatistics>();
        dto->TryJsonString(statisticsJson);
        statistics = ProfileStatistics::New(errors, dto);
        std::shared_ptr<DataPlayer> data;
        // Empty text leaves the data null, which stands for a player without a saved section. That
        // differs from a section saved with missing keys.
        if (!playerJson.empty()) {
            data = std::make_shared<DataPlayer>();
            data->TryJsonString(playerJson);
        }
        player = ProfilePlayer::New(errors, data);
        // Both sections must sit under the same root before Load runs, since the player section
        // works on the statistics beside it.
        root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, player});
        for (int i = 0; i < loads; ++i) player->Load(nullptr);
    }
};

TEST_F(ProfilePlayerTest, NewPlayerTakesTheDefaultsAndOpensFreeAvatarsOnLoad) {
    // Zero loads: the expectations up to the explicit Load describe the section as it was just
    // constructed.
    Build(R"({"timestampFirstSession":1600000000,"levelsProgression":1})", "", 0);
    EXPECT_EQ(player->PlayerName(), "Driver");
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), "fox");
    EXPECT_TRUE(player->PlayerAvatar()->IsOpen());
    ASSERT_EQ(player->Avatars().size(), 4u);
    // The chosen fox is open while the fox in the list is still closed: the chosen avatar is an
    // object of its own and not one of the rows.
    for (const auto& avatar : player->Avatars()) EXPECT_FALSE(avatar->IsOpen());
    EXPECT_FALSE(player->initialized);

    player->Load(nullptr);
    EXPECT_TRUE(player->initialized);
    // The migration has run here too, but at level 1 there are no finished levels to count, so the
    // total stays 0.
    EXPECT_EQ(statistics->CarsMoved(), 0);
    EXPECT_TRUE(player->Avatars()[0]->IsOpen());
    EXPECT_FALSE(player->Avatars()[1]->IsOpen());
    EXPECT_TRUE(player->Avatars()[3]->IsOpen());
    EXPECT_TRUE(player->Avatars()[0]->IsPlayer());
    EXPECT_FALSE(player->Avatars()[3]->IsPlayer());
    EXPECT_EQ(player->Avatars()[0]->SpriteIcon()->name, "avatar_fox");
    EXPECT_FALSE(errors.HasLog());
}

// The totals migration runs on the first load only; a legacy coin total wins over it.
TEST_F(ProfilePlayerTest, MigrationFillsTotalsOnce) {
    Build(R"({"timestampFirstSession":1600000000,"levelsProgression":12,"coinsEarned":500})", R"({"initialized":false})", 2);
    // Level 12 means 11 finished levels: 3 x 11 = 33 cars and 11 hints.
    EXPECT_EQ(statistics->CarsMoved(), 33);
    EXPECT_EQ(statistics->HintsEarned(), 11);
    // The old total of 500 moves into the big-number total and its old field is emptied, so it
    // cannot be taken over twice.
    EXPECT_EQ(statistics->CoinsMoneyEarned().ToString(), BigValue(500).ToString());
    EXPECT_EQ(statistics->CoinsEarned(), 0);
    EXPECT_TRUE(player->ToData()->initialized);

    // A value the migration would not produce: if it ran again on the next load, the total would
    // be back at 33.
    statistics->CarsMoved(1);
    player->Load(nullptr);
    EXPECT_EQ(statistics->CarsMoved(), 1);
}

TEST_F(ProfilePlayerTest, AvatarsOpenByTheirCondition) {
    Build(R"({"timestampFirstSession":1600000000,"levelsProgression":10,"levelsHard":3})",
          R"({"playerName":"Ann","playerAvatar":{"identifier":"gone","isOpen":false},"avatars":[{"identifier":"owl","isOpen":false}]})");
    // An unknown chosen avatar becomes the first row, open.
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), "fox");
    EXPECT_TRUE(player->PlayerAvatar()->IsOpen());
    const auto& owl = player->Avatars()[1];
    const auto& bear = player->Avatars()[2];
    // The owl needs a higher main level and becomes available at 11. The bear is available
    // already.
    EXPECT_FALSE(owl->IsAvailable());
    EXPECT_TRUE(bear->IsAvailable());
    std::shared_ptr<ProfileAvatar> first;
    ASSERT_TRUE(player->FirstAvailableAvatar(first));
    // The first match has to be available and still closed: the fox is open and the owl not yet
    // available, so the search reaches the bear.
    EXPECT_EQ(first->Identifier(), "bear");
    statistics->LevelsProgression(11);
    EXPECT_TRUE(owl->IsAvailable());
    EXPECT_TRUE(player->TryOpenAvatar(*owl));
    // Opening works once. An avatar that is already open gives false.
    EXPECT_FALSE(player->TryOpenAvatar(*owl));

    int32_t avatarEvents = 0, nameEvents = 0;
    const auto a = ProfilePlayer::OnAvatarUpdate.Add([&](ProfilePlayer*) { ++avatarEvents; });
    const auto n = ProfilePlayer::OnNameUpdate.Add([&](ProfilePlayer*) { ++nameEvents; });
    // A name of blanks is refused, and the old name stays.
    EXPECT_FALSE(player->UpdateName("   "));
    EXPECT_EQ(player->PlayerName(), "Ann");
    EXPECT_TRUE(player->UpdateName("Bo"));
    player->UpdateAvatar(player->Avatars()[0]);
    // Choosing the avatar already in use raises no event.
    EXPECT_EQ(avatarEvents, 0);
    player->UpdateAvatar(owl);
    EXPECT_EQ(avatarEvents, 1);
    // The choice takes over the owl's data in its own object, so comparing it with a row by
    // pointer gives no match.
    EXPECT_NE(player->PlayerAvatar(), owl);
    EXPECT_EQ(nameEvents, 1);
    // The events are static and the handlers hold references to local counters, so they must be
    // removed before the test returns.
    ProfilePlayer::OnAvatarUpdate.Remove(a);
    ProfilePlayer::OnNameUpdate.Remove(n);

    // The saved list holds every row in the order of the settings, although the loaded text named
    // just the owl. The bear stays closed: being available does not open it.
    EXPECT_EQ(player->ToData()->ToJsonString(),
              R"({"playerName":"Bo","playerAvatar":{"identifier":"owl","isOpen":true},"avatars":[)"
              R"({"identifier":"fox","isOpen":true},{"identifier":"owl","isOpen":true},)"
              R"({"identifier":"bear","isOpen":false},{"identifier":"cat","isOpen":true}],"initialized":true})");
}

}  // namespace
