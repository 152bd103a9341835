/*
 * Checks how the daily tasks pick a set, count progress, pay out points and gifts, and survive a
 * save. Import writes sheet text into the shared TasksSettings asset, and Load then builds a
 * ProfileTasks from a saved record, or from none for a new profile, so Import has to come first.
 * From there the tests feed in game actions through UpdateTask and time through Tick, and read the
 * outcome from the tasks, their gifts, the log and the record that ToData returns. The events are
 * static, so a test that adds a handler also removes it.
 */
#include "Assets/Scripts/Features/ProfileTasks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using std::chrono::minutes;
using std::chrono::seconds;

// "big" lists Coins twice on purpose: 100 + 50 must come out as one entry of 150.
constexpr const char* RewardsDefault = "REWARDS\nsmall\nCoins,50\nbig\nCoins,100\nTickets,2\nCoins,50\nREWARDS\n";
// Sets 1 to 3, a day each; the second has a daily-challenge task.
constexpr const char* SetupDefault =
    "TASKS-SETUP\none,86400,small,small,big,10,20,30,5\ntwo,86400,small,big,big,10,20,30,5\nthree,60,small,small,small,5,10,15,5\n";
// A row gives identifier, task type, goal and points. In set two the points add up to 10 + 15 + 5
// = 30, exactly its last gift threshold, so a replaced task has to keep the points of the one it
// stands in for.
constexpr const char* ItemsDefault =
    "TASKS-ITEMS\none\nwin3,PassLevelMain,3,10,task_win\nspend,SpendCoins,100,10,task_spend\ncars,PassCar,2,10,task_cars\n"
    "two\nwin1,PassLevelMain,1,10,task_win\nmonthly,PassLevelDaily,1,15,task_monthly\ntickets,SpendTickets,20,5,task_tickets\n"
    "three\nspin,SpinFortuneWheel,1,5,task_spin\nrace,EnterRace,1,10,task_race\nTASKS-ITEMS\n";

// The daily tasks over settings imported as a sheet, before the first lookup builds the list.
class ProfileTasksTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is constructed first and destroyed last, and covers the
    // scene's whole life.
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/flow/Resources"};

    void SetUp() override { MoneyTypeExtension::Currencies(); }

    // Each argument carries its own section marker, so a test can swap one section and keep the
    // others. The sheet text puts the rewards first although they are the last parameter.
    static void Import(const std::string& setup = SetupDefault, const std::string& items = ItemsDefault,
                       const std::string& rewards = RewardsDefault) {
        GameTests::GameScene::Asset<TasksSettings>()->ImportSheet(*SheetTable::New(
            "Tasks", 11, std::nullopt,
            TableArray::New("TASKS\n" + rewards + setup + items + "TASKS\n", TableType::Separator::Comma, TableType::Warp::Line,
                            TableType::Version::PlusMinus)));
    }
    // Null data stands for a new profile. No user is passed to Load here, so these tests run the
    // tasks without any other profile segment.
    static std::shared_ptr<ProfileTasks> Load(const std::shared_ptr<DataTasks>& data = nullptr) {
        StackLog log;
        auto tasks = ProfileTasks::New(log, data);
        tasks->Load(nullptr);
        return tasks;
    }
    // The list keeps ownership of the returned pointer; an unknown identifier gives null.
    static ProfileTaskItem* Task(const ProfileTasks& tasks, const std::string& identifier) {
        for (const auto& task : tasks.Tasks())
            if (task->Identifier() == identifier) return task.get();
        return nullptr;
    }
    // Keeps the order of the list, so comparing the result also checks the position of each task.
    static std::vector<std::string> Identifiers(const ProfileTasks& tasks) {
        std::vector<std::string> names;
        for (const auto& task : tasks.Tasks()) names.push_back(task->Identifier());
        return names;
    }
    static void Tick(ProfileTasks& tasks, TimeSpan delta) { tasks.Update(nullptr, TimeSpan{}, delta, false); }
    // Counts lines holding the text, over everything captured since the test began; two matches in
    // one line count once.
    int32_t Logged(const std::string& text) {
        int32_t count = 0;
        for (const auto& line : capture.Texts()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(ProfileTasksTest, ASetWithoutASetupRowLeavesAGapInTheNumbers) {
    Import("TASKS-SETUP\none,60,small,small,big,1,2,3,4\nthree,60,small,small,small,1,2,3,4\n");
    const auto& setups = TasksSettings::ValueTaskSetup();
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].Number(), 1);
    // The number comes from the row's name, not its position: the second row is "three" and so has
    // number 3.
    EXPECT_EQ(setups[1].Number(), 3);
    EXPECT_EQ(TasksSettings::TasksDaysRange(), (std::pair<int32_t, int32_t>{1, 3}));
    TasksSettings::TasksSetup setup;
    // 2 lies inside the range of 1 to 3 and 4 outside it; both are refused, so being in the range
    // does not prove that a set exists.
    EXPECT_FALSE(TasksSettings::SetupTasks(2, setup));
    EXPECT_FALSE(TasksSettings::SetupTasks(4, setup));
    EXPECT_EQ(Logged("Tasks for day 2 does not exist"), 1);
    // Two rows of one currency add up in the gift.
    ASSERT_TRUE(TasksSettings::SetupTasks(1, setup));
    // The third gift of set one is "big", the second block of the reward rows, hence index 2
    // against index 1.
    EXPECT_EQ(setup.Gifts()[2].Value().Format(false), TasksSettings::ValueRewards()[1].Cost().Format(false));
    EXPECT_EQ(setup.Gifts()[2].Value()[CurrencyValue::Type(MoneyType::Coins)].Format(false), "150");
}

