/*
 * Turns the SEASONS sheet tables into rows, and the rows into the season list that callers read.
 * ImportSheet fills the three arrays, drops both cached lists and calls BuildSetup, which asks
 * BuildProgress for the goals before it makes the seasons. Each builder keeps its result and hands
 * out the same list until an import clears it. ValueProgress and ValueSetup find the registered
 * asset first and answer with an empty list when there is none.
 */
#include "Assets/Scripts/Features/SeasonsSettings.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Values/MoneyValueExtension.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {
constexpr const char* Sender = "SeasonsSettings";
// Dev::Log() may give null; the text is then dropped and the caller carries on.
void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}
}  // namespace

namespace Settings::Seasons {

// Splits the cell at each bar and counts the days from 1970-01-01. "2|1|1970" gives the parts 2, 1
// and 1970, which is one day after the start, so seconds becomes 86400. The result is zeroed
// first, so each failing return leaves 0 behind.
bool SeasonsSetup::ParseToDateTime(Line* cells, int64_t& seconds) {
    seconds = 0;
    std::string text;
    if (!L::ExtLineFirst(cells, text) || text.empty()) return false;
    std::vector<int32_t> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = text.find('|', from);
        int32_t value = 0;
        const std::string_view part(text.data() + from, (bar == std::string::npos ? text.size() : bar) - from);
        if (!StringExtension::ExtTryToInt(part, value)) return false;
        parts.push_back(value);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    // A trailing bar, as in "1|2|1970|", leaves an empty fourth part, so the cell is refused by
    // the number test or by this count.
    if (parts.size() != 3) return false;
    using namespace std::chrono;
    // A day the calendar does not have (month 13, 31 April) is a bad cell like any other.
    const year_month_day day{year{parts[2]}, month{static_cast<unsigned>(parts[1])}, std::chrono::day{static_cast<unsigned>(parts[0])}};
    // The integers are tested as well as ok(), because the chrono month and day types hold only
    // small values: a negative or large number becomes unspecified inside them and could pass for
    // a real day.
    if (parts[1] < 1 || parts[1] > 12 || parts[0] < 1 || parts[0] > 31 || !day.ok()) return false;
    seconds = duration_cast<std::chrono::seconds>(sys_days(day).time_since_epoch()).count();
    return true;
}

// The cells are read off a copy, in the order of the sheet's columns. Fields are written as they
// are read, so after false the row may be partly filled.
bool SeasonsSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Every column is read, so one bad cell leaves the others in their places.
    bool ok = L::ExtLineFirst(&r, identifier) && !identifier.empty();
    // The read stands to the left of "&& ok"; the other way round, one failure would skip the
    // reads after it.
    ok = L::ExtLineFirst(&r, type) && ok;
    ok = ParseToDateTime(&r, yearMonthBegin) && ok;
    ok = ParseToDateTime(&r, yearMonthEnd) && ok;
    ok = L::ExtLineFirst(&r, typeVehicle) && ok;
    ok = L::ExtLineFirst(&r, minAmountVehicle) && ok;
    ok = L::ExtLineFirst(&r, maxAmountVehicle) && ok;
    ok = L::ExtLineFirst(&r, leaderboardMembers) && ok;
    return ok;
}

// The keys are the names the values are stored under; data written under an old key is not matched
// by a renamed one.
void SeasonsSetup::JsonFields(JsonAttribute::Table<SeasonsSetup>& t) {
    t.Json("identifier", &SeasonsSetup::identifier);
    t.Json<JsonEnum<EventType>>("type", &SeasonsSetup::type);
    t.Json("yearMonthBegin", &SeasonsSetup::yearMonthBegin);
    t.Json("yearMonthEnd", &SeasonsSetup::yearMonthEnd);
    t.Json<JsonEnum<VehicleType>>("typeVehicle", &SeasonsSetup::typeVehicle);
    t.Json("minAmountVehicle", &SeasonsSetup::minAmountVehicle);
    t.Json("maxAmountVehicle", &SeasonsSetup::maxAmountVehicle);
    t.Json("leaderboardMembers", &SeasonsSetup::leaderboardMembers);
}

