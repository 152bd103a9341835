/*
 * Carries the monthly challenge from saved record to play and back. New rebuilds the month, levels
 * and rewards from settings rows plus saved state, Load then archives or starts a month where
 * needed, and ToData writes the result. In play, opening a level spends an attempt, a win or a
 * claim marks a track item passed, and the first item not passed becomes current. When no attempts
 * are left a refill timer starts, and Update moves it forward. Listeners hear of wins, claims and
 * month changes through OnMonthProgress.
 */
#include "Assets/Scripts/Features/ProfileMonthly.h"

#include <algorithm>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileSavedTimer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* BadgeMonthly = "monthly";

template <typename T>
T* Section(const ProfileSegment& segment) {
    // Stays null when there is no user or the lookup does not fill it, so callers test the result
    // before use.
    T* section = nullptr;
    if (segment.User() != nullptr) segment.User()->TrySegment(section);
    return section;
}

}  // namespace

// A null record gives full attempts, no month and no archive. Load starts no first month either,
// since neither of its branches runs while currentMonth is null; that takes a call to
// TryCreateNewMonth or CreateNewMonth.
std::shared_ptr<ProfileMonthly> ProfileMonthly::New(StackLog&, const std::shared_ptr<DataMonthly>& data) {
    auto section = std::make_shared<ProfileMonthly>();
    if (!data) {
        section->playAttemptsFree = MonthlySettings::SetupAttemptsDailyFree();
        section->playAttemptsBuy = MonthlySettings::SetupAttemptsDailyAds();
        return section;
    }
    MonthlySettings::MonthSetup row;
    // A saved month whose row is gone from the settings is dropped with its levels and rewards,
    // while the archive and attempts below are still read.
    if (data->currentMonth && MonthlySettings::Month(data->currentMonth->identifier, row)) {
        section->currentMonth = ProfileMonthlyMonth::New(row, data->currentMonth);
        // The current month is held apart from the item lists, so its link back to the section is
        // set by hand. The month needs it to answer questions about its track.
        section->currentMonth->segment = section.get();
        section->AppendItems(Level::New(MonthlySettings::MonthLevels(row.identifier), &data->currentLevels));
        section->AppendItems(Reward::New(MonthlySettings::MonthRewards(row.identifier), &data->currentRewards));
    }
    section->AppendItems(ProfileMonthlyMonth::NewArchive(MonthlySettings::SetupMonths(), data->archivedMonths));
    // Cut to the configured refill time, not kept as saved: a damaged wait would hold attempts back for good.
    section->timerResetAttempts = ::Profile::SavedTimer(data->timerResetAttempts, MonthlySettings::SetupLimitsResetTimeMin(),
                                                        "ProfileMonthly", "refill timer", "refill time");
    // A damaged count must not leave attempts owed below nothing.
    section->playAttemptsFree = std::max(data->playAttemptsFree, 0);
    section->playAttemptsBuy = std::max(data->playAttemptsBuy, 0);
    section->isMigrated = data->isMigrated;
    return section;
}

ProfileMonthly::~ProfileMonthly() { Detach(); }

void ProfileMonthly::Detach() {
    // The comparison leaves alone a month that already points to another section or to none.
    if (currentMonth && currentMonth->segment == this) currentMonth->segment = nullptr;
    ClearItems<Level>();
    ClearItems<Reward>();
    ClearItems<ProfileMonthlyMonth>();
    monthProgressItems.clear();
}

// Levels and rewards come from the live lists, which are empty once the month is archived. An
// archived month with no successor yet is written twice, as current month and in the archive; Load
// recognises that state by IsArchived.
std::shared_ptr<DataMonthly> ProfileMonthly::ToData() const {
    DataList<DataMonthlyLevel> levels;
    for (const auto& level : CurrentMonthLevels()) levels.push_back(level->ToData());
    DataList<DataMonthlyReward> rewards;
    for (const auto& reward : CurrentMonthRewards()) rewards.push_back(reward->ToData());
    DataList<DataMonthlyMonth> archive;
    for (const auto& month : ArchivedMonths()) archive.push_back(month->ToData());
    return std::make_shared<DataMonthly>(currentMonth ? currentMonth->ToData() : nullptr, std::move(levels),
                                         std::move(rewards), std::move(archive), timerResetAttempts, playAttemptsFree,
                                         playAttemptsBuy, isMigrated);
}

