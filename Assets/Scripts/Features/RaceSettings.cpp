/*
 * Holds the tuning of the races and answers questions about it through static calls. Tables come
 * in from sheet rows through the TryParse methods, or from the asset through the JsonFields and
 * SettingsMembers names. Each lookup first asks the profile whether the first race has been played
 * and then reads either the regular table or the first race's own. That choice is made anew on
 * each call, so values fetched before and after the first race is marked as played can come from
 * different tables.
 */
#include "Assets/Scripts/Features/RaceSettings.h"

#include <chrono>
#include <cmath>

#include "Assets/Scripts/Features/ProfileRace.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Race {

// The cells are taken from the front one after another, so the order of the calls is the column
// order of the sheet. The row is const, hence the working copy. The chain stops at the first cell
// that fails, and fields read before it keep their new values.
bool RaceSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, members) && L::ExtLineFirst(&r, raceTime) && L::ExtLineFirst(&r, raceGoal) &&
           L::ExtLineFirst(&r, costType) && L::ExtLineFirst(&r, costValue);
}

// These names are the keys of the stored asset; renaming one here without converting the asset
// would cut the field off from its saved value. The currency goes through the enum converter,
// while the other fields are registered directly.
void RaceSetup::JsonFields(JsonAttribute::Table<RaceSetup>& t) {
    t.Json("members", &RaceSetup::members);
    t.Json("raceTime", &RaceSetup::raceTime);
    t.Json("raceGoal", &RaceSetup::raceGoal);
    t.Json<JsonEnum<MoneyType>>("costType", &RaceSetup::costType);
    t.Json("costValue", &RaceSetup::costValue);
}

CostValue RaceSetup::Cost() const { return CostValue::New({MoneyValue::New(costType, costValue)}); }

// Columns in order: the uid, the shift and the hold, both in whole seconds.
bool PlaceProgress::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, uid) && L::ExtLineFirst(&r, progressTimeSec) && L::ExtLineFirst(&r, progressUserTimeAdd);
}

void PlaceProgress::JsonFields(JsonAttribute::Table<PlaceProgress>& t) {
    t.Json("uid", &PlaceProgress::uid);
    t.Json("progressTimeSec", &PlaceProgress::progressTimeSec);
    t.Json("progressUserTimeAdd", &PlaceProgress::progressUserTimeAdd);
}

bool RaceReward::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, place) && L::ExtLineFirst(&r, coins) && L::ExtLineFirst(&r, tickets) && L::ExtLineFirst(&r, cups);
}

void RaceReward::JsonFields(JsonAttribute::Table<RaceReward>& t) {
    t.Json("place", &RaceReward::place);
    t.Json("coins", &RaceReward::coins);
    t.Json("tickets", &RaceReward::tickets);
    t.Json("cups", &RaceReward::cups);
}

// Lists the three currencies even when an amount is 0, so a row with 50 coins and nothing else
// still passes three money values to CostValue.
CostValue RaceReward::Value() const {
    return CostValue::New({MoneyValue::New(MoneyType::Coins, coins), MoneyValue::New(MoneyType::Tickets, tickets),
                           MoneyValue::New(MoneyType::Cups, cups)});
}

}  // namespace Settings::Race

namespace {

// The field argument is a lambda that picks a member of the settings. The lambdas return auto& so
// that they name the member itself; a plain auto would copy the whole table.
template <typename Field>
const auto& Read(Field field) {
    return SettingAsset::SettingsValue<RaceSettings>(field, RaceSettings::CodeType::Local);
}

// Setup, Progress and RaceRewards must branch on the same test, or a race would mix the goal of
// one set with the opponents or rewards of the other.
const RaceSettings::RaceSetup& Setup() {
    if (RaceSettings::IsFirstRaceSetupPlayed()) return Read([](RaceSettings& a) -> auto& { return a.setup; });
    return Read([](RaceSettings& a) -> auto& { return a.firstRaceSetup; });
}

const std::vector<RaceSettings::PlaceProgress>& Progress() {
    if (RaceSettings::IsFirstRaceSetupPlayed()) return Read([](RaceSettings& a) -> auto& { return a.setupProgress; });
    return Read([](RaceSettings& a) -> auto& { return a.firstRaceSetupProgress; });
}

// Seconds of a row as a span; a negative cell counts as none.
TimeSpan Seconds(int32_t seconds) { return seconds > 0 ? TimeSpan(std::chrono::seconds(seconds)) : TimeSpan::zero(); }

// The row without the warning of a miss.
const RaceSettings::PlaceProgress* Find(const std::string& uid) {
    // Searches only the set in force. The first row with the uid wins when there are duplicates,
    // and the pointer refers into the settings' own array, so it should be used at once and not
    // stored.
    for (const auto& row : Progress())
        if (row.uid == uid) return &row;
    return nullptr;
}

}  // namespace

