/*
 * Keeps two tracks of hard levels, basic and super, each with a caret number, a list of levels and
 * a cycle of rewards. When a whole list is passed, UpdateLevels moves the caret past its last
 * level and replaces the list with a new window, which happens after Load, OpenLevel and
 * PassLevel. PassLevel also counts progress towards the track's current reward, and
 * UserClaimReward resets that count and moves the reward index on. Levels and rewards reach the
 * section through a back pointer, so a list has to be attached when it is put in place and
 * detached when it is dropped.
 */
#include "Assets/Scripts/Features/ProfileHardmode.h"

#include <algorithm>
#include <limits>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Profile/ProfileItemExtension.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;
using Settings::Rewards::CurrencyReward;
using Settings::Rewards::RewardExtensions;

namespace {

constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

// The state of the first record of that number.
template <typename TRecord>
const TRecord* Saved(const DataList<TRecord>* records, int32_t number) {
    // No list reads the same as a list without that number, so callers need no separate check for
    // a missing save.
    if (records == nullptr) return nullptr;
    for (const auto& record : *records)
        if (record && record->number == number) return record.get();
    return nullptr;
}

// Stops at the ends of the 32-bit range instead of wrapping: 2147483648 becomes 2147483647.
// Callers do their sums in 64 bits first, or the overflow would already have happened.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), Largest));
}

// Null once the item has been detached, for example a level whose list was rolled over while a
// view still held it.
const ProfileHardmode* Owner(const ProfileItem& item) {
    const ProfileHardmode* section = nullptr;
    return item.TrySegment(section) ? section : nullptr;
}

// Asks the user that owns this section first and turns to the ProfileManager only when there is no
// user or it lacks the segment. Callers still check the result for null.
template <typename T>
T* Find(const ProfileHardmode* section) {
    T* found = nullptr;
    if (section != nullptr && section->User() != nullptr) section->User()->TrySegment(found);
    return found != nullptr ? found : Quorvik::Engine::ProfileManager::Segment<T>();
}

}  // namespace

ProfileHardmodeLevel::List ProfileHardmodeLevel::New(int32_t number, LevelType type,
                                                     const DataList<DataHardmodeLevel>* data) {
    List levels;
    // Summed in 64 bits, so a number near the top of the range cannot overflow before Saturated
    // cuts it.
    const int64_t finish = int64_t{number} + HardmodeSettings::PackSize;
    for (MigrateSetting::Level& setup : MigrateSetting::LevelsHardRepeated(type, number, Saturated(finish))) {
        const DataHardmodeLevel* saved = Saved(data, setup.Number);
        // Copied first, because setup is moved into the new level in the same call. A level
        // without a saved record starts closed and not passed.
        const int32_t at = setup.Number;
        levels.push_back(std::make_shared<ProfileHardmodeLevel>(std::move(setup), at, type, saved && saved->open,
                                                                saved && saved->pass));
    }
    return levels;
}

ProfileHardmodeLevel::List ProfileHardmodeLevel::New(const std::vector<MigrateSetting::LevelSetup>& settings,
                                                     LevelType type, const DataList<DataHardmodeLevel>* data,
                                                     const DataList<DataQuestLevel>* recovery) {
    List levels;
    // The quest records serve only when no hard mode list was given. If there is one, a row
    // missing from it starts closed and is not looked up in the quest records.
    const bool fromSaved = data != nullptr || recovery == nullptr;
    for (const MigrateSetting::LevelSetup& row : settings) {
        bool open = false, pass = false;
        if (fromSaved) {
            if (const DataHardmodeLevel* saved = Saved(data, row.number)) open = saved->open, pass = saved->pass;
        } else if (const DataQuestLevel* legacy = Saved(recovery, row.number)) {
            open = legacy->open, pass = legacy->pass;
        }
        levels.push_back(std::make_shared<ProfileHardmodeLevel>(MigrateSetting::Level::New(row), row.number, type, open, pass));
    }
    return levels;
}