TEST_F(ProfileTasksTest, TheAlternativeOfTheDailyTaskTakesItsPointsAndLeavesTheListAlone) {
    Import();
    TasksSettings::TasksSetup setup;
    // Of set one's rows, win3 shares its type with win1 of set two; spend is the first whose type
    // set two lacks.
    ASSERT_TRUE(TasksSettings::SetupTasksWithoutDaily(2, setup));
    EXPECT_EQ(setup.Tasks()[1].identifier, "spend");
    // 15 comes from the replaced "monthly" row; the own value of "spend" is 10.
    EXPECT_EQ(setup.Tasks()[1].pointsReward, 15);
    // The shared list keeps its own rows.
    TasksSettings::TaskItem item;
    ASSERT_TRUE(TasksSettings::ContainsTask("spend", item));
    EXPECT_EQ(item.pointsReward, 10);
    // Reusing the same setup object shows that a lookup overwrites what the previous one left in
    // it.
    ASSERT_TRUE(TasksSettings::SetupTasks(2, setup));
    EXPECT_EQ(setup.Tasks()[1].identifier, "monthly");
}

TEST_F(ProfileTasksTest, ANewProfileStartsOnTheSecondSetAndPeriodsCycle) {
    Import();
    auto tasks = Load();
    EXPECT_EQ(tasks->Number(), 2);
    // The target is the last of the three gift thresholds 10, 20, 30.
    EXPECT_EQ(tasks->PointsTarget(), 30);
    EXPECT_TRUE(tasks->IsActive());
    int32_t finished = 0, renewed = 0;
    auto finish = ProfileTasks::OnFinishTasks.Add([&](ProfileTasks*) { ++finished; });
    auto renew = ProfileTasks::OnNewTasks.Add([&](ProfileTasks*) { ++renewed; });
    // Ten minutes past the end: one new set with a full period.
    Tick(*tasks, std::chrono::hours(24) + minutes(10));
    EXPECT_EQ(tasks->Number(), 3);
    EXPECT_EQ(tasks->Timer().Pass(), TimeSpan{0});
    EXPECT_EQ(tasks->Timer().Interval(), seconds(60));
    // Reaching the interval exactly is enough to end the set, and after the last number the cycle
    // returns to 1.
    Tick(*tasks, seconds(60));
    EXPECT_EQ(tasks->Number(), 1);
    // Two set changes, from 2 to 3 and from 3 to 1, each raise both events once.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(renewed, 2);
    // The handlers refer to local counters, so they must be gone before the test returns.
    ProfileTasks::OnFinishTasks.Remove(finish);
    ProfileTasks::OnNewTasks.Remove(renew);
}

