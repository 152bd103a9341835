/*
 * Fills the monthly tables from imported data and answers queries about them through static
 * accessors. Sheet rows reach four of the members through ImportSheet and the row types' TryParse,
 * while the list that months actually play, levelsMonthly, comes from ImportConfig. The static
 * getters go through Read, which picks one member of the registered asset. The lookups build on
 * those getters: MonthLevels finds a month with Month and FindMonth, then takes that month's range
 * out of levelsMonthly. Missing levels are logged by MonthLevels and FallbackBuilder, which then
 * return fewer rows or an empty build.
 */
#include "Assets/Scripts/Features/MonthlySettings.h"

#include <algorithm>
#include <utility>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

constexpr const char* Sender = "MonthlySettings";

// The field argument is a lambda that selects a member. Its explicit auto& return type matters: a
// plain lambda would return the member by value, and the getters below would no longer refer to
// the stored setting.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<MonthlySettings>(field, SettingAsset::CodeType::Local);
}

// Without a log the message is dropped and the caller carries on, so no result may depend on the
// warning having been written.
void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

void Fail(const std::string& text) {
    if (auto* log = Dev::Log()) log->Error(Sender, text);
}

// Bounds a value from above only: with max 1000, 1200 comes back as 1000 and -5 comes back
// unchanged. The row itself keeps its value, so each later call on the same row warns again.
int32_t Cut(const MonthlySettings::MonthSetup& row, const char* name, int32_t value, int32_t max) {
    if (value <= max) return value;
    Warn("Month " + row.identifier + " " + name + " " + std::to_string(value) + " cut to " + std::to_string(max));
    return max;
}

}  // namespace

// The calls share one working copy of the line, so their order is the sheet's column order and
// must change together with it. The && chain stops at the first cell that fails, leaving the
// fields after it at their previous values.
bool MonthlySettings::Setup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, levelsPerMonth) && L::ExtLineFirst(&r, levelsDailyFree) &&
           L::ExtLineFirst(&r, levelsDailyAds) && L::ExtLineFirst(&r, limitsResetTimeMin);
}

// The quoted names are the JSON keys and are independent of the C++ member names. Renaming a
// member is harmless to existing data, but changing a string stops that data from matching.
void MonthlySettings::Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("levelsPerMonth", &Setup::levelsPerMonth);
    t.Json("levelsDailyFree", &Setup::levelsDailyFree);
    t.Json("levelsDailyAds", &Setup::levelsDailyAds);
    t.Json("limitsResetTimeMin", &Setup::limitsResetTimeMin);
}

bool MonthlySettings::LevelSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, number) && L::ExtLineFirst(&r, levelBuilder) && L::ExtLineFirst(&r, levelTurns) &&
           L::ExtLineFirst(&r, levelCups) && L::ExtLineFirst(&r, levelCoins) && L::ExtLineFirst(&r, levelLives) &&
           L::ExtLineFirst(&r, costType) && L::ExtLineFirst(&r, costValue) && L::ExtLineFirst(&r, rewardType) &&
           L::ExtLineFirst(&r, rewardValue);
}

void MonthlySettings::LevelSetup::JsonFields(JsonAttribute::Table<LevelSetup>& t) {
    t.Json("number", &LevelSetup::number);
    t.Json("levelBuilder", &LevelSetup::levelBuilder);
    t.Json("levelTurns", &LevelSetup::levelTurns);
    t.Json("levelCups", &LevelSetup::levelCups);
    t.Json("levelCoins", &LevelSetup::levelCoins);
    t.Json("levelLives", &LevelSetup::levelLives);
    // Enum members name the JsonEnum converter explicitly, unlike the plain numbers and strings
    // around them.
    t.Json<JsonEnum<MoneyType>>("costType", &LevelSetup::costType);
    t.Json("costValue", &LevelSetup::costValue);
    t.Json<JsonEnum<MoneyType>>("rewardType", &LevelSetup::rewardType);
    t.Json("rewardValue", &LevelSetup::rewardValue);
}

bool MonthlySettings::MonthSetup::TryParse(const Line& line, const std::string&, int32_t iter) {
    // The position comes from the import's row counter, not from a cell, and is set before
    // parsing, so it holds even when a cell fails.
    index = iter;
    Line r = line;
    return L::ExtLineFirst(&r, identifier) && L::ExtLineFirst(&r, intervalDays) && L::ExtLineFirst(&r, challengeType) &&
           L::ExtLineFirst(&r, levelBegin) && L::ExtLineFirst(&r, levelsAmount);
}