std::shared_ptr<DataHardmodeLevel> ProfileHardmodeLevel::ToData() const {
    return std::make_shared<DataHardmodeLevel>(setup.Number, number, open, pass);
}

CostValue ProfileHardmodeLevel::ValueCups() const {
    const ProfileStatistics* statistics = Find<ProfileStatistics>(Owner(*this));
    // The value depends on the player's statistics at the time of the call, so the same level can
    // go from empty to worth cups. A detached level still gets an answer, through the
    // ProfileManager.
    if (statistics == nullptr || !statistics->IsFeatureOpenAndSeen(FeatureType::LeaderboardChallenge)) return CostValue();
    return CostValue::New({MoneyValue::New(MoneyType::Cups, setup.LevelCups)});
}

void ProfileHardmodeLevel::SetOpen(bool value) {
    // The field is set before the event so listeners read the new state. The event is raised even
    // when the value did not change.
    open = value;
    OnOpen.Raise(this);
}

void ProfileHardmodeLevel::SetPass(bool value) {
    pass = value;
    OnPass.Raise(this);
}

bool ProfileHardmodeLevel::IsOpenAvailable() const {
    const ProfileHardmode* section = Owner(*this);
    // A level dropped by a roll-over has no section any more and so cannot be opened.
    return section != nullptr && section->IsAvailableOpenLevel(this);
}

ProfileHardmodeReward::List ProfileHardmodeReward::New(const std::vector<HardmodeSettings::HardmodeRewardSetup>& rows,
                                                       const DataList<DataHardmodeReward>* data) {
    List rewards;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Saved flags are matched by position, not by id, so the order of the settings rows
        // matters: a row inserted at the front would take over the flags of the old first row.
        // Rows beyond the saved list start with both flags off.
        const DataHardmodeReward* saved = data != nullptr && i < data->size() ? (*data)[i].get() : nullptr;
        const auto& row = rows[i];
        rewards.push_back(std::make_shared<ProfileHardmodeReward>(row.id, row.levelNeeded, row.rewardType, row.reward,
                                                                  saved && saved->available, saved && saved->redeemed));
    }
    return rewards;
}

std::shared_ptr<DataHardmodeReward> ProfileHardmodeReward::ToData() const {
    return std::make_shared<DataHardmodeReward>(available, redeemed);
}

bool ProfileHardmodeReward::IsGift() const {
    // The cast gives null for a reward that is not currency, such as a vehicle, and for no reward;
    // both read as no gift here and as an empty value in RewardCostValue.
    const auto* money = dynamic_cast<const CurrencyReward*>(reward.get());
    return money != nullptr && money->IsGift();
}

CostValue ProfileHardmodeReward::RewardCostValue() const {
    const auto* money = dynamic_cast<const CurrencyReward*>(reward.get());
    return money != nullptr ? money->CostValue() : CostValue();
}

// The upper limit leaves room for a whole pack above the caret, so the end of the window still
// fits in 32 bits. If a pack were 10 levels, the highest caret would be 2147483637.
int32_t ProfileHardmode::ClampCaret(int64_t number) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(number, HardmodeSettings::MinLevel, Largest - HardmodeSettings::PackSize));
}