TEST_F(ProfileTasksTest, TasksAdvanceToTheirGoalAndAreClaimedOnce) {
    Import();
    // Only win3 has a saved entry; the other tasks of set one still exist and start at 0.
    auto tasks = Load(std::make_shared<DataTasks>(1, TimeTable::New(std::chrono::hours(1)), 0,
                                                  DataList<DataTaskItem>{std::make_shared<DataTaskItem>("win3", 2, false)},
                                                  DataList<DataTaskGift>{}, 0));
    ASSERT_EQ(tasks->Number(), 1);
    std::vector<std::string> raised;
    auto update = ProfileTaskItem::OnUpdate.Add([&](ProfileTaskItem*) { raised.emplace_back("update"); });
    auto pass = ProfileTaskItem::OnPass.Add([&](ProfileTaskItem*) { raised.emplace_back("pass"); });
    // 2 saved + 1 reaches the goal of 3, so this one call raises both events, the update before
    // the pass.
    tasks->UpdateTask(TaskType::PassLevelMain, 1);
    EXPECT_EQ(Task(*tasks, "win3")->Pass(), 3);
    EXPECT_EQ(raised, (std::vector<std::string>{"update", "pass"}));
    // At its goal a task ignores further progress and raises nothing, so the list keeps its two
    // entries.
    tasks->UpdateTask(TaskType::PassLevelMain, 1);
    EXPECT_EQ(raised.size(), 2u);
    // A negative amount moves no counter below 0; a large one stops at the goal.
    tasks->UpdateTask(TaskType::SpendCoins, -20);
    EXPECT_EQ(Task(*tasks, "spend")->Pass(), 0);
    tasks->UpdateTask(TaskType::SpendCoins, 150);
    EXPECT_EQ(Task(*tasks, "spend")->Pass(), 100);
    EXPECT_TRUE(tasks->HasCompletedTasks());
    ProfileTaskItem::OnUpdate.Remove(update);
    ProfileTaskItem::OnPass.Remove(pass);

    ProfileTaskItem* won = Task(*tasks, "win3");
    EXPECT_TRUE(tasks->ClaimTaskReward(won));
    EXPECT_FALSE(tasks->ClaimTaskReward(won)) << "claimed once";
    EXPECT_FALSE(tasks->ClaimTaskReward(Task(*tasks, "cars"))) << "not passed";
    // The 10 points of win3 meet the first threshold exactly, which is enough to open the first
    // gift.
    EXPECT_EQ(tasks->PointsCurrent(), 10);
    ASSERT_EQ(tasks->GiftsProgress().size(), 3u);
    EXPECT_TRUE(tasks->GiftsProgress()[0]->IsAvailable());
    EXPECT_TRUE(tasks->HasAvailableGift());
    // The goal completes: nothing advances and no claim is taken; only the gifts remain.
    EXPECT_TRUE(tasks->ClaimTaskReward(Task(*tasks, "spend")));
    tasks->UpdateTask(TaskType::PassCar, 1);
    EXPECT_EQ(Task(*tasks, "cars")->Pass(), 1);
    // The two claims made 20 points; 20 + 100 is cut to the target of 30.
    tasks->AddProgressPoints(100);
    EXPECT_EQ(tasks->PointsCurrent(), 30);
    EXPECT_TRUE(tasks->IsGoalComplete());
    // Same call as before the goal was complete, when it moved the counter from 0 to 1; now it
    // must stay at 1.
    tasks->UpdateTask(TaskType::PassCar, 1);
    EXPECT_EQ(Task(*tasks, "cars")->Pass(), 1);
    EXPECT_FALSE(tasks->AvailableBonusTaskReward());
    EXPECT_TRUE(tasks->TasksProgress().empty());
    EXPECT_TRUE(Task(*tasks, "cars")->IsTasksGoalCompleted());
    // The third gift can be claimed while the first two are still unclaimed.
    EXPECT_TRUE(tasks->ClaimProgressGift(tasks->GiftsProgress()[2].get()));
    EXPECT_FALSE(tasks->GiftsProgress()[2]->IsAvailable());
    // Saved the way it was read back.
    const std::string saved = tasks->ToData()->ToJsonString();
    EXPECT_NE(saved.find("\"number\":1"), std::string::npos);
    EXPECT_NE(saved.find("\"points\":30"), std::string::npos);
}

TEST_F(ProfileTasksTest, SavedCountsAreKeptWithinTheirBounds) {
    Import();
    // One count above its goal of 3, one below 0, and one identifier that no sheet row has; the
    // last must not disturb the others.
    DataList<DataTaskItem> saved{std::make_shared<DataTaskItem>("win3", 99, false), std::make_shared<DataTaskItem>("spend", -5, true),
                                 std::make_shared<DataTaskItem>("gone", 1, false)};
    // 500 points are cut to the target of 30, and the bonus count of -4 is raised to 0.
    auto tasks = Load(std::make_shared<DataTasks>(1, TimeTable::New(std::chrono::hours(1)), 500, saved,
                                                  DataList<DataTaskGift>{std::make_shared<DataTaskGift>(2, true)}, -4));
    EXPECT_EQ(Task(*tasks, "win3")->Pass(), 3);
    EXPECT_EQ(Task(*tasks, "spend")->Pass(), 0);
    // The claimed flag is restored as saved, even though the count beside it was corrected.
    EXPECT_TRUE(Task(*tasks, "spend")->IsClaimed());
    EXPECT_EQ(Task(*tasks, "cars")->Pass(), 0);
    EXPECT_EQ(tasks->PointsCurrent(), 30);
    EXPECT_EQ(tasks->WatchedTasksBonuses(), 0);
    // Saved gifts are numbered from 1, so gift 2 is found at index 1.
    EXPECT_TRUE(tasks->GiftsProgress()[1]->IsClaimed());
    // A number without a set goes on with the first, logged.
    auto lost = Load(std::make_shared<DataTasks>(9, TimeTable::New(std::chrono::hours(1)), 0, DataList<DataTaskItem>{},
                                                 DataList<DataTaskGift>{}, 0));
    EXPECT_EQ(lost->Number(), 1);
    EXPECT_EQ(Logged("Tasks for day 9 does not exist"), 1);
}