void MonthlySettings::MonthSetup::JsonFields(JsonAttribute::Table<MonthSetup>& t) {
    t.Json("index", &MonthSetup::index);
    t.Json("identifier", &MonthSetup::identifier);
    t.Json("intervalDays", &MonthSetup::intervalDays);
    t.Json<JsonEnum<ChallengeType>>("challengeType", &MonthSetup::challengeType);
    t.Json("levelBegin", &MonthSetup::levelBegin);
    t.Json("levelsAmount", &MonthSetup::levelsAmount);
}

// Callers that loop or allocate by the length should use this, not the raw field, which is
// unbounded. A negative length passes through, and the loop in MonthLevels then runs zero times.
int32_t MonthlySettings::MonthSetup::LevelsAmount() const {
    return Cut(*this, "levelsAmount", levelsAmount, MaxLevelsAmount);
}

int32_t MonthlySettings::MonthSetup::IntervalDays() const {
    return Cut(*this, "intervalDays", intervalDays, MaxIntervalDays);
}

bool MonthlySettings::RewardSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, identifier) && L::ExtLineFirst(&r, progressNumber) && L::ExtLineFirst(&r, rewardType) &&
           L::ExtLineFirst(&r, rewardValue);
}

void MonthlySettings::RewardSetup::JsonFields(JsonAttribute::Table<RewardSetup>& t) {
    t.Json("identifier", &RewardSetup::identifier);
    t.Json("progressNumber", &RewardSetup::progressNumber);
    t.Json<JsonEnum<MoneyType>>("rewardType", &RewardSetup::rewardType);
    t.Json("rewardValue", &RewardSetup::rewardValue);
}

CostValue MonthlySettings::RewardSetup::Value() const { return CostValue::New({MoneyValue::New(rewardType, rewardValue)}); }

void MonthlySettings::LevelMonthly::JsonFields(JsonAttribute::Table<LevelMonthly>& t) {
    t.Json("number", &LevelMonthly::number);
    t.Json("levelBuilder", &LevelMonthly::levelBuilder);
    t.Json("levelTurns", &LevelMonthly::levelTurns);
    t.Json("levelCups", &LevelMonthly::levelCups);
    t.Json("levelCoins", &LevelMonthly::levelCoins);
    t.Json("levelLives", &LevelMonthly::levelLives);
    // In this type costType is a std::string, unlike the MoneyType of LevelSetup, so it takes no
    // enum converter; rewardType is still an enum and needs one.
    t.Json("costType", &LevelMonthly::costType);
    t.Json("costValue", &LevelMonthly::costValue);
    t.Json<JsonEnum<MoneyType>>("rewardType", &LevelMonthly::rewardType);
    t.Json("rewardValue", &LevelMonthly::rewardValue);
}

// Passes the cost type on as text, whereas Reward passes an enum value, so the two use
// MoneyValue::New with different argument types.
CostValue MonthlySettings::LevelMonthly::Cost() const { return CostValue::New({MoneyValue::New(costType, costValue)}); }

CostValue MonthlySettings::LevelMonthly::Reward() const {
    return CostValue::New({MoneyValue::New(rewardType, rewardValue)});
}

MonthlySettings::Builder MonthlySettings::LevelMonthly::SetupBuilder() const {
    return {levelBuilder, levelTurns, levelCups, levelCoins, levelLives};
}

// The function-local static runs the lambda on the first call only, even with several threads, and
// later calls return the stored result. The base type is registered first because the registration
// of this class names it as parent.
bool MonthlySettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<MonthlySettings, AbstractSettings>("MonthlySettings", "MonthlySettings");
    }();
    return once;
}

// Hands out the addresses of this object's own members, so the list must not outlive the object. A
// new setting member has to be added here as well as in the header.
void MonthlySettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("levelsPool", &levelsPool);
    m.emplace_back("setupMonths", &setupMonths);
    m.emplace_back("monthsRewards", &monthsRewards);
    m.emplace_back("levelsMonthly", &levelsMonthly);
    AbstractSettings::SettingsMembers(m);
}

const MonthlySettings::Setup& MonthlySettings::ValueSetup() {
    return Read([](MonthlySettings& a) -> auto& { return a.setup; });
}
const std::vector<MonthlySettings::MonthSetup>& MonthlySettings::ValueSetupMonths() {
    return Read([](MonthlySettings& a) -> auto& { return a.setupMonths; });
}
const std::vector<MonthlySettings::RewardSetup>& MonthlySettings::ValueMonthsRewards() {
    return Read([](MonthlySettings& a) -> auto& { return a.monthsRewards; });
}
const std::vector<MonthlySettings::LevelMonthly>& MonthlySettings::ValueLevelsMonthly() {
    return Read([](MonthlySettings& a) -> auto& { return a.levelsMonthly; });
}