std::shared_ptr<ProfileHardmode> ProfileHardmode::New(StackLog&, const std::shared_ptr<DataHardmode>& data,
                                                      const std::shared_ptr<DataQuests>& recovery) {
    // One track: window form from its caret while fewer levels were saved than the caret says,
    // else the whole imported list.
    const auto track = [](LevelType type, const DataHardmode* saved, const DataList<DataQuestLevel>* legacy,
                           int32_t& caret, LevelList& levels) {
        const DataList<DataHardmodeLevel>* list =
            saved ? (type == LevelType::HardmodeBasic ? &saved->levelsBasic : &saved->levelsSuper) : nullptr;
        const int32_t number = saved ? (type == LevelType::HardmodeBasic ? saved->numberBasic : saved->numberSuper)
                                   : HardmodeSettings::MinLevel;
        // Clamped before it is compared with the count, so a damaged number cannot decide which
        // form the track takes.
        caret = ClampCaret(number);
        const std::size_t count = list ? list->size() : 0;
        // With caret 11, ten saved levels give a window starting at 11, and their flags are
        // applied only where the numbers match. Forty saved levels with the same caret take the
        // full list below.
        if (static_cast<int64_t>(count) < caret) {
            levels = ProfileHardmodeLevel::New(caret, type, list);
            return;
        }
        levels = ProfileHardmodeLevel::New(MigrateSetting::LevelsHard(type), type, list, saved ? nullptr : legacy);
        // In the full list form the saved caret only served to choose the form; it is worked out
        // again from the levels.
        caret = ClampCaret(CaretNumberFromLevels(levels));
    };
    auto section = std::make_shared<ProfileHardmode>();
    const DataHardmode* saved = data.get();
    track(LevelType::HardmodeBasic, saved, recovery ? &recovery->levelsHard : nullptr, section->numberBasic,
          section->levelsBasic);
    track(LevelType::HardmodeSuper, saved, recovery ? &recovery->levelSuperHard : nullptr, section->numberSuper,
          section->levelsSuper);
    section->rewardsBasic = ProfileHardmodeReward::New(HardmodeSettings::RewardsBasic(), saved ? &saved->rewardsBasic : nullptr);
    section->rewardsSuper = ProfileHardmodeReward::New(HardmodeSettings::RewardsSuper(), saved ? &saved->rewardsSuper : nullptr);
    if (saved) {
        section->basicRewardProgress = saved->basicRewardProgress;
        section->superRewardProgress = saved->superRewardProgress;
        section->lastClaimedBasicReward = saved->lastClaimedBasicReward;
        section->lastClaimedSuperReward = saved->lastClaimedSuperReward;
    }
    // Has to come after the lists are filled, as it points just the items present at this moment
    // at the section.
    section->Attach();
    return section;
}

ProfileHardmode::ProfileHardmode(int32_t numberBasic, int32_t numberSuper, LevelList levelsBasic, LevelList levelsSuper,
                                 RewardList rewardsBasic, RewardList rewardsSuper, int32_t basicRewardProgress,
                                 int32_t superRewardProgress, int32_t lastClaimedBasicReward,
                                 int32_t lastClaimedSuperReward)
    : numberBasic(numberBasic), numberSuper(numberSuper), levelsBasic(std::move(levelsBasic)),
      levelsSuper(std::move(levelsSuper)), rewardsBasic(std::move(rewardsBasic)), rewardsSuper(std::move(rewardsSuper)),
      basicRewardProgress(basicRewardProgress), superRewardProgress(superRewardProgress),
      lastClaimedBasicReward(lastClaimedBasicReward), lastClaimedSuperReward(lastClaimedSuperReward) {
    // In this body the list names mean the constructor parameters, which have been moved from.
    // Attach is a separate method and so sees the members.
    Attach();
}

// Items are shared, so a view may hold one longer than the section lives. Clearing the back
// pointer makes Owner return null for it instead of a dangling address.
ProfileHardmode::~ProfileHardmode() {
    for (const LevelList* list : {&levelsBasic, &levelsSuper}) ProfileItemExtension::ExtSegment(*list, nullptr);
    for (const RewardList* list : {&rewardsBasic, &rewardsSuper}) ProfileItemExtension::ExtSegment(*list, nullptr);
}

void ProfileHardmode::Attach() {
    for (const LevelList* list : {&levelsBasic, &levelsSuper}) ProfileItemExtension::ExtSegment(*list, this);
    for (const RewardList* list : {&rewardsBasic, &rewardsSuper}) ProfileItemExtension::ExtSegment(*list, this);
}

void ProfileHardmode::Load(Callback callback) {
    ProfileSegment::Load([this, callback = std::move(callback)](bool ok) {
        // A save can hold a fully passed list, so both tracks are rolled over before the caller
        // hears of the load. This runs whatever the result was.
        UpdateLevels(LevelType::HardmodeBasic, levelsBasic);
        UpdateLevels(LevelType::HardmodeSuper, levelsSuper);
        if (callback) callback(ok);
    });
}