void ProfileMonthly::Load(Callback callback) {
    // Runs before the caller's callback, so the caller finds month, track and timer settled. It
    // runs whatever ok says and passes ok on unchanged.
    ProfileSegment::Load([this, callback = std::move(callback)](bool ok) {
        ProfileMonthlyMonth* month = nullptr;
        if (ActiveMonth(month)) {
            ProfileGarageVehicle* vehicle = nullptr;
            auto* garage = Section<ProfileGarage>(*this);
            // Without a garage section the vehicle cannot be looked up, and the month stays as it
            // is.
            if (garage != nullptr && !garage->MonthlyVehicle(month->Identifier(), vehicle)) {
                // A money reward still waiting is claimed first; the month goes at the next load.
                Item* current = nullptr;
                const auto* reward = CurrentMonthProgressItem(current) ? dynamic_cast<Reward*>(current) : nullptr;
                // With level 1 passed and a money reward after it unclaimed, waiting is true and
                // the month is kept. If the current item is a level, a claimed reward or a vehicle
                // reward, the month is archived at once.
                const bool waiting = reward != nullptr && !reward->IsPassed() &&
                                     !CostValueExtension::IsVehicleValue(reward->Value());
                if (!waiting) {
                    ArchiveCurrentMonth();
                    TryCreateNewMonth();
                }
            }
            MonthProgressItems();
            TryBeginPlaysTimer();
        } else if (currentMonth && currentMonth->IsArchived()) {
            // The month was archived earlier but no next one was started, for example because no
            // row qualified then; the settings or the garage may allow one now.
            TryCreateNewMonth();
        }
        // Done once per record, since isMigrated is saved. If the seen bits were 0110 and the
        // MonthlyChallenge flag 0010, the mask would leave 0100, so other features stay seen.
        if (!isMigrated) {
            // Written only when the bit is there: an untouched record stays as it was.
            auto* statistics = Section<ProfileStatistics>(*this);
            const FeatureType seen = statistics != nullptr ? statistics->SeenFeature() : FeatureType::None;
            if ((seen & FeatureType::MonthlyChallenge) != FeatureType::None)
                statistics->SeenFeature(seen & static_cast<FeatureType>(~static_cast<uint64_t>(FeatureType::MonthlyChallenge)));
            isMigrated = true;
        }
        if (callback) callback(ok);
    });
}

void ProfileMonthly::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    UpdateTimerAttempts(delta);
}

bool ProfileMonthly::ActiveMonth(ProfileMonthlyMonth*& month) const {
    month = IsMonthActive(currentMonth.get()) ? currentMonth.get() : nullptr;
    return month != nullptr;
}

bool ProfileMonthly::TryMonth(const std::string& identifier, ProfileMonthlyMonth*& month) const {
    if (ActiveMonth(month) && month->Identifier() == identifier) return true;
    return ArchivedMonth(identifier, month);
}

bool ProfileMonthly::ArchivedMonth(const std::string& identifier, ProfileMonthlyMonth*& month) const {
    for (const auto& archived : ArchivedMonths()) {
        if (archived->Identifier() != identifier) continue;
        month = archived.get();
        return true;
    }
    month = nullptr;
    return false;
}

// NewArchive keeps the saved order and newly finished months are appended, so the back is the
// latest. FindNextMonthSetup relies on this to move forward.
bool ProfileMonthly::TryLastArchivedMonth(ProfileMonthlyMonth*& month) const {
    const auto& archive = ArchivedMonths();
    month = archive.empty() ? nullptr : archive.back().get();
    return month != nullptr;
}

bool ProfileMonthly::IsNewMonthAvailable() const {
    MonthlySettings::MonthSetup row;
    return FindNextMonthSetup(row);
}

bool ProfileMonthly::FindNextMonthSetup(MonthlySettings::MonthSetup& row) const {
    ProfileMonthlyMonth* last = nullptr;
    // With an empty archive the starting row is taken without asking the garage.
    if (!TryLastArchivedMonth(last)) return MonthlySettings::FtueMonthSetup(row);
    const int32_t index = last->Setup().index;
    const auto* garage = Section<ProfileGarage>(*this);
    return MonthlySettings::FindMonth(
        [index, garage](const MonthlySettings::MonthSetup& month) {
            // If the last archived month has index 3, rows up to 3 are refused. If row 4's vehicle
            // is already open and row 5's is not, row 4 fails and row 5 qualifies. Without a
            // garage, row 4 would qualify too.
            if (month.index <= index) return false;
            if (garage == nullptr) return true;
            ProfileGarageVehicle* vehicle = nullptr;
            return garage->MonthlyVehicle(month.identifier, vehicle) && !vehicle->IsOpen();
        },
        row);
}