int32_t MonthlySettings::SetupAttemptsDailyFree() { return ValueSetup().levelsDailyFree; }
int32_t MonthlySettings::SetupAttemptsDailyAds() { return ValueSetup().levelsDailyAds; }
// The setting is a whole number of minutes; 90 becomes a span of one and a half hours.
TimeSpan MonthlySettings::SetupLimitsResetTimeMin() {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(ValueSetup().limitsResetTimeMin));
}

// A condition that accepts any row makes FindMonth stop at the first one, so table order decides
// which month this is. An empty table gives false.
bool MonthlySettings::FtueMonthSetup(MonthSetup& month) {
    return FindMonth([](const MonthSetup&) { return true; }, month);
}

bool MonthlySettings::Month(const std::string& identifier, MonthSetup& month) {
    return FindMonth([&identifier](const MonthSetup& row) { return row.identifier == identifier; }, month);
}

// Scans in table order and copies the first match, so of two rows with one identifier the earlier
// wins.
bool MonthlySettings::FindMonth(const std::function<bool(const MonthSetup&)>& condition, MonthSetup& month) {
    for (const MonthSetup& row : ValueSetupMonths()) {
        if (!condition(row)) continue;
        month = row;
        return true;
    }
    // The output is overwritten on failure too, so a caller that reuses a variable does not keep
    // the month of an earlier lookup.
    month = MonthSetup();
    return false;
}

std::vector<MonthlySettings::LevelMonthly> MonthlySettings::MonthLevels(const std::string& identifier) {
    std::vector<LevelMonthly> levels;
    MonthSetup month;
    if (!Month(identifier, month)) {
        Fail("Month " + identifier + " does not exist");
        return levels;
    }
    const auto& rows = ValueLevelsMonthly();
    const int64_t n = static_cast<int64_t>(rows.size());
    const int32_t amount = month.LevelsAmount();
    for (int32_t k = 0; k < amount; ++k) {
        // levelBegin counts from 1, hence the -1. The sum is done in 64 bits so that a large
        // levelBegin plus k cannot overflow.
        const int64_t i = int64_t{month.levelBegin} - 1 + k;
        // Wraps past the end of the list: with 10 rows, levelBegin 9 and amount 4, i runs 8, 9,
        // 10, 11 and at becomes 8, 9, 0, 1. A negative i is raised to 0 because % would keep its
        // sign, and the divisor is at least 1 so that an empty list does not divide by zero.
        const int64_t at = std::max<int64_t>(i, 0) % std::max<int64_t>(n, 1);
        // True only for an empty list, where at is 0 and n is 0. Each requested level then logs an
        // error and the result stays empty.
        if (at >= n) {
            Fail(StringExtension::ExtFormat("Could not find monthly level setup for={0}", {std::to_string(i)}));
            continue;
        }
        levels.push_back(rows[static_cast<size_t>(at)]);
    }
    return levels;
}

// Returns a copy, so a caller may sort or filter the rows without touching the settings.
std::vector<MonthlySettings::RewardSetup> MonthlySettings::MonthRewards(const std::string&) { return ValueMonthsRewards(); }

// Takes the first row of levelsMonthly, not of levelsPool. Without rows the result has an empty
// levelBuilder and zero counts, which callers must be ready for.
MonthlySettings::Builder MonthlySettings::FallbackBuilder() {
    const auto& rows = ValueLevelsMonthly();
    if (rows.empty()) {
        Warn("Monthly has no levels to fall back on");
        return {};
    }
    return rows.front().SetupBuilder();
}

void MonthlySettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group serves only as a presence test; the tables are read from the parent sheet by their
    // two-part keys. Without the group the four members keep what they held, and the base import
    // below still runs.
    if (sheet.GroupSheet("MONTHLY", group) && group) {
        ImportSheetTableAsLine(sheet, Key("MONTHLY", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("MONTHLY", "LEVELS"), levelsPool);
        ImportSheetTableAsLine(sheet, Key("MONTHLY", "MONTHS"), setupMonths);
        ImportSheetTableAsLine(sheet, Key("MONTHLY", "MONTH-REWARDS"), monthsRewards);
    }
    AbstractSettings::ImportSheet(sheet);
}

// Supplies levelsMonthly, the one member that ImportSheet leaves alone. PelvaneMonthly turns the
// imported object into a function that fills the vector.
void MonthlySettings::ImportConfig(const ISettingConfig& config) {
    ImportConfigExternal<std::shared_ptr<PelvaneLevelImport>>(config, levelsMonthly, &PelvaneMonthly);
    AbstractSettings::ImportConfig(config);
}