std::shared_ptr<DataHardmode> ProfileHardmode::ToData() const {
    const auto levels = [](const LevelList& list) {
        DataList<DataHardmodeLevel> data;
        for (const auto& level : list) data.push_back(level->ToData());
        return data;
    };
    const auto rewards = [](const RewardList& list) {
        DataList<DataHardmodeReward> data;
        for (const auto& reward : list) data.push_back(reward->ToData());
        return data;
    };
    // The caret and the length of each list belong together, since New compares them to choose the
    // form of the track. Rewards must keep their order because they are read back by position.
    return std::make_shared<DataHardmode>(numberBasic, numberSuper, levels(levelsBasic), levels(levelsSuper),
                                          rewards(rewardsBasic), rewards(rewardsSuper), basicRewardProgress,
                                          superRewardProgress, lastClaimedBasicReward, lastClaimedSuperReward);
}

ProfileHardmode::LevelList* ProfileHardmode::List(LevelType type) {
    if (type == LevelType::HardmodeBasic) return &levelsBasic;
    if (type == LevelType::HardmodeSuper) return &levelsSuper;
    return nullptr;
}

const ProfileHardmode::RewardList* ProfileHardmode::Rewards(LevelType type) const {
    if (type == LevelType::HardmodeBasic) return &rewardsBasic;
    if (type == LevelType::HardmodeSuper) return &rewardsSuper;
    return nullptr;
}

int32_t* ProfileHardmode::ProgressCounter(LevelType type) {
    if (type == LevelType::HardmodeBasic) return &basicRewardProgress;
    if (type == LevelType::HardmodeSuper) return &superRewardProgress;
    return nullptr;
}

// Gives a writable pointer from a const method, which works because both indexes are mutable.
// CurrentReward relies on it to store the index after skipping entries.
int32_t* ProfileHardmode::RewardIndex(LevelType type) const {
    if (type == LevelType::HardmodeBasic) return &lastClaimedBasicReward;
    if (type == LevelType::HardmodeSuper) return &lastClaimedSuperReward;
    return nullptr;
}

const ProfileHardmode::LevelList& ProfileHardmode::Levels(LevelType type) const {
    // The method returns a reference, so an unknown type needs an empty list that outlives the
    // call.
    static const LevelList none;
    if (type == LevelType::HardmodeBasic) return levelsBasic;
    if (type == LevelType::HardmodeSuper) return levelsSuper;
    return none;
}

int32_t ProfileHardmode::Number(LevelType type) const {
    if (type == LevelType::HardmodeBasic) return numberBasic;
    if (type == LevelType::HardmodeSuper) return numberSuper;
    return 0;
}

void ProfileHardmode::Number(LevelType type, int32_t value) {
    if (type == LevelType::HardmodeBasic) numberBasic = value;
    else if (type == LevelType::HardmodeSuper) numberSuper = value;
}

// Appends one pack of levels to the result and does not clear what the caller already has in it.
void ProfileHardmode::UserLevels(LevelType type, LevelList& result) const {
    const LevelList& list = Levels(type);
    const std::size_t pack = HardmodeSettings::PackSize;
    if (list.size() <= pack) {
        result.insert(result.end(), list.begin(), list.end());
        return;
    }
    const std::size_t tail = list.size() - pack;
    // The last pack is counted from the end, so it is full even if the list does not divide
    // evenly. With packs of 10 and 25 levels, passing the first 15 gives levels 16 to 25.
    if (std::all_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(tail), [](const auto& l) { return l->IsPass(); })) {
        result.insert(result.end(), list.begin() + static_cast<std::ptrdiff_t>(tail), list.end());
        return;
    }
    // Here packs are counted from the front and the first one with a level left to pass is taken:
    // with 12 of 25 passed in order, that is 11 to 20. The check above found an unpassed level, so
    // the loop does reach such a pack.
    for (std::size_t from = 0; from < list.size(); from += pack) {
        const std::size_t to = std::min(from + pack, list.size());
        const auto begin = list.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = list.begin() + static_cast<std::ptrdiff_t>(to);
        if (std::any_of(begin, end, [](const auto& l) { return !l->IsPass(); })) {
            result.insert(result.end(), begin, end);
            return;
        }
    }
}