bool ProfileMonthly::TryCreateNewMonth() {
    ProfileMonthlyMonth* month = nullptr;
    return !ActiveMonth(month) && IsNewMonthAvailable() && CreateNewMonth();
}

bool ProfileMonthly::CreateNewMonth() {
    ProfileMonthlyMonth* active = nullptr;
    if (ActiveMonth(active)) {
        if (auto* log = Dev::Log())
            log->Warning("ProfileMonthly",
                         "Can't create new month! Possible data loss for month=" + active->Identifier() + ", check logic");
        return false;
    }
    MonthlySettings::MonthSetup row;
    // The row is found before anything is replaced, so a failure here leaves the old month and its
    // items untouched.
    if (!FindNextMonthSetup(row)) return false;
    if (currentMonth && !currentMonth->IsArchived() && currentMonth->segment == this) currentMonth->segment = nullptr;
    currentMonth = ProfileMonthlyMonth::New(row, nullptr);
    currentMonth->segment = this;
    ReplaceItems(Level::New(MonthlySettings::MonthLevels(row.identifier), nullptr));
    ReplaceItems(Reward::New(MonthlySettings::MonthRewards(row.identifier), nullptr));
    FinishTimerAttempts();
    // The cached track is judged by its size alone. Without this, a new month with as many levels
    // and rewards as the old one would keep returning the old items.
    monthProgressItems.clear();
    MonthProgressItems();
    currentMonth->UpdateProgressLevels(MonthLevelsPassed(), MonthLevelsMax());
    TryBeginPlaysTimer();
    Badge();
    OnMonthProgress.Raise(this);
    return true;
}

bool ProfileMonthly::TryArchiveCurrentMonth() {
    ProfileMonthlyMonth* month = nullptr;
    return ActiveMonth(month) && month->ReadyToArchive() && ArchiveCurrentMonth();
}

// Closes the month without asking ReadyToArchive; TryArchiveCurrentMonth is the call that asks.
// currentMonth goes on pointing to the archived object until a new month replaces it.
bool ProfileMonthly::ArchiveCurrentMonth() {
    ProfileMonthlyMonth* month = nullptr;
    if (!ActiveMonth(month)) return false;
    AppendItems(std::vector<std::shared_ptr<ProfileMonthlyMonth>>{currentMonth});
    currentMonth->Archive(true);
    FinishTimerAttempts();
    // The items go, but the month keeps the counts from its last UpdateProgressLevels, so an
    // archived month can still report its progress.
    ClearItems<Level>();
    ClearItems<Reward>();
    monthProgressItems.clear();
    OnMonthProgress.Raise(this);
    return true;
}

bool ProfileMonthly::CurrentMonthlyVehicleReward(VehicleType& vehicleType) const {
    vehicleType = VehicleType{};
    ProfileMonthlyMonth* month = nullptr;
    const auto* garage = Section<ProfileGarage>(*this);
    ProfileGarageVehicle* vehicle = nullptr;
    if (!ActiveMonth(month) || garage == nullptr || !garage->MonthlyVehicle(month->Identifier(), vehicle)) return false;
    vehicleType = vehicle->Type();
    return true;
}

// Places a reward right after the level whose number it carries. Levels 1, 2, 3 and a reward
// numbered 2 give level 1, level 2, reward, level 3, with progress numbers 1, 2, 3, 4. A reward
// that matches no level gets no place.
const std::vector<std::shared_ptr<ProfileMonthly::Item>>& ProfileMonthly::MonthProgressItems() const {
    const auto& levels = CurrentMonthLevels();
    const auto& rewards = CurrentMonthRewards();
    if (monthProgressItems.size() == levels.size() + rewards.size()) return monthProgressItems;
    monthProgressItems.clear();
    int32_t a = 1;
    for (const auto& level : levels) {
        level->SetProgressNumber(a);
        monthProgressItems.push_back(level);
        const auto reward = std::find_if(rewards.begin(), rewards.end(),
                                         [&](const auto& item) { return item->Number() == level->Number(); });
        if (reward == rewards.end()) {
            a += 1;
            continue;
        }
        (*reward)->SetProgressNumber(a + 1);
        monthProgressItems.push_back(*reward);
        a += 2;
    }
    return monthProgressItems;
}

