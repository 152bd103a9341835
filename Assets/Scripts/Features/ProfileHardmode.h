#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "Assets/Scripts/Features/RewardSetting.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

// A reward of a track's reward list, as its settings row gives it.
class ProfileHardmodeReward : public Quorvik::Engine::ProfileItem {
public:
    using List = std::vector<std::shared_ptr<ProfileHardmodeReward>>;

    ProfileHardmodeReward() = default;
    ProfileHardmodeReward(int32_t id, int32_t levelNeeded, Settings::Rewards::RewardType rewardType,
                          std::shared_ptr<Settings::Rewards::IRewardSetting> reward, bool available, bool redeemed)
        : id(id), levelNeeded(levelNeeded), rewardType(rewardType), reward(std::move(reward)), available(available),
          redeemed(redeemed) {}

    // One reward per settings row, with the flags of the saved entry at the same position.
    static List New(const std::vector<HardmodeSettings::HardmodeRewardSetup>& rows,
                    const DataList<DataHardmodeReward>* data);
    std::shared_ptr<DataHardmodeReward> ToData() const;

    int32_t Identifier() const { return id; }
    int32_t LevelNeeded() const { return levelNeeded; }
    Settings::Rewards::RewardType RewardType() const { return rewardType; }
    const Settings::Rewards::IRewardSetting* Reward() const { return reward.get(); }
    bool IsGift() const;
    // The money of a currency reward; empty for anything else.
    Quorvik::Engine::CostValue RewardCostValue() const;

    int32_t id = 0;
    int32_t levelNeeded = 0;
    Settings::Rewards::RewardType rewardType = Settings::Rewards::RewardType::Currency;
    std::shared_ptr<Settings::Rewards::IRewardSetting> reward;
    bool available = false;
    bool redeemed = false;
};

// The hard-mode section ("hardmode" of the save root): the basic and the super track, each a
// list of levels bought and won in windows of PackSize, and each with a reward track that a
// pass moves on. It never touches the bank: the flow controller pays and grants, then calls in
// here. Main thread only.
class ProfileHardmode : public Quorvik::Engine::ProfileSegment {
public:
    using Level = ProfileHardmodeLevel;
    using LevelList = ProfileHardmodeLevel::List;
    using RewardList = ProfileHardmodeReward::List;

    static inline Vantor::Event<ProfileHardmode*, ProfileHardmodeLevel*> OnLevelOpen;
    static inline Vantor::Event<ProfileHardmode*, ProfileHardmodeLevel*> OnLevelPass;

    // Both tracks from the saved record (the legacy quests only as an old source), or new at
    // MinLevel.
    static std::shared_ptr<ProfileHardmode> New(Quorvik::Engine::StackLog& log, const std::shared_ptr<DataHardmode>& data,
                                                const std::shared_ptr<DataQuests>& recovery);
    ProfileHardmode() = default;
    ProfileHardmode(int32_t numberBasic, int32_t numberSuper, LevelList levelsBasic, LevelList levelsSuper,
                    RewardList rewardsBasic, RewardList rewardsSuper, int32_t basicRewardProgress,
                    int32_t superRewardProgress, int32_t lastClaimedBasicReward, int32_t lastClaimedSuperReward);
    // Items a view still holds no longer point at a section that is gone.
    ~ProfileHardmode() override;
    ProfileHardmode(const ProfileHardmode&) = delete;
    ProfileHardmode& operator=(const ProfileHardmode&) = delete;

    void Load(Callback callback) override;
    std::shared_ptr<DataHardmode> ToData() const;

    const LevelList& Levels(LevelType type) const;
    const LevelList& LevelsBasic() const { return levelsBasic; }
    const LevelList& LevelsSuper() const { return levelsSuper; }
    int32_t Number(LevelType type) const;
    void Number(LevelType type, int32_t value);
    // Appends the track's visible pack of levels.
    void UserLevels(LevelType type, LevelList& result) const;
    bool TryLevel(LevelType type, int32_t number, ProfileHardmodeLevel*& level) const;
    // The level's build, or the fallback build for a number the track does not hold.
    HardmodeSettings::Builder SetupBuilder(LevelType type, int32_t number) const;
    static int32_t SetupRequirementSuperHard() { return HardmodeSettings::SetupSuperHardRequirement(); }
    int32_t RewardProgress(LevelType type) const;

    bool IsModeAvailable(LevelType type) const;
    bool IsOpen() const;
    bool IsAvailableOpenLevel(const ProfileHardmodeLevel* level) const;
    bool HasAvailableLevelsBasic() const { return HasAvailableLevels(levelsBasic); }
    bool HasAvailableLevelsSuper() const { return HasAvailableLevels(levelsSuper); }

    // The track's current reward, skipping for good vehicle rewards already owned; none while
    // the reward tracks are off.
    ProfileHardmodeReward* CurrentReward(LevelType type) const;
    bool IsRewardAvailable(LevelType type) const;
    // The track with a claimable reward, basic first; false with Progress when there is none.
    bool IsRewardAvailable(LevelType* type) const;

    bool OpenLevel(LevelType type, int32_t number);
    bool PassLevel(LevelType type, int32_t number);
    bool UserClaimReward(LevelType type);
    void DebugIncrementProgressReward(LevelType type, int32_t value);

    // Carets are kept where a window of PackSize still fits below the largest number.
    static int32_t ClampCaret(int64_t number);

private:
    LevelList* List(LevelType type);
    const RewardList* Rewards(LevelType type) const;
    int32_t* ProgressCounter(LevelType type);
    int32_t* RewardIndex(LevelType type) const;
    static int32_t CaretNumberFromLevels(const LevelList& levels);
    static int64_t GetRewardIndex(int64_t start, const RewardList& rewards);
    bool UpdateLevels(LevelType type, LevelList& list);
    bool HasAvailableLevels(const LevelList& list) const;
    void Attach();
    void Badges() const;

    int32_t numberBasic = HardmodeSettings::MinLevel;
    int32_t numberSuper = HardmodeSettings::MinLevel;
    LevelList levelsBasic;
    LevelList levelsSuper;
    RewardList rewardsBasic;
    RewardList rewardsSuper;
    int32_t basicRewardProgress = 0;
    int32_t superRewardProgress = 0;
    // Moved past owned vehicles whenever the current reward is asked for.
    mutable int32_t lastClaimedBasicReward = 0;
    mutable int32_t lastClaimedSuperReward = 0;
};