// The pointer belongs to the track's list and is good only until a roll-over replaces that list;
// code that needs it longer has to keep the shared pointer, as OpenLevel and PassLevel do.
bool ProfileHardmode::TryLevel(LevelType type, int32_t number, ProfileHardmodeLevel*& level) const {
    level = nullptr;
    for (const auto& item : Levels(type)) {
        if (item->Number() != number) continue;
        level = item.get();
        return true;
    }
    return false;
}

HardmodeSettings::Builder ProfileHardmode::SetupBuilder(LevelType type, int32_t number) const {
    ProfileHardmodeLevel* level = nullptr;
    // A number outside the current list, such as a level already rolled over, gets the fallback
    // builder.
    return TryLevel(type, number, level) ? level->SetupBuilder() : HardmodeSettings::FallbackBuilder();
}

int32_t ProfileHardmode::RewardProgress(LevelType type) const {
    if (type == LevelType::HardmodeBasic) return basicRewardProgress;
    if (type == LevelType::HardmodeSuper) return superRewardProgress;
    return 0;
}

bool ProfileHardmode::IsOpen() const {
    const ProfileStatistics* statistics = Find<ProfileStatistics>(this);
    int32_t level = 0;
    // LevelFeature fills in level, so it has to run before the comparison. A feature without a
    // configured level keeps the mode closed.
    return statistics != nullptr && ProgressSettings::LevelFeature(FeatureType::HardMode, level) &&
           statistics->LevelsProgression() >= level;
}

bool ProfileHardmode::IsModeAvailable(LevelType type) const {
    if (!IsOpen()) return false;
    if (type == LevelType::HardmodeBasic) return true;
    if (type != LevelType::HardmodeSuper) return false;
    const ProfileStatistics* statistics = Find<ProfileStatistics>(this);
    // The super track asks for a number of hard levels on top of the mode being open; missing
    // statistics keep it closed.
    return statistics != nullptr && statistics->LevelsHard() >= HardmodeSettings::SetupSuperHardRequirement();
}

bool ProfileHardmode::IsAvailableOpenLevel(const ProfileHardmodeLevel* level) const {
    if (level == nullptr || level->IsOpen() || level->IsPass() || !IsModeAvailable(level->Type())) return false;
    if (level->Type() == LevelType::HardmodeBasic) {
        const ProfileStatistics* statistics = Find<ProfileStatistics>(this);
        // For a basic level the required number is compared with the main progression, whereas for
        // a super level it is the number of a basic level.
        return statistics != nullptr && statistics->LevelsProgression() >= level->LevelRequired();
    }
    if (level->Type() != LevelType::HardmodeSuper) return false;
    // Basic levels below the caret count as passed, as they may no longer be in the list. With the
    // caret at 21, a requirement of 15 is met at once, while 23 has to be found in the list and be
    // passed.
    if (level->LevelRequired() < numberBasic) return true;
    ProfileHardmodeLevel* basic = nullptr;
    return TryLevel(LevelType::HardmodeBasic, level->LevelRequired(), basic) && basic->IsPass();
}

bool ProfileHardmode::HasAvailableLevels(const LevelList& list) const {
    // Passed levels do not count, and neither do closed ones whose requirement is not met yet.
    return std::any_of(list.begin(), list.end(),
                       [](const auto& level) { return !level->IsPass() && (level->IsOpen() || level->IsOpenAvailable()); });
}

