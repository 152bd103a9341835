#include "Assets/Scripts/Features/ProfileHardmode.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

namespace {

using Quorvik::Engine::ProfileUser;
using Quorvik::Engine::StackLog;

using Numbers = std::vector<int32_t>;

// The section over imported tracks, on a profile at level 41 with the hard-mode feature open at
// 16; each test reads its own section from a record and puts it in the profile.
class ProfileHardmodeTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        HardmodeTests::Import(40, 40);
        Statistics()->LevelsProgression(41);
    }

    static std::shared_ptr<ProfileHardmode> Fresh(const std::shared_ptr<DataHardmode>& data = nullptr,
                                                  const std::shared_ptr<DataQuests>& quests = nullptr) {
        return HardmodeTests::Install(Root(), data, quests);
    }
    static Numbers Of(const ProfileHardmode::LevelList& levels) {
        Numbers numbers;
        for (const auto& level : levels) numbers.push_back(level->Number());
        return numbers;
    }
    static Numbers Range(int32_t first, int32_t last) {
        Numbers numbers;
        for (int32_t n = first; n <= last; ++n) numbers.push_back(n);
        return numbers;
    }
    static Numbers Window(const ProfileHardmode& section, LevelType type) {
        ProfileHardmode::LevelList window;
        section.UserLevels(type, window);
        return Of(window);
    }
    // Saved levels first..last, those up to `passed` won.
    static DataList<DataHardmodeLevel> Saved(int32_t first, int32_t last, int32_t passed) {
        DataList<DataHardmodeLevel> levels;
        for (int32_t n = first; n <= last; ++n) levels.push_back(std::make_shared<DataHardmodeLevel>(n, n, n <= passed, n <= passed));
        return levels;
    }
    static std::shared_ptr<DataHardmode> Record(int32_t caret, DataList<DataHardmodeLevel> basic, int32_t progress = 0,
                                                int32_t index = 0) {
        return std::make_shared<DataHardmode>(caret, 1, std::move(basic), DataList<DataHardmodeLevel>(),
                                              DataList<DataHardmodeReward>(), DataList<DataHardmodeReward>(), progress, 0,
                                              index, 0);
    }
    static void PassAll(ProfileHardmode& section, LevelType type, int32_t first, int32_t last) {
        for (int32_t n = first; n <= last; ++n) ASSERT_TRUE(section.PassLevel(type, n)) << n;
    }
};

}  // namespace

TEST_F(ProfileHardmodeTest, ANewProfileHoldsTheFirstWindowOfBothTracks) {
    const auto section = Fresh();
    for (LevelType type : {LevelType::HardmodeBasic, LevelType::HardmodeSuper}) {
        EXPECT_EQ(Of(section->Levels(type)), Range(1, 15));
        EXPECT_EQ(section->Number(type), 1);
        EXPECT_EQ(section->RewardProgress(type), 0);
        for (const auto& level : section->Levels(type)) EXPECT_FALSE(level->IsOpen() || level->IsPass());
    }
    EXPECT_TRUE(section->Levels(LevelType::Progress).empty());
    EXPECT_EQ(section->ToData()->lastClaimedBasicReward, 0);
}

TEST_F(ProfileHardmodeTest, PassingTheLastLevelOfAWindowOpensTheNextOne) {
    const auto section = Fresh();
    std::vector<int32_t> passed;
    auto handle = ProfileHardmode::OnLevelPass.Add([&](ProfileHardmode*, ProfileHardmodeLevel* level) { passed.push_back(level->Number()); });
    PassAll(*section, LevelType::HardmodeBasic, 1, 14);
    EXPECT_EQ(section->Number(LevelType::HardmodeBasic), 1);
    ASSERT_TRUE(section->PassLevel(LevelType::HardmodeBasic, 15));
    ProfileHardmode::OnLevelPass.Remove(handle);
    EXPECT_EQ(passed.back(), 15);
    EXPECT_EQ(section->Number(LevelType::HardmodeBasic), 16);
    EXPECT_EQ(Of(section->LevelsBasic()), Range(16, 30));
    for (const auto& level : section->LevelsBasic()) EXPECT_FALSE(level->IsOpen() || level->IsPass());
    // The super track is untouched, and a number the track lost is refused.
    EXPECT_EQ(Of(section->LevelsSuper()), Range(1, 15));
    EXPECT_FALSE(section->PassLevel(LevelType::HardmodeBasic, 3));
    EXPECT_FALSE(section->OpenLevel(LevelType::HardmodeBasic, 3));
}

