/*
 * Checks how ProfileManager carries the game through its level sequences, feeds task counters,
 * replaces old profiles and reloads damaged ones. Sequences and profile loads finish over several
 * frames, so the tests step the player until a callback has run or a frame limit is reached, and
 * then look at the profile, the stored text and the log. The profile root and its sections are
 * shared within a test. The reload test works on the same preferences keys as StandaloneManager
 * and therefore has to manage the stored text and its backup itself.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Core/Templates.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"

namespace {

using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;

using GameProfileManagerTest = ProfileTests::GameProfileManagerFixture;

TEST_F(GameProfileManagerTest, VictoryLevelCountsSavesAndOpensTheNextLevel) {
    ASSERT_NE(Root(), nullptr);
    ASSERT_TRUE(Welcome());
    Statistics()->LevelsProgression(7);
    // The open level is set to 7 to match the statistics, so the later 8 can come from the victory
    // alone.
    Root()->Current(LevelType::Progress, 7, nullptr);
    ASSERT_TRUE(Final(::ProfileManager::VictoryLevel));
    EXPECT_EQ(Statistics()->LevelsProgression(), 8);
    EXPECT_EQ(Root()->Segment<ProfileLevel>()->Number(), 8);
    // Looks into the stored text, so the sequence must have saved the new level and not just
    // changed it in memory.
    EXPECT_NE(Stored().find("\"levelsProgression\":8"), std::string::npos);
    EXPECT_TRUE(Game()->IsUserPlay());

    // The lobby after a victory records it the same way.
    ASSERT_TRUE(Final(::ProfileManager::VictoryLobby));
    // The lobby sequence counts the win, 8 to 9, but opens no level, so the level section still
    // shows 8.
    EXPECT_EQ(Statistics()->LevelsProgression(), 9);
    EXPECT_EQ(Root()->Segment<ProfileLevel>()->Number(), 8);
}

TEST_F(GameProfileManagerTest, ASequenceStartedWhileAnotherRunsIsRefused) {
    ASSERT_NE(Root(), nullptr);
    bool first = false, second = false;
    ::ProfileManager::WelcomeLevel([&](ProfileTrevalo*, std::function<void()> done) {
        // A sequence hands its callback a function that must be called for the sequence to end.
        // The second callback ignores its own because it is not expected to run.
        first = true;
        done();
    });
    ::ProfileManager::RestartLevel([&](ProfileTrevalo*, std::function<void()>) { second = true; });
    // Both sequences were started before any frame passed, so the second met the first one still
    // running. Stepping gives either callback up to 240 frames to arrive.
    StepUntil([&] { return first; }, 240);
    EXPECT_TRUE(first);
    // The refused sequence is dropped with a log line. It is not queued behind the first.
    EXPECT_FALSE(second);
    EXPECT_FALSE(Lines("[ProfileManager]:Check logic").empty());
    // Once it ended the next one runs.
    EXPECT_TRUE(Final(::ProfileManager::RestartLevel));
    EXPECT_TRUE(Final(::ProfileManager::RestartLobby));
    EXPECT_TRUE(Final(::ProfileManager::StageLevel));
}

TEST_F(GameProfileManagerTest, TaskHooksCountOnlyOnceDailyQuestsAreOpen) {
    ASSERT_NE(Root(), nullptr);
    auto* tasks = Root()->Segment<ProfileTasks>();
    const CostValue spent = Cost({{MoneyType::Coins, 50}, {MoneyType::Tickets, 2}});
    // The counters of the fixture's one set, by task type.
    const auto passes = [tasks] {
        // Lists type and count in the order of the task set and leaves out zero counters, so an
        // unexpected count shows up as an extra entry in the comparison.
        std::vector<std::pair<TaskType, int32_t>> counted;
        for (const auto& task : tasks->Tasks())
            if (task->Pass() > 0) counted.emplace_back(task->Type(), task->Pass());
        return counted;
    };
    ASSERT_TRUE(tasks->HasSetup());
    // The flow's profile load starts the period; this scene has no flow.
    tasks->Load(nullptr);
    ASSERT_TRUE(tasks->IsActive());
    ::ProfileManager::UpdateTaskSpendMoney(spent);
    // The hook itself checks the feature: the money spent while daily quests are closed is lost to
    // the counters and not made up for later.
    EXPECT_TRUE(passes().empty());
    EXPECT_FALSE(::ProfileManager::IsFeatureOpen(FeatureType::DailyQuests));

    Statistics()->LevelsProgression(3);
    EXPECT_TRUE(::ProfileManager::IsFeatureOpen(FeatureType::DailyQuests));
    ::ProfileManager::UpdateTaskSpendMoney(spent);
    ::ProfileManager::UpdateTaskSpendMoney(Cost({{MoneyType::Cups, 4}}));
    ::ProfileManager::UpdateTaskSpendBonus(Cost({{MoneyType::Hints, 1}, {MoneyType::Coins, 9}}));
    ::ProfileManager::UpdateTaskEarn(Cost({{MoneyType::Sirens, 3}}));
    using Update = std::pair<TaskType, int32_t>;
    // SpendCoins is 50: the first spend came too early, and the 9 coins passed to the bonus hook
    // are ignored there. The 4 cups move no counter.
    EXPECT_EQ(passes(), (std::vector<Update>{{TaskType::SpendCoins, 50},
                                                   {TaskType::SpendTickets, 2},
                                                   {TaskType::SpendHints, 1},
                                                   {TaskType::EarnSirens, 3}}));
    // A feature of no presentation opens only once seen.
    Statistics()->LevelsProgression(5);
    EXPECT_FALSE(::ProfileManager::IsFeatureOpen(FeatureType::Garage));
    Statistics()->SeenFeature(FeatureType::Garage);
    EXPECT_TRUE(::ProfileManager::IsFeatureOpen(FeatureType::Garage));
}

TEST_F(GameProfileManagerTest, ReturnFromTheBackgroundWritesTheSecondsAway) {
    ASSERT_NE(Root(), nullptr);
    ASSERT_TRUE(Welcome());
    Quorvik::Engine::GameLauncher::OnGameBackground().Raise();
    Pass(30);
    Quorvik::Engine::GameLauncher::OnGameForeground().Raise();
    // The pause is kept in seconds, in the same preference that decides about the return
    // interstitial.
    EXPECT_FLOAT_EQ(::ProfileManager::PrefsAdvertisementInterBackground.Value(), 30.0f);
}

TEST_F(GameProfileManagerTest, ProfilesBelowTheFirstReleaseAreReplaced) {
    ASSERT_NE(Root(), nullptr);
    const std::pair<std::string, std::string> user{"u-1", "Ann"};
    auto early = std::make_shared<ProfileTrevalo>();
    // The last argument is the main level. A profile that is carried over keeps 6, a replaced one
    // starts at 1.
    early->Init("u-1", "Ann", "0.9.5", std::chrono::seconds(1700000000), 6);
    const auto replaced = Game()->ProgressUpgrade(user, early);
    // Compares the pointers: an old profile gives way to a new object, with the user id carried
    // over but neither version nor progress.
    ASSERT_NE(replaced, early);
    EXPECT_EQ(replaced->UserId(), "u-1");
    EXPECT_NE(replaced->Version(), "0.9.5");
    EXPECT_EQ(replaced->Segment<ProfileStatistics>()->LevelsProgression(), 1);
    EXPECT_FALSE(Lines("[ProfileManager]:Repair progress early u-1").empty());

    auto kept = std::make_shared<ProfileTrevalo>();
    // 1.0.0 is accepted as it is, so the bound lies above 0.9.5 and includes 1.0.0.
    kept->Init("u-1", "Ann", "1.0.0", std::chrono::seconds(1700000000), 6);
    EXPECT_EQ(Game()->ProgressUpgrade(user, kept)->Segment<ProfileStatistics>()->LevelsProgression(), 6);
}

TEST_F(GameProfileManagerTest, VehicleSetUpRunsOnTheFirstPlayOfTheInstallation) {
    ASSERT_NE(Root(), nullptr);
    // The flag is a stored preference, so this start value depends on the test beginning with
    // fresh preferences.
    EXPECT_FALSE(::ProfileManager::PrefsInitPresentationVehicles.Value());
    ASSERT_TRUE(Welcome());
    EXPECT_TRUE(::ProfileManager::PrefsInitPresentationVehicles.Value());
}

// Until tournaments run no board is available or claimed; scores reach the section with the
// total time played.
TEST_F(GameProfileManagerTest, ScoreBoardOperationsAnswerThroughTheLeaderboard) {
    ASSERT_NE(Root(), nullptr);
    // Counts the callbacks that ran. The expectations inside a callback would pass unnoticed if it
    // were never called.
    int answers = 0;
    Game()->Available("league", "u", [&](bool available) {
        ++answers;
        EXPECT_FALSE(available);
    });
    Game()->Board("league", "u", [&](std::shared_ptr<Quorvik::Engine::ScoreBoard> board) {
        ++answers;
        EXPECT_EQ(board, nullptr);
    });
    Game()->Reward("league", "u", [&](CostValue reward) {
        ++answers;
        EXPECT_TRUE(reward.IsEmpty());
    });
    // A null callback is accepted and adds no answer, so the count stays at 3.
    Game()->Available("league", "u", nullptr);
    EXPECT_EQ(answers, 3);
    auto* league = Root()->Segment<ProfileLeaderboard>();
    // Puts a board into the section directly, since nothing in this test starts a tournament.
    league->leaderBoard = LeagueTests::Board("u", {{"u", 3}, {"bot", 10}}, {}, std::chrono::seconds(60));
    Game()->Score("league", "u", 12);
    Quorvik::Engine::ScoreBoard::Leader leader;
    ASSERT_TRUE(league->leaderBoard->User("u", leader));
    // The score is added and not replaced: 3 + 12 = 15. That passes the bot's 10, so the user
    // moves to place 1.
    EXPECT_EQ(std::get<2>(leader)->Score(), 15);
    EXPECT_EQ(std::get<0>(leader), 1);
}

// A saved section of another JSON kind does not read: it starts from its defaults with a warning,
// the other sections keep their saved values, and the first save keeps the stored text aside.
TEST_F(GameProfileManagerTest, ASectionOfAnotherKindStartsAgainAndTheStoredTextIsKept) {
    using Quorvik::Engine::JsonObject;
    using Quorvik::Engine::JsonUtils;
    using Quorvik::Engine::JsonValue;
    ASSERT_NE(Root(), nullptr);
    const std::pair<std::string, std::string> user{Root()->UserId(), Root()->UserName()};
    // Level 6 and 777 coins differ from a fresh profile, so a section that was wrongly reset would
    // show in the comparisons.
    Statistics()->LevelsProgression(6);
    Root()->Segment<ProfileBank>()->Reward(Cost({{MoneyType::Coins, 777}}), "test", false);
    // The undamaged text is the base of every round and the reference for the sections that must
    // survive.
    const std::string saved = *Root()->ToRaw();
    // Gives a section's own JSON text, or "none" when the text does not decode, the key is absent
    // or its value is not an object.
    const auto section = [](const std::string& text, const std::string& key) {
        std::shared_ptr<JsonObject> root;
        if (!JsonUtils::ObjectDecode(text, root) || !root) return std::string("none");
        const JsonValue* value = root->Find(key);
        return value && value->IsObject() ? JsonUtils::ObjectEncode(*value->AsObject()) : std::string("none");
    };
    // Pairs the key in the saved text with the name that the warning uses for that section.
    const struct {
        const char* key;
        const char* name;
    } sections[] = {{"bank", "DataBank"}, {"store", "DataStore"}, {"garage", "DataGarage"}, {"player", "DataPlayer"}};
    // Lines that name the text anywhere.
    const auto count = [this](const std::string& text) {
        std::size_t found = 0;
        for (const auto& line : Logged()) found += line.find(text) != std::string::npos;
        return found;
    };
    // A string, a number, an array and a default-built value: four kinds that are not an object.
    // With four sections this makes 16 rounds.
    const JsonValue damages[] = {JsonValue("x"), JsonValue(7), JsonValue(Quorvik::Engine::JsonArray::New()), JsonValue()};
    for (const auto& damaged : sections) {
        for (const JsonValue& damage : damages) {
            SCOPED_TRACE(std::string(damaged.key) + " as " + std::string(damage.TypeName()));
            std::shared_ptr<JsonObject> root;
            // Decodes the undamaged text afresh, so the damage of one round does not reach the
            // next.
            ASSERT_TRUE(JsonUtils::ObjectDecode(saved, root));
            root->Set(damaged.key, damage);
            const std::string text = JsonUtils::ObjectEncode(*root);
            // Removes the backup of the previous round, so the one found after the load must have
            // been written by this load.
            Vantor::Prefs::DeleteKey(::StandaloneManager::PrefsBackup);
            Vantor::Prefs::SetString(::StandaloneManager::PrefsProfile, text);
            Vantor::Prefs::Save();
            const std::string warning = std::string(damaged.name) + " corrupted";
            // The log is not cleared between rounds, so the test counts the warnings before the
            // load and expects more afterwards.
            const std::size_t warned = count(warning);
            bool done = false;
            Quorvik::Engine::IProfileManager::PrepareAutomatic(user, [&](const auto&) { done = true; });
            StepUntil([&] { return done; }, 240);
            ASSERT_TRUE(done);
            EXPECT_GT(count(warning), warned);
            // The backup is the damaged text exactly as it was stored, not a repaired or newly
            // encoded form of it.
            EXPECT_EQ(Vantor::Prefs::GetString(::StandaloneManager::PrefsBackup), text);
            EXPECT_EQ(Statistics()->LevelsProgression(), 6);
            const std::string now = Stored();
            // The condition below compares pointers, not text. That works because both rows come
            // from this one array.
            for (const auto& other : sections)
                if (other.key != damaged.key) {
                    EXPECT_EQ(section(now, other.key), section(saved, other.key)) << other.key;
                }
            // The damaged section has been saved as an object again, so the next load has nothing
            // left to repair.
            EXPECT_NE(section(now, damaged.key), "none");
        }
    }
    // A missing section is a fresh one: no warning, nothing kept aside.
    std::shared_ptr<JsonObject> root;
    ASSERT_TRUE(JsonUtils::ObjectDecode(saved, root));
    // An absent key is treated differently from a key with a wrong value: it reads as a section
    // that does not exist yet.
    root->Remove("garage");
    Vantor::Prefs::DeleteKey(::StandaloneManager::PrefsBackup);
    Vantor::Prefs::SetString(::StandaloneManager::PrefsProfile, JsonUtils::ObjectEncode(*root));
    Vantor::Prefs::Save();
    const std::size_t warned = count("DataGarage corrupted");
    bool done = false;
    Quorvik::Engine::IProfileManager::PrepareAutomatic(user, [&](const auto&) { done = true; });
    StepUntil([&] { return done; }, 240);
    // Compared with the count taken before the load, because the rounds above have already logged
    // this same warning for the garage.
    EXPECT_EQ(count("DataGarage corrupted"), warned);
    EXPECT_FALSE(Vantor::Prefs::HasKey(::StandaloneManager::PrefsBackup));
    EXPECT_EQ(section(Stored(), "bank"), section(saved, "bank"));
}

}  // namespace
