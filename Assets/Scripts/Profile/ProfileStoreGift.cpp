/*
 * Runs the shop's timed gifts, each a cycle of reward steps with a cooldown. Loading matches saved
 * progress to the settings by identifier, Update advances the timer until the wait is over, and a
 * claim pays the current step, moves to the next and starts that step's cooldown. The badge is
 * refreshed both when a gift is reached and when it is claimed. A gift without rewards does
 * nothing in this cycle.
 */
#include "Assets/Scripts/Profile/ProfileStoreGift.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "Assets/Scripts/Profile/FeatureSections.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

namespace {

// A cooldown in seconds as a span; authored data, so nothing below zero or beyond a span.
TimeSpan Seconds(float seconds) {
    // Written as a negated comparison so that NaN also gives zero.
    if (!(seconds > 0.0f)) return TimeSpan::zero();
    const double ticks = std::round(static_cast<double>(seconds) * 1e7);
    // The largest count rounds up when converted to double, so equality must be caught too or the
    // cast below would overflow. 1.5 s gives 15000000 ticks.
    if (ticks >= static_cast<double>(TimeSpan::max().count())) return TimeSpan::max();
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

std::vector<std::shared_ptr<ProfileStoreGift>> ProfileStoreGift::New(const std::vector<StoreSettings::StoreGift>& settings,
                                                                     const DataList<DataStoreGift>& data) {
    std::vector<std::shared_ptr<ProfileStoreGift>> gifts;
    for (const auto& table : settings) {
        const auto [first, last] = table.RangeStoreGifts();
        int32_t number = first;
        TimeTable timer = TimeTable::Zero;
        for (const auto& saved : data) {
            // The first saved entry with this identifier is used and later duplicates are ignored.
            // Without one, the gift starts at its first step with the zero timer.
            if (!saved || saved->identifier != table.identifier) continue;
            // Saved steps and timers are outside input: back into the table's range and a timer's bounds.
            number = table.rewards.empty() ? saved->reward : std::clamp(saved->reward, first, last);
            timer = TimeTable(saved->timer.begin, saved->timer.interval, saved->timer.pass);
            // No wait is longer than its step's authored cooldown.
            const TimeSpan cooldown = Seconds(table.FindStoreGift(number).cooldown);
            if (!table.rewards.empty() && timer.Interval() > cooldown) {
                if (auto* log = Dev::Log())
                    log->Warning("ProfileStoreGift", "Saved gift <" + table.identifier + "> waits longer than its step's cooldown of " +
                                                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(cooldown).count()) +
                                                         " s, cut to it");
                // A saved wait of 7200 s on a 3600 s step becomes 3600 s, with its begin and
                // elapsed time kept; a shorter saved wait is left alone.
                timer = TimeTable(timer.Begin(), cooldown, timer.Pass());
            }
            break;
        }
        gifts.push_back(std::make_shared<ProfileStoreGift>(table, number, timer));
    }
    return gifts;
}

ProfileStoreGift::ProfileStoreGift(StoreSettings::StoreGift table, int32_t number, TimeTable timer)
    : identifier(table.identifier), setup(std::move(table)), rewardNumber(number), rewardTimer(timer) {}

bool ProfileStoreGift::IsReached() const { return !setup.rewards.empty() && rewardTimer.Reach(); }

CostValue ProfileStoreGift::ProductValue() const {
    if (setup.rewards.empty()) return CostValue::None;
    const auto step = setup.FindStoreGift(rewardNumber);
    return CostValue::New({MoneyValue::New(step.type, step.value)});
}

bool ProfileStoreGift::ProcessPurchaseReward(bool complete, bool unique, CostValue& value) {
    auto* bank = Section<ProfileBank>();
    if (!complete || !unique || !IsReached() || !bank) return false;
    // Must be read before the step moves on, or the next step's reward would be paid.
    value = ProductValue();
    bank->Reward(value, "gift_shop", true);
    const auto [first, last] = setup.RangeStoreGifts();
    // Wraps around: with steps 1 to 3, a claim of 3 leads back to 1.
    rewardNumber = rewardNumber >= last ? first : rewardNumber + 1;
    // The wait belongs to the new step, not to the one just paid.
    rewardTimer = TimeTable::New(Seconds(setup.FindStoreGift(rewardNumber).cooldown));
    FeatureSections::UpdateBadge(BadgeGroup);
    return true;
}

void ProfileStoreGift::Update(TimeSpan, TimeSpan delta, bool) {
    if (setup.rewards.empty() || IsReached()) return;
    TimeSpan pass;
    // A sum that overflows or overshoots ends exactly at the interval: 50 s of 60 plus 30 gives
    // 60. The next line keeps a negative delta from going below zero.
    if (!DateUtils::ExtSafePlus(rewardTimer.pass, delta, pass) || pass > rewardTimer.interval) pass = rewardTimer.interval;
    rewardTimer.pass = pass < TimeSpan::zero() ? TimeSpan::zero() : pass;
    OnUpdate.Raise(this);
    if (rewardTimer.Reach()) {
        OnReach.Raise(this);
        FeatureSections::UpdateBadge(BadgeGroup);
        // Follows the events, so OnReach listeners see the timer before it is finalised.
        rewardTimer.Final();
    }
}

std::shared_ptr<DataStoreGift> ProfileStoreGift::ToData() const {
    return std::make_shared<DataStoreGift>(identifier, rewardNumber, rewardTimer);
}