bool LeaderboardReward::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    bool ok = L::ExtLineFirst(&r, place);
    ok = L::ExtLineFirst(&r, rewardType) && ok;
    ok = L::ExtLineFirst(&r, rewardValue) && ok;
    return ok;
}

void LeaderboardReward::JsonFields(JsonAttribute::Table<LeaderboardReward>& t) {
    t.Json("place", &LeaderboardReward::place);
    t.Json<JsonEnum<MoneyType>>("rewardType", &LeaderboardReward::rewardType);
    t.Json("rewardValue", &LeaderboardReward::rewardValue);
}

CostValue LeaderboardReward::Value() const {
    return MoneyValueExtension::ExtToCostNew(MoneyValueExtension::ExtToMoney(rewardType, rewardValue));
}

// The target is stored as the sheet gives it, a step over the goal before. Summing waits for
// BuildProgress, which goes through the rows in order.
bool ProgressReward::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    bool ok = L::ExtLineFirst(&r, number);
    ok = L::ExtLineFirst(&r, addTarget) && ok;
    ok = L::ExtLineFirst(&r, rewardType) && ok;
    ok = L::ExtLineFirst(&r, rewardValue) && ok;
    ok = L::ExtLineFirst(&r, vehicleReward) && ok;
    return ok;
}

void ProgressReward::JsonFields(JsonAttribute::Table<ProgressReward>& t) {
    t.Json("number", &ProgressReward::number);
    t.Json("addTarget", &ProgressReward::addTarget);
    t.Json<JsonEnum<MoneyType>>("rewardType", &ProgressReward::rewardType);
    t.Json("rewardValue", &ProgressReward::rewardValue);
    t.Json("vehicleReward", &ProgressReward::vehicleReward);
}

// The stored seconds are a plain count to midnight; marking them Local here is what makes that
// midnight one of the local clock.
DateTime Setup::LocalDateBegin() const { return DateTime(std::chrono::seconds(setup.yearMonthBegin), DateTimeKind::Local); }
DateTime Setup::LocalDateEnd() const { return DateTime(std::chrono::seconds(setup.yearMonthEnd), DateTimeKind::Local); }

// The static empty list gives the reference something lasting to point at when a Setup has no
// goals attached.
const std::vector<ProgressWaypoint>& Setup::Goals() const {
    static const std::vector<ProgressWaypoint> none;
    return goals ? *goals : none;
}

// Targets are running totals, so the last goal's points are the total of the whole list. The empty
// test is needed because back() on an empty vector is undefined.
int32_t Setup::GoalsTarget() const { return Goals().empty() ? 0 : Goals().back().progressPoints; }

}  // namespace Settings::Seasons

bool SeasonsSettings::RegisterTypes() {
    static const bool once = [] {
        // The base type is registered before the type that names it as its base. The function's
        // static runs this once, and later calls just return the first result.
        AbstractSettings::RegisterType();
        return SettingAsset::Register<SeasonsSettings, AbstractSettings>("SeasonsSettings", "SeasonsSettings");
    }();
    return once;
}