// The reader by the saved caret and list: a window from the caret when fewer levels are saved
// than the caret says, else the whole imported list with the caret of its passes.
TEST_F(ProfileHardmodeTest, TheSavedCaretAndListChooseTheForm) {
    struct Case {
        const char* name;
        int32_t caret;
        int32_t first, last, passed;
        int32_t caretRead;
        Numbers levels;
        Numbers window;
    };
    const Case cases[] = {
        {"caret past the saved list", 31, 31, 45, 31, 31, Range(31, 45), Range(31, 45)},
        {"the first window saved", 1, 1, 15, 0, 1, Range(1, 40), Range(1, 15)},
        {"a long list, 1-20 won", 40, 1, 40, 20, 2, Range(1, 40), Range(16, 30)},
        {"a caret past every number", std::numeric_limits<int32_t>::max(), 1, 15, 0,
         std::numeric_limits<int32_t>::max() - HardmodeSettings::PackSize, {}, {}},
        {"a caret below the first level", -5, 0, -1, 0, 1, Range(1, 15), Range(1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto section = Fresh(Record(c.caret, Saved(c.first, c.last, c.passed)));
        EXPECT_EQ(section->Number(LevelType::HardmodeBasic), c.caretRead);
        Numbers levels = Of(section->LevelsBasic());
        // Far past the imported rows the window repeats them: only its numbers matter here.
        if (c.levels.empty()) {
            EXPECT_EQ(levels.size(), 15u);
        } else {
            EXPECT_EQ(levels, c.levels);
        }
        if (!c.window.empty()) {
            EXPECT_EQ(Window(*section, LevelType::HardmodeBasic), c.window);
        }
        ProfileHardmodeLevel* level = nullptr;
        if (c.passed >= c.first && c.passed > 0) {
            ASSERT_TRUE(section->TryLevel(LevelType::HardmodeBasic, c.passed, level));
            EXPECT_TRUE(level->IsPass());
        }
    }
}

TEST_F(ProfileHardmodeTest, TheVisiblePackOfALongList) {
    for (auto [passed, window] : {std::pair{20, Range(16, 30)}, std::pair{25, Range(26, 40)}, std::pair{0, Range(1, 15)}}) {
        SCOPED_TRACE(passed);
        const auto section = Fresh(Record(40, Saved(1, 40, passed)));
        EXPECT_EQ(Window(*section, LevelType::HardmodeBasic), window);
    }
}

// Only super rows are imported.
class ProfileHardmodeEmptyTest : public ProfileHardmodeTest {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        HardmodeTests::Import(0, 40);
        Statistics()->LevelsProgression(41);
    }
};

TEST_F(ProfileHardmodeEmptyTest, ATrackWithoutRowsStaysEmptyAtItsCaret) {
    const auto section = Fresh(Record(7, Saved(7, 7, 0)));
    EXPECT_TRUE(section->LevelsBasic().empty());
    EXPECT_EQ(section->Number(LevelType::HardmodeBasic), 7);
    EXPECT_FALSE(section->HasAvailableLevelsBasic());
    EXPECT_TRUE(Window(*section, LevelType::HardmodeBasic).empty());
    // Super levels still open and pass; each roll-over of the empty basic list keeps its caret.
    ASSERT_TRUE(section->PassLevel(LevelType::HardmodeSuper, 1));
    EXPECT_EQ(section->Number(LevelType::HardmodeBasic), 7);
    EXPECT_EQ(Of(section->LevelsSuper()), Range(1, 15));
    const HardmodeSettings::Builder fallback{"LH_1", 25, 30, 0, 0};
    EXPECT_EQ(section->SetupBuilder(LevelType::HardmodeBasic, 7), fallback);
    // A new profile starts there too, at 1.
    EXPECT_EQ(Fresh()->Number(LevelType::HardmodeBasic), 1);
}

TEST_F(ProfileHardmodeTest, OpeningFollowsTheProgressionAndTheBasicTrack) {
    const auto section = Fresh(Record(1, Saved(1, 15, 0)));
    ProfileHardmodeLevel* basic = nullptr;
    ProfileHardmodeLevel* super = nullptr;
    ASSERT_TRUE(section->TryLevel(LevelType::HardmodeBasic, 3, basic));
    ASSERT_TRUE(section->TryLevel(LevelType::HardmodeSuper, 2, super));
    EXPECT_TRUE(basic->IsOpenAvailable());
    // The super track waits for ten basic wins.
    EXPECT_FALSE(section->IsModeAvailable(LevelType::HardmodeSuper));
    EXPECT_FALSE(super->IsOpenAvailable());
    Statistics()->LevelsHard(10);
    // Its level 2 asks for basic level 2: not yet passed, and not below the caret 1.
    EXPECT_FALSE(super->IsOpenAvailable());
    ASSERT_TRUE(section->PassLevel(LevelType::HardmodeBasic, 2));
    EXPECT_TRUE(super->IsOpenAvailable());
    // Below the progression level required, a basic level is locked; below the unlock level the
    // whole mode is.
    Statistics()->LevelsProgression(2);
    EXPECT_FALSE(basic->IsOpenAvailable());
    Statistics()->LevelsProgression(15);
    EXPECT_FALSE(section->IsOpen());
    Statistics()->LevelsProgression(41);
    std::vector<int32_t> opened;
    auto handle = ProfileHardmodeLevel::OnOpen.Add([&](ProfileHardmodeLevel* level) { opened.push_back(level->Number()); });
    EXPECT_TRUE(section->OpenLevel(LevelType::HardmodeBasic, 3));
    EXPECT_FALSE(section->OpenLevel(LevelType::HardmodeBasic, 3));
    ProfileHardmodeLevel::OnOpen.Remove(handle);
    EXPECT_EQ(opened, Numbers{3});
    EXPECT_TRUE(basic->IsOpen());
    EXPECT_TRUE(section->HasAvailableLevelsBasic());
    // A caret past a super level's requirement opens it without looking at the basic list.
    const auto later = Fresh(Record(31, Saved(31, 31, 0)));
    ASSERT_TRUE(later->TryLevel(LevelType::HardmodeSuper, 9, super));
    EXPECT_TRUE(super->IsOpenAvailable());
}

TEST_F(ProfileHardmodeTest, ProgressWaitsWhileARewardIsDueAndAClaimMovesOn) {
    const auto section = Fresh();
    PassAll(*section, LevelType::HardmodeBasic, 1, 5);
    // The first reward needs 3: progress stops there until claimed.
    EXPECT_EQ(section->RewardProgress(LevelType::HardmodeBasic), 3);
    LevelType track = LevelType::Progress;
    EXPECT_TRUE(section->IsRewardAvailable(&track));
    EXPECT_EQ(track, LevelType::HardmodeBasic);
    ASSERT_NE(section->CurrentReward(LevelType::HardmodeBasic), nullptr);
    EXPECT_EQ(section->CurrentReward(LevelType::HardmodeBasic)->Identifier(), 1);
    EXPECT_TRUE(section->UserClaimReward(LevelType::HardmodeBasic));
    EXPECT_EQ(section->RewardProgress(LevelType::HardmodeBasic), 0);
    EXPECT_EQ(section->CurrentReward(LevelType::HardmodeBasic)->Identifier(), 2);
    EXPECT_TRUE(section->CurrentReward(LevelType::HardmodeBasic)->IsGift());
    EXPECT_FALSE(section->IsRewardAvailable(&track));
    EXPECT_EQ(track, LevelType::Progress);
    // The super track counts on its own.
    ASSERT_TRUE(section->PassLevel(LevelType::HardmodeSuper, 1));
    EXPECT_EQ(section->RewardProgress(LevelType::HardmodeSuper), 1);
    EXPECT_EQ(section->RewardProgress(LevelType::HardmodeBasic), 0);
}

// Indices saved far out or negative are taken modulo the list; a reward of a vehicle already
// owned is passed over for good.
TEST_F(ProfileHardmodeTest, TheRewardIndexWrapsAndSkipsOwnedVehicles) {
    for (auto [index, id] : {std::pair{5, 3}, std::pair{-1, 3}, std::pair{std::numeric_limits<int32_t>::max(), 2}}) {
        SCOPED_TRACE(index);
        HardmodeTests::Import(0, 0, "10,true", "1,3,Currency,Coins,150,false\n2,5,Currency,Coins,300,true\n3,9,Vehicle,JeepCar\n");
        const auto section = Fresh(Record(1, {}, 0, index));
        ASSERT_NE(section->CurrentReward(LevelType::HardmodeBasic), nullptr);
        EXPECT_EQ(section->CurrentReward(LevelType::HardmodeBasic)->Identifier(), id);
        section->UserClaimReward(LevelType::HardmodeBasic);
        EXPECT_NE(section->CurrentReward(LevelType::HardmodeBasic), nullptr);
    }
    // The jeep is the third reward: once it is due the garage may open it, once owned it is
    // passed over and the index stored past it.
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::JeepCar;
    setup.conditionType = AccessCondition::HardmodeBasic;
    auto jeep = ProfileGarageVehicle::New(setup, false, false);
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({jeep});
    const auto due = Fresh(Record(1, {}, 9, 2));
    EXPECT_EQ(due->CurrentReward(LevelType::HardmodeBasic)->Identifier(), 3);
    EXPECT_TRUE(Root()->Segment<ProfileGarage>()->CanOpenVehicle(jeep.get()));
    jeep->opened = true;
    const auto section = Fresh(Record(1, {}, 0, 2));
    EXPECT_EQ(section->CurrentReward(LevelType::HardmodeBasic)->Identifier(), 1);
    EXPECT_EQ(section->ToData()->lastClaimedBasicReward, 3);
}

TEST_F(ProfileHardmodeTest, RewardsOffGiveNoRewardAndCountNothing) {
    HardmodeTests::Import(0, 0, "10,false");
    const auto section = Fresh();
    PassAll(*section, LevelType::HardmodeBasic, 1, 4);
    EXPECT_EQ(section->CurrentReward(LevelType::HardmodeBasic), nullptr);
    EXPECT_EQ(section->RewardProgress(LevelType::HardmodeBasic), 0);
    LevelType track = LevelType::HardmodeSuper;
    EXPECT_FALSE(section->IsRewardAvailable(&track));
    EXPECT_EQ(track, LevelType::Progress);
}

TEST_F(ProfileHardmodeTest, ARecordWrittenAndReadKeepsEachTracksState) {
    auto record = Record(1, Saved(1, 15, 4), 2, 1);
    record->numberSuper = 1;
    record->levelsSuper = Saved(1, 15, 1);
    record->rewardsBasic = {std::make_shared<DataHardmodeReward>(true, false), std::make_shared<DataHardmodeReward>(false, true)};
    record->rewardsSuper = {std::make_shared<DataHardmodeReward>(false, true)};
    record->superRewardProgress = 1;
    const auto first = Fresh(record);
    ASSERT_TRUE(first->OpenLevel(LevelType::HardmodeBasic, 6));
    const auto written = first->ToData();
    const auto again = Fresh(written);
    const auto data = again->ToData();
    EXPECT_EQ(data->ToJsonString(), written->ToJsonString());
    ASSERT_EQ(data->rewardsBasic.size(), 2u);
    EXPECT_TRUE(data->rewardsBasic[0]->available);
    EXPECT_TRUE(data->rewardsBasic[1]->redeemed);
    ASSERT_EQ(data->rewardsSuper.size(), 1u);
    EXPECT_TRUE(data->rewardsSuper[0]->redeemed);
    EXPECT_FALSE(data->rewardsSuper[0]->available);
    EXPECT_EQ(data->basicRewardProgress, 2);
    EXPECT_EQ(data->superRewardProgress, 1);
    ProfileHardmodeLevel* level = nullptr;
    ASSERT_TRUE(again->TryLevel(LevelType::HardmodeBasic, 6, level));
    EXPECT_TRUE(level->IsOpen());
    EXPECT_FALSE(level->IsPass());
}

// A hard level plays its row: its board, moves, cups and coins; a number the track does not
// hold plays the fallback board.
TEST_F(ProfileHardmodeTest, AHardLevelBuildsFromItsTracksRow) {
    Fresh();
    ProfileLevel* level = Root()->Segment<ProfileLevel>();
    ASSERT_NE(level, nullptr);
    level->CurrentLevel(LevelType::HardmodeSuper, 4, nullptr);
    EXPECT_EQ(level->Type(), LevelType::HardmodeSuper);
    EXPECT_EQ(level->Number(), 4);
    std::string identity;
    ASSERT_TRUE(level->TryStageGenerator(identity));
    EXPECT_EQ(identity, "h4");
    EXPECT_EQ(level->MoveAttemptsLeft(), 9);
    level->CurrentLevel(LevelType::HardmodeBasic, 99, nullptr);
    ASSERT_TRUE(level->TryStageGenerator(identity));
    EXPECT_EQ(identity, "LH_1");
    EXPECT_EQ(level->MoveAttemptsLeft(), 25);
}