// Gives the first item not passed. When the whole track is passed the last item stands in, so a
// true result does not mean something is left to do.
bool ProfileMonthly::CurrentMonthProgressItem(Item*& item) const {
    item = nullptr;
    ProfileMonthlyMonth* month = nullptr;
    if (!ActiveMonth(month)) return false;
    const auto& track = MonthProgressItems();
    if (track.empty()) return false;
    const auto open = std::find_if(track.begin(), track.end(), [](const auto& entry) { return !entry->IsPassed(); });
    item = open != track.end() ? open->get() : track.back().get();
    return true;
}

ProfileMonthly::Item* ProfileMonthly::CurrentMonthProgressItem() const {
    Item* item = nullptr;
    CurrentMonthProgressItem(item);
    return item;
}

bool ProfileMonthly::HasAvailableReward() const {
    const auto* reward = dynamic_cast<const Reward*>(CurrentMonthProgressItem());
    // The cast gives null for a level, and the IsPassed test rules out a claimed reward at the end
    // of a finished track. A reward behind an unpassed level does not count yet.
    return reward != nullptr && !reward->IsPassed();
}

bool ProfileMonthly::IsCurrentProgressCompleted() const {
    const auto& track = MonthProgressItems();
    // all_of is true for an empty list, so without the first test a section whose items were
    // cleared would count as completed.
    return !track.empty() && std::all_of(track.begin(), track.end(), [](const auto& item) { return item->IsPassed(); });
}

int32_t ProfileMonthly::MonthLevelsPassed() const {
    const auto& levels = CurrentMonthLevels();
    return static_cast<int32_t>(std::count_if(levels.begin(), levels.end(), [](const auto& level) { return level->IsPassed(); }));
}

int32_t ProfileMonthly::MonthLevelsMax() const { return static_cast<int32_t>(CurrentMonthLevels().size()); }

bool ProfileMonthly::TryLevel(int32_t levelNumber, Level*& level) const {
    for (const auto& item : CurrentMonthLevels()) {
        if (item->Number() != levelNumber) continue;
        level = item.get();
        return true;
    }
    level = nullptr;
    return false;
}

MonthlySettings::Builder ProfileMonthly::SetupBuilder(int32_t number) const {
    Level* level = nullptr;
    return TryLevel(number, level) ? level->SetupBuilder() : MonthlySettings::FallbackBuilder();
}

void ProfileMonthly::VictoryLevel(int32_t numberLevel) {
    ProfileMonthlyMonth* month = nullptr;
    Level* level = nullptr;
    if (!ActiveMonth(month) || !TryLevel(numberLevel, level)) return;
    level->SetPassed(true);
    // The count is refreshed before the event so that its listeners read the new value: with 2 of
    // 5 passed, a win on another level shows them 3 of 5.
    UpdateMonthProgress();
    OnMonthProgress.Raise(this);
    Badge();
}

bool ProfileMonthly::CanPlayLevel(const Level* level) const { return level && level->IsOpen() && !level->IsPassed(); }

bool ProfileMonthly::CanOpenLevelFree(const Level* level) const {
    return level && !level->IsOpen() && playAttemptsFree > 0;
}

bool ProfileMonthly::OpenLevelFree(Level* level) {
    if (!CanOpenLevelFree(level)) return false;
    // Taken before OpenLevel, which looks at the remaining attempts to decide on the refill timer.
    // Taken afterwards, the last attempt would start no wait.
    --playAttemptsFree;
    return OpenLevel(level);
}

bool ProfileMonthly::CanOpenLevelBuy(const Level* level) const {
    // The second kind of attempt becomes usable when the free ones are gone: 1 free and 2 buy
    // gives false, 0 free and 2 buy gives true.
    return level && !level->IsOpen() && playAttemptsFree == 0 && playAttemptsBuy > 0;
}

bool ProfileMonthly::OpenLevelBuy(Level* level) {
    if (!CanOpenLevelBuy(level)) return false;
    --playAttemptsBuy;
    return OpenLevel(level);
}

bool ProfileMonthly::OpenLevel(Level* level) {
    if (level == nullptr) return false;
    level->SetOpen(true);
    TryBeginPlaysTimer();
    Badge();
    return true;
}

bool ProfileMonthly::CanClaimReward(const Reward* reward) const { return reward && !reward->IsPassed(); }