bool RaceSettings::RegisterTypes() {
    // The static local runs the registration on the first call only; later calls return the stored
    // result. The base type is registered first because this type names it as its parent.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<RaceSettings, AbstractSettings>("RaceSettings", "RaceSettings");
    }();
    return once;
}

// Pairs each field's asset name with its address, then lets the base class add its own members.
void RaceSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("firstRaceSetup", &firstRaceSetup);
    m.emplace_back("setupProgress", &setupProgress);
    m.emplace_back("firstRaceSetupProgress", &firstRaceSetupProgress);
    m.emplace_back("rewards", &rewards);
    m.emplace_back("firstRaceRewards", &firstRaceRewards);
    AbstractSettings::SettingsMembers(m);
}

// A profile without a race section counts as not having played, which selects the first race's
// tables.
bool RaceSettings::IsFirstRaceSetupPlayed() {
    const ::ProfileRace* race = ProfileManager::Segment<::ProfileRace>();
    return race != nullptr && race->IsFirstRacePlayed();
}

int32_t RaceSettings::MemberAmount() { return Setup().members; }

TimeSpan RaceSettings::RaceTime() {
    const double minutes = Setup().raceTime;
    // Not a number, none or beyond what the clock holds counts as no time.
    if (!std::isfinite(minutes) || minutes <= 0.0 || minutes > 1.0e10) return TimeSpan::zero();
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

int32_t RaceSettings::RaceGoal() { return Setup().raceGoal; }

CostValue RaceSettings::RaceCost() { return Setup().Cost(); }

const std::vector<RaceSettings::RaceReward>& RaceSettings::RaceRewards() {
    if (IsFirstRaceSetupPlayed()) return Read([](RaceSettings& a) -> auto& { return a.rewards; });
    return Read([](RaceSettings& a) -> auto& { return a.firstRaceRewards; });
}

bool RaceSettings::HasRankReward(int32_t rank) {
    for (const auto& row : RaceRewards())
        if (row.place == rank) return true;
    return false;
}

bool RaceSettings::SetupProgress(const std::string& uid, PlaceProgress& row) {
    if (const PlaceProgress* found = Find(uid)) {
        row = *found;
        return true;
    }
    // Clears whatever the caller's row held, so a miss leaves default values and not those of an
    // earlier lookup.
    row = PlaceProgress();
    if (auto* log = Dev::Log()) log->Warning("RaceSettings", "Cannot find progress settings for uid = " + uid);
    return false;
}

// An unknown uid and a cell of 0 or less both give zero; only the unknown uid also logs a warning.
TimeSpan RaceSettings::TimeShiftPlace(const std::string& uid) {
    PlaceProgress row;
    return SetupProgress(uid, row) ? Seconds(row.progressTimeSec) : TimeSpan::zero();
}

TimeSpan RaceSettings::TimeAddProgressUser(const std::string& uid) {
    PlaceProgress row;
    return SetupProgress(uid, row) ? Seconds(row.progressUserTimeAdd) : TimeSpan::zero();
}

void RaceSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group is fetched only to learn whether the sheet has races; the tables are read from the
    // sheet itself by key. Without the group the current values stay, and the base import still
    // runs.
    if (sheet.GroupSheet("RACE", group) && group) {
        ImportSheetTableAsLine(sheet, Key("RACE", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("RACE", "SETUP-FIRST-RACE"), firstRaceSetup);
        ImportSheetTableAsLine(sheet, Key("RACE", "SETUP-PROGRESS"), setupProgress);
        ImportSheetTableAsLine(sheet, Key("RACE", "SETUP-PROGRESS-FIRST-RACE"), firstRaceSetupProgress);
        ImportSheetTableAsLine(sheet, Key("RACE", "REWARDS"), rewards);
        ImportSheetTableAsLine(sheet, Key("RACE", "REWARDS-FIRST-RACE"), firstRaceRewards);
    }
    AbstractSettings::ImportSheet(sheet);
}
