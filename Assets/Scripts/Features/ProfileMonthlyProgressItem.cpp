/*
 * Gives the track's levels and rewards their state and passes the player's actions on to the
 * section. The two New methods pair settings rows with saved records, and ToData writes back the
 * same keys they are matched by. An item changes its own flags and raises its event, while rules
 * that depend on attempts or the active month are decided by the section, reached through
 * TrySegment. An item without a section refuses those actions.
 */
#include "Assets/Scripts/Features/ProfileMonthlyProgressItem.h"

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Profile/ProfileBank.h"

using namespace Quorvik::Engine;

// Raises the event even when the value is unchanged, and does not touch the month's count; the
// caller refreshes that through the section.
void ProfileMonthlyProgressItem::SetPassed(bool value) {
    isPassed = value;
    OnPassedChange.Raise(this);
}

bool ProfileMonthlyProgressItem::IsCurrent() const {
    const ProfileMonthly* monthly = nullptr;
    // Compares addresses, so the item must be the section's own object. On a finished track the
    // last item is still current.
    return TrySegment(monthly) && monthly->CurrentMonthProgressItem() == this;
}

std::string ProfileMonthlyProgressItem::CurrentMonthIdentifier() const {
    const ProfileMonthly* monthly = nullptr;
    ProfileMonthlyMonth* month = nullptr;
    if (TrySegment(monthly) && monthly->ActiveMonth(month)) return month->Identifier();
    return {};
}

std::vector<std::shared_ptr<ProfileMonthlyProgressLevel>> ProfileMonthlyProgressLevel::New(
    const std::vector<MonthlySettings::LevelMonthly>& settings, const DataList<DataMonthlyLevel>* data) {
    std::vector<std::shared_ptr<ProfileMonthlyProgressLevel>> levels;
    levels.reserve(settings.size());
    for (size_t k = 0; k < settings.size(); ++k) {
        auto level = std::make_shared<ProfileMonthlyProgressLevel>();
        level->setup = settings[k];
        // The level's number is its place in the list, while saved records are matched by the
        // row's own number. A third row numbered 7 becomes level 3 and is saved as 7. The progress
        // number is provisional until MonthProgressItems makes room for rewards.
        level->number = level->progressNumber = static_cast<int32_t>(k) + 1;
        if (data) {
            for (const auto& saved : *data) {
                // Null records are skipped and the first match wins. A row without a record starts
                // closed or open as the type's defaults say.
                if (!saved || saved->number != settings[k].number) continue;
                level->open = saved->open;
                level->isPassed = saved->passed;
                break;
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::shared_ptr<DataMonthlyLevel> ProfileMonthlyProgressLevel::ToData() const {
    return std::make_shared<DataMonthlyLevel>(setup.number, open, isPassed);
}

void ProfileMonthlyProgressLevel::SetOpen(bool value) {
    open = value;
    OnOpen.Raise(this);
}

bool ProfileMonthlyProgressLevel::OpenFree() {
    ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->OpenLevelFree(this);
}

bool ProfileMonthlyProgressLevel::OpenBuy() {
    ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->OpenLevelBuy(this);
}

bool ProfileMonthlyProgressLevel::CanPlay() const {
    const ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->CanPlayLevel(this);
}

bool ProfileMonthlyProgressLevel::CanOpenFree() const {
    const ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->CanOpenLevelFree(this);
}

bool ProfileMonthlyProgressLevel::CanOpenBuy() const {
    const ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->CanOpenLevelBuy(this);
}

bool ProfileMonthlyProgressLevel::IsPlayAvailable(TimeTable& timer) const {
    const ProfileMonthly* monthly = nullptr;
    if (!TrySegment(monthly)) {
        timer = TimeTable::Zero;
        return false;
    }
    // Filled in even when the answer is false, so the caller can show how long the wait still is.
    timer = monthly->TimerResetAttempts();
    return monthly->IsPlayAttemptsAvailable();
}

std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> ProfileMonthlyProgressReward::New(
    const std::vector<MonthlySettings::RewardSetup>& settings, const DataList<DataMonthlyReward>* data) {
    std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> rewards;
    rewards.reserve(settings.size());
    for (const auto& row : settings) {
        auto reward = std::make_shared<ProfileMonthlyProgressReward>();
        reward->setup = row;
        reward->identifier = row.identifier;
        // The row's progressNumber is the number of the level this reward follows.
        // MonthProgressItems keeps number for that match and overwrites progressNumber with the
        // place on the track: a reward after level 2, with none before it, gets 3.
        reward->number = reward->progressNumber = row.progressNumber;
        if (data) {
            for (const auto& saved : *data) {
                // Rewards are matched by identifier, so reordering the rows or moving a reward to
                // another level keeps its claimed state.
                if (!saved || saved->identifier != row.identifier) continue;
                reward->isPassed = saved->passed;
                break;
            }
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::shared_ptr<DataMonthlyReward> ProfileMonthlyProgressReward::ToData() const {
    return std::make_shared<DataMonthlyReward>(identifier, isPassed);
}

bool ProfileMonthlyProgressReward::IsVehicleReward(VehicleType& vehicleType) const {
    const ProfileMonthly* monthly = nullptr;
    // The value decides whether this is a vehicle reward, and the section supplies the type from
    // the garage. A vehicle value still gives false when no month is active or the garage has no
    // vehicle for it.
    if (CostValueExtension::IsVehicleValue(Value()) && TrySegment(monthly))
        return monthly->CurrentMonthlyVehicleReward(vehicleType);
    vehicleType = VehicleType{};
    return false;
}

bool ProfileMonthlyProgressReward::ClaimReward() {
    ProfileMonthly* monthly = nullptr;
    // The section rejects a reward that is already passed or has no active month, so the result
    // tells whether this call made the claim.
    return TrySegment(monthly) && monthly->ClaimReward(this);
}
