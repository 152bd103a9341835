/*
 * Runs the store's timed boosts, each as a timer whose pass grows towards its interval. New pairs
 * the setup rows with the saved timers, Update moves a running timer on, and Append or Activate
 * grants time. When the pass reaches the interval, Update hands over to Deactivate, which restores
 * the zero timer.
 */
#include "Assets/Scripts/Profile/ProfileBoost.h"

#include <chrono>
#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

#include "Runtime/Engine/Date/DateUtils.h"

using namespace Quorvik::Engine;

// The setup rows decide which boosts exist: a saved type without a row is dropped, and a row
// without a saved timer starts idle.
std::vector<std::shared_ptr<ProfileBoost>> ProfileBoost::New(const std::vector<StoreSettings::SetupBoost>& settings,
                                                             const DataList<DataBoost>& data, const Longest& longest) {
    std::vector<std::shared_ptr<ProfileBoost>> boosts;
    for (const auto& row : settings) {
        const std::string name = EnumUtils::Name(row.type);
        TimeTable timer = TimeTable::Zero;
        for (const auto& saved : data) {
            if (saved && saved->type == name) {
                // A saved timer is outside input: brought back into its bounds.
                timer = TimeTable(saved->timer.begin, saved->timer.interval, saved->timer.pass);
                // Without a `longest` function the bound is the largest span, so nothing is cut.
                const TimeSpan bound = longest ? longest(row.type) : TimeSpan::max();
                // The time left is measured, not the interval: 10 hours with 2 passed leaves 8,
                // which a bound of 6 cuts to a new 6-hour timer.
                if (timer.Interval() - timer.Pass() > bound) {
                    if (auto* log = Quorvik::Engine::Dev::Log())
                        log->Warning("ProfileBoost", "Saved boost <" + name + "> holds more than its authored " +
                                                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(bound).count()) +
                                                         " s, cut to it");
                    timer = TimeTable::New(bound);
                }
                break;
            }
        }
        boosts.push_back(std::make_shared<ProfileBoost>(row, timer));
    }
    return boosts;
}

ProfileBoost::ProfileBoost(StoreSettings::SetupBoost row, TimeTable value)
    : type(row.type), timer(value), setup(std::move(row)) {}

void ProfileBoost::Update(TimeSpan, TimeSpan delta, bool) {
    if (!IsActive()) return;
    TimeSpan pass;
    // An overflowing sum has used the time up.
    if (!DateUtils::ExtSafePlus(timer.pass, delta, pass) || pass > timer.interval) pass = timer.interval;
    // Keeps the pass from going below zero on a negative delta. At the other end, a pass of 50 s
    // plus 20 s in a 60 s interval stops at 60 s.
    timer.pass = pass < TimeSpan::zero() ? TimeSpan::zero() : pass;
    OnUpdate.Raise(this);
    // Asked again after OnUpdate, because a handler may have appended time; the boost then goes on
    // running.
    if (!IsActive()) Deactivate();
}

void ProfileBoost::Append(TimeSpan span) {
    if (span <= TimeSpan::zero()) return;
    if (!IsActive()) {
        Activate(span);
        return;
    }
    TimeSpan interval;
    // Beyond the longest span the boost keeps what it had.
    if (!DateUtils::ExtSafePlus(timer.Left(), span, interval)) return;
    // The new timer covers what was left plus the grant: 10 minutes with 4 passed, plus 5, gives
    // 11.
    timer = TimeTable::New(interval);
    OnUpdate.Raise(this);
}

// Replaces whatever time is still running; Append is the call that adds to it.
void ProfileBoost::Activate(TimeSpan span) {
    timer = TimeTable::New(span);
    OnActivate.Raise(this);
}

void ProfileBoost::Deactivate() {
    timer = TimeTable::Zero;
    OnDeactivate.Raise(this);
}

std::shared_ptr<DataBoost> ProfileBoost::ToData() const {
    return std::make_shared<DataBoost>(std::string(EnumUtils::Name(type)), timer);
}