int32_t ProfileHardmode::CaretNumberFromLevels(const LevelList& levels) {
    // Checked first because the lines below read the last level. A fully passed list ending at 40
    // gives 41.
    if (levels.empty()) {
        if (auto* log = Dev::Log()) log->Warning("ProfileHardmode", "Check logic");
        return HardmodeSettings::MinLevel;
    }
    if (std::all_of(levels.begin(), levels.end(), [](const auto& level) { return level->IsPass(); }))
        return Saturated(int64_t{levels.back()->Number()} + 1);
    for (const auto& level : levels)
        if (level->IsPass()) return Saturated(int64_t{level->Number()} + 1);
    return HardmodeSettings::MinLevel;
}

bool ProfileHardmode::UpdateLevels(LevelType type, LevelList& list) {
    // An empty list also counts as passed, so a track that got no levels is tried again on each
    // call. The list argument has to be the one that belongs to type, or the caret of the other
    // track would move.
    if (!std::all_of(list.begin(), list.end(), [](const auto& level) { return level->IsPass(); })) return false;
    // A track without rows stays empty at its caret; the next roll-over tries again from there.
    if (!list.empty()) Number(type, ClampCaret(int64_t{list.back()->Number()} + 1));
    // The old levels are detached before they are dropped, because a view or a caller may still
    // hold some of them. Once the list is replaced, plain pointers into it are no longer valid
    // unless someone keeps the level.
    ProfileItemExtension::ExtSegment(list, nullptr);
    // No saved data is passed, so the new window starts closed and not passed. After a window of
    // 11 to 20 the caret is 21 and the new levels are built from there.
    list = ProfileHardmodeLevel::New(Number(type), type, nullptr);
    ProfileItemExtension::ExtSegment(list, this);
    return true;
}

// Returns an index that is not wrapped, so it keeps growing over the rounds and callers reduce it
// to a place in the list. Vehicles the player already has are skipped. With five rewards, start 4
// and owned vehicles at places 4 and 0, the result is 6, which is place 1.
int64_t ProfileHardmode::GetRewardIndex(int64_t start, const RewardList& rewards) {
    const int64_t count = static_cast<int64_t>(rewards.size());
    for (int64_t i = 0; i < count; ++i) {
        // The second modulo covers a negative start: -1 in a list of five gives -1, then 4.
        const auto& entry = rewards[static_cast<std::size_t>(((start + i) % count + count) % count)];
        ProfileGarageVehicle* vehicle = nullptr;
        if (!RewardExtensions::ExtIsVehicle(entry->Reward(), vehicle) || !vehicle->IsOpen()) return start + i;
    }
    // Reached when the list is empty or holds only owned vehicles; the start is kept so the index
    // does not run on.
    return start;
}

ProfileHardmodeReward* ProfileHardmode::CurrentReward(LevelType type) const {
    const RewardList* rewards = Rewards(type);
    int32_t* index = RewardIndex(type);
    if (rewards == nullptr || index == nullptr || rewards->empty()) return nullptr;
    const int64_t count = static_cast<int64_t>(rewards->size());
    // Although the method is const, it stores the index it finds, so skipped vehicles stay skipped
    // and the new place goes into the next save. Reducing by the count keeps the same entry, as
    // the remainder does not change.
    int64_t next = GetRewardIndex(*index, *rewards);
    // Kept within range: far past the largest number it goes on from its place in the list.
    if (next > Largest) next %= count;
    *index = static_cast<int32_t>(next);
    // Comes after the index is stored, so the index moves on even while rewards are switched off.
    if (!HardmodeSettings::HardmodeRewardEnable()) return nullptr;
    return (*rewards)[static_cast<std::size_t>((next % count + count) % count)].get();
}

bool ProfileHardmode::IsRewardAvailable(LevelType type) const {
    if (!HardmodeSettings::HardmodeRewardEnable()) return false;
    const ProfileHardmodeReward* reward = CurrentReward(type);
    return reward != nullptr && RewardProgress(type) >= reward->LevelNeeded();
}