bool ProfileMonthly::ClaimReward(Reward* reward) {
    ProfileMonthlyMonth* month = nullptr;
    // A repeated claim finds the reward passed and returns false, so a caller can tell the first
    // claim from later ones.
    if (!CanClaimReward(reward) || !ActiveMonth(month)) return false;
    reward->SetPassed(true);
    OnMonthProgress.Raise(this);
    Badge();
    return true;
}

bool ProfileMonthly::IsPlayAttemptsAvailable() const {
    ProfileMonthlyMonth* month = nullptr;
    return ActiveMonth(month) && (playAttemptsFree >= 1 || playAttemptsBuy > 0);
}

void ProfileMonthly::TryBeginPlaysTimer() {
    ProfileMonthlyMonth* month = nullptr;
    // Starts a wait when no attempts of either kind are left, none is running and a month is in
    // play. The Reach test keeps repeated calls from restarting a wait already under way.
    if (PlayAttempts() == 0 && timerResetAttempts.Reach() && ActiveMonth(month))
        timerResetAttempts = TimeTable::New(MonthlySettings::SetupLimitsResetTimeMin());
}

void ProfileMonthly::UpdateTimerAttempts(TimeSpan delta) {
    // A clock that went back gives no time and takes none.
    if (timerResetAttempts.Reach() || delta < TimeSpan::zero()) return;
    timerResetAttempts.Append(delta);
    // Goes out before the refill, even on the step that ends the wait. The finish event follows
    // once the counts are full.
    OnAttemptsTimerUpdate.Raise(this);
    if (!timerResetAttempts.Reach()) return;
    FinishTimerAttempts();
    OnAttemptsTimerFinish.Raise(this);
}

// Sets the counts to the configured amounts and does not add to them, so leftovers do not pile up.
// Creating and archiving a month call it too, so a new month begins with a full set and no old
// wait.
void ProfileMonthly::FinishTimerAttempts() {
    timerResetAttempts = TimeTable::Zero;
    playAttemptsFree = MonthlySettings::SetupAttemptsDailyFree();
    playAttemptsBuy = MonthlySettings::SetupAttemptsDailyAds();
}

void ProfileMonthly::UpdateMonthProgress() {
    if (currentMonth) currentMonth->UpdateProgressLevels(MonthLevelsPassed(), MonthLevelsMax());
}

void ProfileMonthly::Badge() const { NotificationsManager::UpdateNotification(BadgeMonthly); }

void ProfileMonthly::DebugMonthFinish() {
    if (ArchiveCurrentMonth()) CreateNewMonth();
}

void ProfileMonthly::DebugMonthComplete() {
    ProfileMonthlyMonth* month = nullptr;
    if (!ActiveMonth(month)) return;
    // Rewards are marked passed directly, without ClaimReward, so one OnMonthProgress at the end
    // covers the whole track.
    for (const auto& item : MonthProgressItems()) item->SetPassed(true);
    UpdateMonthProgress();
    Badge();
    OnMonthProgress.Raise(this);
}

void ProfileMonthly::DebugProgressAppend(int32_t value) {
    // A copy, because the calls in the loop raise events, and a listener that caused a rebuild of
    // the cached list would break iteration over it.
    const auto track = MonthProgressItems();
    for (const auto& item : track) {
        if (value <= 0) break;
        if (item->IsPassed()) continue;
        --value;
        VehicleType type{};
        if (auto* reward = dynamic_cast<Reward*>(item.get()); reward && !reward->IsVehicleReward(type))
            ClaimReward(reward);
        else
            VictoryLevel(item->Number());
    }
    UpdateMonthProgress();
}

void ProfileMonthly::DebugResetLevelsTimer() {
    if (timerResetAttempts.Reach()) return;
    // Appending exactly the time left brings the timer to its end.
    timerResetAttempts.Append(timerResetAttempts.Left());
    OnAttemptsTimerUpdate.Raise(this);
    playAttemptsFree = MonthlySettings::SetupAttemptsDailyFree();
    playAttemptsBuy = MonthlySettings::SetupAttemptsDailyAds();
    OnAttemptsTimerFinish.Raise(this);
}

void ProfileMonthly::DebugResetProgress() {
    // Levels stay open, so one opened earlier can be played again without spending an attempt.
    for (const auto& item : MonthProgressItems()) item->SetPassed(false);
    UpdateMonthProgress();
}