void SeasonsSettings::SettingsMembers(Members& m) {
    m.emplace_back("seasonsSetup", &seasonsSetup);
    m.emplace_back("leaderboardRewards", &leaderboardRewards);
    m.emplace_back("seasonsGoals", &seasonsGoals);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<SeasonsSettings::SeasonsSetup>& SeasonsSettings::ValueSeasonsSetup() {
    return SettingAsset::SettingsValue<SeasonsSettings>([](SeasonsSettings& a) -> auto& { return a.seasonsSetup; }, CodeType::Local);
}

const std::vector<SeasonsSettings::LeaderboardReward>& SeasonsSettings::ValueLeaderboardRewards() {
    return SettingAsset::SettingsValue<SeasonsSettings>([](SeasonsSettings& a) -> auto& { return a.leaderboardRewards; },
                                                        CodeType::Local);
}

const std::vector<SeasonsSettings::ProgressReward>& SeasonsSettings::ValueSeasonsGoals() {
    return SettingAsset::SettingsValue<SeasonsSettings>([](SeasonsSettings& a) -> auto& { return a.seasonsGoals; }, CodeType::Local);
}

// Adds up the goal steps in row order: addTarget values 10, 15 and 20 give progressPoints 10, 25
// and 45. Moving a row therefore changes the totals of the goals around it.
std::shared_ptr<const std::vector<SeasonsSettings::ProgressWaypoint>> SeasonsSettings::BuildProgress() {
    if (cacheProgress) return cacheProgress;
    auto list = std::make_shared<std::vector<ProgressWaypoint>>();
    // The sum is 64-bit and is narrowed only when stored: two steps of 2000000000 make 4000000000,
    // which is kept as 2147483647 instead of overflowing.
    int64_t sum = 0;
    std::set<int32_t> numbers;
    for (const ProgressReward& row : SettingsValue(seasonsGoals)) {
        sum += row.addTarget;
        // A repeated number is only reported; its row still joins the list and counts towards the
        // sum.
        if (!numbers.insert(row.number).second) Warn("Season goal number " + std::to_string(row.number) + " repeats");
        list->push_back({row.number, row, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX))});
    }
    cacheProgress = std::move(list);
    return cacheProgress;
}

// The reference points into cacheSetup, which ImportSheet resets, so it must not be held across an
// import. A copied shared_ptr element keeps its own season and goals alive.
const SeasonsSettings::SetupList& SeasonsSettings::BuildSetup() {
    if (cacheSetup) return *cacheSetup;
    const auto goals = BuildProgress();
    auto list = std::make_shared<SetupList>();
    for (const SeasonsSetup& row : SettingsValue(seasonsSetup)) {
        // The row is kept with its bounds as written, so AmountVehicles can return a pair whose
        // first number is the larger.
        if (row.minAmountVehicle > row.maxAmountVehicle)
            Warn("Season " + row.identifier + " places at least " + std::to_string(row.minAmountVehicle) +
                 " event vehicles, more than its most " + std::to_string(row.maxAmountVehicle));
        auto setup = std::make_shared<Setup>();
        setup->setup = row;
        // Each season holds the same goal list by pointer, so no goals are copied per season.
        setup->goals = goals;
        list->push_back(std::move(setup));
    }
    cacheSetup = std::move(list);
    return *cacheSetup;
}

// Without an asset the caller still gets a list, empty but not null, and can use it without a
// test.
std::shared_ptr<const std::vector<SeasonsSettings::ProgressWaypoint>> SeasonsSettings::ValueProgress() {
    SeasonsSettings* asset = nullptr;
    if (!SettingGlobal::Is<SeasonsSettings>(asset) || asset == nullptr) return std::make_shared<std::vector<ProgressWaypoint>>();
    return asset->BuildProgress();
}

const SeasonsSettings::SetupList& SeasonsSettings::ValueSetup() {
    static const SetupList none;
    SeasonsSettings* asset = nullptr;
    if (!SettingGlobal::Is<SeasonsSettings>(asset) || asset == nullptr) return none;
    return asset->BuildSetup();
}

void SeasonsSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group only shows that the sheet has this section; the tables are read from the sheet
    // itself by two-part keys. When it is missing, the old rows and lists stay as they were.
    if (sheet.GroupSheet("SEASONS", group) && group) {
        ImportSheetTableAsLine(sheet, Key("SEASONS", "SEASONS-SETUP"), seasonsSetup);
        ImportSheetTableAsLine(sheet, Key("SEASONS", "LEADERBOARD-REWARDS"), leaderboardRewards);
        ImportSheetTableAsLine(sheet, Key("SEASONS", "PROGRESS-REWARDS"), seasonsGoals);
        // Both caches must go before BuildSetup runs: a kept cacheSetup would be returned at once,
        // and a kept cacheProgress would tie the new seasons to the old goals.
        cacheSetup.reset();
        cacheProgress.reset();
        // The repeats and ranges of the new rows are told now, not at their first use.
        BuildSetup();
    }
    AbstractSettings::ImportSheet(sheet);
}