TEST_F(ProfileTasksTest, WithoutSetupsNoSetRunsAndTheRecordIsKept) {
    Import("TASKS-SETUP\n", "TASKS-ITEMS\nTASKS-ITEMS\n");
    // First above last is the empty range: a loop from first to last runs zero times.
    EXPECT_GT(TasksSettings::TasksDaysRange().first, TasksSettings::TasksDaysRange().second);
    auto record = std::make_shared<DataTasks>(2, TimeTable::New(seconds(5)), 7, DataList<DataTaskItem>{}, DataList<DataTaskGift>{}, 1);
    auto tasks = Load(record);
    EXPECT_FALSE(tasks->HasSetup());
    // Ten seconds pass the record's 5 s timer, yet no set may begin since there is none to take.
    Tick(*tasks, seconds(10));
    tasks->UpdateTask(TaskType::PassLevelMain, 1);
    EXPECT_FALSE(tasks->AvailableBonusTaskReward());
    // Compares shared pointers, so the very same record object must come back, not an equal copy.
    EXPECT_EQ(tasks->ToData(), record);
}

// No month running: the set's unpassed daily-challenge task gives way to a task of a type the
// set lacks, with its points; every task restarts while the points and the gifts stay. A later
// read of the save brings the replacement back.
TEST_F(ProfileTasksTest, WithoutAMonthTheDailyChallengeTaskIsReplaced) {
    Import();
    StackLog log;
    auto monthly = ProfileMonthly::New(log, nullptr);
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_FALSE(monthly->ActiveMonth(month));
    // The record holds a claimed task, points, a claimed gift and a watched bonus, so the checks
    // below can tell what restarts from what stays.
    const auto record = std::make_shared<DataTasks>(
        2, TimeTable::New(std::chrono::hours(1)), 10,
        DataList<DataTaskItem>{std::make_shared<DataTaskItem>("win1", 1, true), std::make_shared<DataTaskItem>("monthly", 0, false)},
        DataList<DataTaskGift>{std::make_shared<DataTaskGift>(1, true)}, 1);
    auto tasks = ProfileTasks::New(log, record);
    ProfileUser<void> user;
    // Both segments join one user before Load, because only the monthly segment knows whether a
    // month is running.
    user.Init(log, "u-1", "Ann", "1.0.0", 0, "", {tasks, monthly});
    tasks->Load(nullptr);
    // The replacement takes the place of "monthly" in the middle; its neighbours do not move.
    EXPECT_EQ(Identifiers(*tasks), (std::vector<std::string>{"win1", "spend", "tickets"}));
    EXPECT_EQ(Task(*tasks, "spend")->PointReward(), 15);
    EXPECT_EQ(Task(*tasks, "win1")->Pass(), 0);
    EXPECT_FALSE(Task(*tasks, "win1")->IsClaimed());
    EXPECT_EQ(tasks->PointsTarget(), 30);
    EXPECT_EQ(tasks->PointsCurrent(), 10);
    EXPECT_TRUE(tasks->GiftsProgress()[0]->IsClaimed());
    EXPECT_EQ(tasks->WatchedTasksBonuses(), 1);
    // 40 of 100 is a count that a fresh task could not show, so reading it back proves that
    // progress was saved under the replacement.
    Task(*tasks, "spend")->UpdatePass(40);
    // Neither a user nor Load is involved this time, so the replacement has to come from the
    // record itself.
    auto again = ProfileTasks::New(log, tasks->ToData());
    EXPECT_EQ(Identifiers(*again), (std::vector<std::string>{"win1", "spend", "tickets"}));
    EXPECT_EQ(Task(*again, "spend")->Pass(), 40);
}

}  // namespace