bool ProfileHardmode::IsRewardAvailable(LevelType* type) const {
    // Progress stands for no reward here and is written to the caller in that case too. If both
    // tracks have a reward ready, the basic one is reported.
    LevelType found = LevelType::Progress;
    if (HardmodeSettings::HardmodeRewardEnable()) {
        if (IsRewardAvailable(LevelType::HardmodeBasic)) found = LevelType::HardmodeBasic;
        else if (IsRewardAvailable(LevelType::HardmodeSuper)) found = LevelType::HardmodeSuper;
    }
    if (type != nullptr) *type = found;
    return found != LevelType::Progress;
}

bool ProfileHardmode::OpenLevel(LevelType type, int32_t number) {
    ProfileHardmodeLevel* level = nullptr;
    if (!TryLevel(type, number, level) || !level->IsOpenAvailable()) return false;
    // The list may be replaced below: the level is kept alive until its events are raised.
    const std::shared_ptr<ProfileHardmodeLevel> kept = *std::find_if(
        Levels(type).begin(), Levels(type).end(), [level](const auto& item) { return item.get() == level; });
    // The level's own OnOpen is raised here, while it is still in its list; OnLevelOpen follows
    // after the roll-over, when listeners already see the new lists.
    level->SetOpen(true);
    UpdateLevels(LevelType::HardmodeBasic, levelsBasic);
    UpdateLevels(LevelType::HardmodeSuper, levelsSuper);
    OnLevelOpen.Raise(this, kept.get());
    Badges();
    return true;
}

bool ProfileHardmode::PassLevel(LevelType type, int32_t number) {
    ProfileHardmodeLevel* level = nullptr;
    if (!TryLevel(type, number, level)) return false;
    // Passing the last open level of a list makes UpdateLevels replace that list, which could
    // destroy the level before OnLevelPass hands it out. The shared pointer has to be taken before
    // that.
    const std::shared_ptr<ProfileHardmodeLevel> kept = *std::find_if(
        Levels(type).begin(), Levels(type).end(), [level](const auto& item) { return item.get() == level; });
    level->SetPass(true);
    UpdateLevels(LevelType::HardmodeBasic, levelsBasic);
    UpdateLevels(LevelType::HardmodeSuper, levelsSuper);
    OnLevelPass.Raise(this, kept.get());
    Badges();
    // Progress stops once the reward is ready, so levels passed before claiming do not count
    // towards the next one. With 5 levels needed, the fifth pass makes it 5 and a sixth leaves it
    // there. The count changes after OnLevelPass, so its listeners read the old value.
    if (HardmodeSettings::HardmodeRewardEnable() && !IsRewardAvailable(type)) {
        if (int32_t* progress = ProgressCounter(type)) *progress = Saturated(int64_t{*progress} + 1);
    }
    return true;
}

// Only moves the cycle on: it grants nothing and leaves the entry's own flags alone, and the
// caller has to know the reward was ready. Other level types change nothing and still return true.
bool ProfileHardmode::UserClaimReward(LevelType type) {
    int32_t* progress = ProgressCounter(type);
    int32_t* index = RewardIndex(type);
    if (progress == nullptr || index == nullptr) return true;
    *progress = 0;
    const RewardList* rewards = Rewards(type);
    int64_t next = int64_t{*index} + 1;
    // Past the largest number the index goes back to its place in the list, so the cycle continues
    // with the same entry. Owned vehicles are not skipped here; the next CurrentReward does that.
    if (next > Largest) next = rewards != nullptr && !rewards->empty() ? next % static_cast<int64_t>(rewards->size()) : 0;
    *index = static_cast<int32_t>(next);
    return true;
}

void ProfileHardmode::DebugIncrementProgressReward(LevelType type, int32_t value) {
    // A negative value lowers the counter, and it may go below zero; only the 32-bit range limits
    // it.
    if (int32_t* progress = ProgressCounter(type)) *progress = Saturated(int64_t{*progress} + value);
}

void ProfileHardmode::Badges() const {
    for (const char* badge : {"hardmode", "hardmode_basic", "hardmode_super"}) NotificationsManager::UpdateNotification(badge);
}
