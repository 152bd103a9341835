/*
 * Holds the leaderboard's setup, place rewards and league vehicles, and answers lookups on them.
 * ImportSheet fills the three tables from the "LEADERBOARD" group through the row types' TryParse,
 * and JsonFields binds the same fields to the asset's keys. The static getters read the
 * CodeType::Local value; the lookups scan their table in row order and take the first match, so
 * the order of rows settles duplicates.
 */
#include "Assets/Scripts/Features/LeaderboardSettings.h"

#include <chrono>
#include <cmath>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Leaderboard {

bool Setup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // The cells are taken in this order, and the first that does not parse ends the row with the
    // later fields unchanged. No ranges are checked here; RatingTime guards its own value when it
    // is read.
    return L::ExtLineFirst(&r, memberAmount) && L::ExtLineFirst(&r, ratingTimeSec) && L::ExtLineFirst(&r, rewardPointsLevel) &&
           L::ExtLineFirst(&r, leagueUpPlace) && L::ExtLineFirst(&r, leagueDownPlace);
}

void Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("memberAmount", &Setup::memberAmount);
    t.Json("ratingTimeSec", &Setup::ratingTimeSec);
    t.Json("rewardPointsLevel", &Setup::rewardPointsLevel);
    t.Json("leagueUpPlace", &Setup::leagueUpPlace);
    t.Json("leagueDownPlace", &Setup::leagueDownPlace);
}

bool Rank::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, place) && L::ExtLineFirst(&r, rewardType) && L::ExtLineFirst(&r, rewardAmount);
}

void Rank::JsonFields(JsonAttribute::Table<Rank>& t) {
    t.Json("place", &Rank::place);
    t.Json<JsonEnum<MoneyType>>("rewardType", &Rank::rewardType);
    t.Json("rewardAmount", &Rank::rewardAmount);
}

CostValue Rank::Reward() const { return CostValue::New({MoneyValue::New(rewardType, rewardAmount)}); }

bool LeaderboardVehicleReward::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, league) && L::ExtLineFirst(&r, vehicle);
}

void LeaderboardVehicleReward::JsonFields(JsonAttribute::Table<LeaderboardVehicleReward>& t) {
    t.Json<JsonEnum<LeagueType>>("league", &LeaderboardVehicleReward::league);
    t.Json<JsonEnum<VehicleType>>("vehicle", &LeaderboardVehicleReward::vehicle);
}

}  // namespace Settings::Leaderboard

namespace {
// Asks for the settings value on each call and caches nothing here.
const LeaderboardSettings::Setup& Values() {
    return SettingAsset::SettingsValue<LeaderboardSettings>([](LeaderboardSettings& a) -> auto& { return a.setup; },
                                                            LeaderboardSettings::CodeType::Local);
}
const std::vector<LeaderboardSettings::LeaderboardVehicleReward>& Vehicles() {
    return SettingAsset::SettingsValue<LeaderboardSettings>([](LeaderboardSettings& a) -> auto& { return a.vehicleRewards; },
                                                            LeaderboardSettings::CodeType::Local);
}
}  // namespace

bool LeaderboardSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<LeaderboardSettings, AbstractSettings>("LeaderboardSettings", "LeaderboardSettings");
    }();
    return once;
}

void LeaderboardSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("ranks", &ranks);
    m.emplace_back("vehicleRewards", &vehicleRewards);
    AbstractSettings::SettingsMembers(m);
}

int32_t LeaderboardSettings::MemberAmount() { return Values().memberAmount; }

TimeSpan LeaderboardSettings::RatingTime() {
    // Widened from float, so the limit check and the conversion both work in double.
    const double seconds = Values().ratingTimeSec;
    // A span beyond what the clock holds, or not a number, counts as none.
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > 1.0e12) return TimeSpan::zero();
    // The checks above must come first, because converting a floating-point count that does not
    // fit an integer one is undefined. A setting of 3600 gives one hour.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

int32_t LeaderboardSettings::RewardPoints() { return Values().rewardPointsLevel; }
int32_t LeaderboardSettings::LeagueUp() { return Values().leagueUpPlace; }
int32_t LeaderboardSettings::LeagueDown() { return Values().leagueDownPlace; }

const std::vector<LeaderboardSettings::Rank>& LeaderboardSettings::Ranks() {
    return SettingAsset::SettingsValue<LeaderboardSettings>([](LeaderboardSettings& a) -> auto& { return a.ranks; },
                                                            LeaderboardSettings::CodeType::Local);
}

// Matches a row's own place and nothing between rows: with rows for 1, 2 and 4, number 3 gives
// false and a default Rank.
bool LeaderboardSettings::TryRank(int32_t number, Rank& rank) {
    for (const Rank& row : Ranks()) {
        if (row.place != number) continue;
        rank = row;
        return true;
    }
    rank = Rank();
    return false;
}

bool LeaderboardSettings::GetCarOfLeague(LeagueType target, VehicleType& type) {
    for (const LeaderboardVehicleReward& row : Vehicles()) {
        if (row.league != target) continue;
        type = row.vehicle;
        return true;
    }
    // The fallback is a real vehicle that a row may also name, so the result alone tells a match
    // from a miss.
    type = VehicleType::YellowSedan;
    return false;
}

VehicleType LeaderboardSettings::GetCarOfLeague(LeagueType target) {
    VehicleType type{};
    // The two-argument overload sets type on both paths, so after a miss the return below hands
    // back its fallback.
    if (GetCarOfLeague(target, type)) return type;
    // The log may be absent, in which case the fallback is returned without a message.
    if (auto* log = Dev::Log())
        log->Error("LeaderboardSettings", "There are no vehicle reward with type " + EnumUtils::Name(target));
    return type;
}

// The reverse lookup: a vehicle listed for two leagues reports the league of the earlier row.
bool LeaderboardSettings::TryGetLeagueOfCar(VehicleType target, LeagueType& league) {
    for (const LeaderboardVehicleReward& row : Vehicles()) {
        if (row.vehicle != target) continue;
        league = row.league;
        return true;
    }
    // Bronze is also a valid answer, so callers have to test the result before using league.
    league = LeagueType::Bronze;
    return false;
}

void LeaderboardSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // When the group is missing, the three tables stay as they were and just the base import runs.
    if (sheet.GroupSheet("LEADERBOARD", group) && group) {
        ImportSheetTableAsLine(sheet, Key("LEADERBOARD", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("LEADERBOARD", "RANKS"), ranks);
        ImportSheetTableAsLine(sheet, Key("LEADERBOARD", "VEHICLE-REWARDS"), vehicleRewards);
    }
    AbstractSettings::ImportSheet(sheet);
}
