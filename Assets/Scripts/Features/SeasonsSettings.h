/*
 * Declares the season rows as they come from the sheet and the forms derived from them.
 * SeasonsSetup, LeaderboardReward and ProgressReward parse one sheet line each and list their JSON
 * fields, and SeasonsSettings holds them in arrays. From those it derives ProgressWaypoint, a goal
 * with its running total, and Setup, a season joined to the goals. Callers go through the static
 * accessors, while the private builders fill the two caches on the asset.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The theme of a season; kept with its row.
enum class EventType : int32_t {
    // A new theme needs a number of its own here and an entry in the EnumNames table below, which
    // pairs each value with its text.
    Christmas = 0, Valentine = 1, Lumbry = 2, Easter = 3, Summer = 4, USJuly = 5, Icecream = 6, Duckevent = 7,
    Halloween = 8, BlackFriday = 9, FormulaPordel = 10
};

// This must stay ahead of any use that needs the names of EventType, since a template
// specialization has to be declared before it would first be instantiated.
template <>
struct Quorvik::Engine::EnumNames<EventType> {
    // The values are plain numbers and not bits to combine: 1 and 2 joined would give 3, which is
    // Easter.
    static constexpr bool Flags = false;
    static constexpr EnumMember<EventType> Members[] = {
        {EventType::Christmas, "Christmas"}, {EventType::Valentine, "Valentine"}, {EventType::Lumbry, "Lumbry"},
        {EventType::Easter, "Easter"}, {EventType::Summer, "Summer"}, {EventType::USJuly, "USJuly"},
        {EventType::Icecream, "Icecream"}, {EventType::Duckevent, "Duckevent"}, {EventType::Halloween, "Halloween"},
        {EventType::BlackFriday, "BlackFriday"}, {EventType::FormulaPordel, "FormulaPordel"}};
};

namespace Settings::Seasons {

using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

// One season row. TryParse fills it from the sheet, and BuildSetup copies it whole into a Setup,
// so a later change to the row does not reach a Setup already built.
struct SeasonsSetup : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "SeasonsSettings+SeasonsSetup";
    std::string identifier;
    EventType type = EventType::Christmas;
    // Whole seconds from 1970-01-01 to the day's midnight, on the clock face the day is read on.
    int64_t yearMonthBegin = 0;
    // This is the midnight that opens the named day, not the one that closes it.
    int64_t yearMonthEnd = 0;
    VehicleType typeVehicle = VehicleType::YellowSedan;
    // Meant to be no larger than maxAmountVehicle; BuildSetup warns when it is, but changes
    // neither.
    int32_t minAmountVehicle = 0;
    int32_t maxAmountVehicle = 0;
    int32_t leaderboardMembers = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    // "day|month|year" of a real calendar day; 0 and false otherwise.
    static bool ParseToDateTime(Line* cells, int64_t& seconds);
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SeasonsSetup>& table);
};

struct LeaderboardReward : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "SeasonsSettings+LeaderboardReward";
    int32_t place = 0;
    MoneyType rewardType = MoneyType::None;
    int32_t rewardValue = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LeaderboardReward>& table);
    Quorvik::Engine::CostValue Value() const;
};

// One goal row. Its place among the rows matters, because the totals are summed in that order and
// not by number.
struct ProgressReward : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "SeasonsSettings+ProgressReward";
    int32_t number = 0;
    // Points to add to the goal before, not the total to reach; the total is progressPoints in
    // ProgressWaypoint.
    int32_t addTarget = 0;
    MoneyType rewardType = MoneyType::None;
    int32_t rewardValue = 0;
    bool vehicleReward = false;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressReward>& table);
};

// A goal with its cumulative target.
struct ProgressWaypoint {
    int32_t number = 0;
    // A full copy of the source row, so a waypoint stays usable after an import replaces the rows.
    ProgressReward setup;
    // The sum of addTarget up to and including this goal, held within the int32_t range.
    int32_t progressPoints = 0;
};

// One season row with the shared goal list.
struct Setup {
    SeasonsSetup setup;
    // Null in a Setup that BuildSetup did not make; Goals() then gives an empty list and
    // GoalsTarget() gives 0.
    std::shared_ptr<const std::vector<ProgressWaypoint>> goals;

    const std::string& Identifier() const { return setup.identifier; }
    Quorvik::Engine::DateTime LocalDateBegin() const;
    Quorvik::Engine::DateTime LocalDateEnd() const;
    const std::vector<ProgressWaypoint>& Goals() const;
    int32_t GoalsTarget() const;
    std::pair<int32_t, int32_t> AmountVehicles() const { return {setup.minAmountVehicle, setup.maxAmountVehicle}; }
    ::VehicleType VehicleType() const { return setup.typeVehicle; }
    int32_t LeaderboardMembers() const { return setup.leaderboardMembers; }
    // A board needs at least two members: 1 gives false, 2 gives true.
    bool HasLeaderboard() const { return setup.leaderboardMembers > 1; }
};

}  // namespace Settings::Seasons

// The season events (sheet group "SEASONS"): the seasons with their windows and event vehicles,
// the season board's reward by place and one goal list shared by every season.
class SeasonsSettings : public AbstractSettings {
public:
    using SeasonsSetup = Settings::Seasons::SeasonsSetup;
    using LeaderboardReward = Settings::Seasons::LeaderboardReward;
    using ProgressReward = Settings::Seasons::ProgressReward;
    using ProgressWaypoint = Settings::Seasons::ProgressWaypoint;
    using Setup = Settings::Seasons::Setup;
    using SetupList = std::vector<std::shared_ptr<const Setup>>;
    static constexpr const char* BoardType = "SeasonBoard";

    // These arrays hold the rows as imported. Code that changes them outside ImportSheet has to
    // reset both caches as well, or the derived lists keep showing the old rows.
    Quorvik::Engine::SettingValue::Array<SeasonsSetup> seasonsSetup;
    Quorvik::Engine::SettingValue::Array<LeaderboardReward> leaderboardRewards;
    Quorvik::Engine::SettingValue::Array<ProgressReward> seasonsGoals;

    static bool RegisterTypes();

    static const std::vector<SeasonsSetup>& ValueSeasonsSetup();
    static const std::vector<LeaderboardReward>& ValueLeaderboardRewards();
    static const std::vector<ProgressReward>& ValueSeasonsGoals();
    // Built on the first call after an import, then the same lists until the next.
    static std::shared_ptr<const std::vector<ProgressWaypoint>> ValueProgress();
    static const SetupList& ValueSetup();
    static const SetupList& SeasonsSetups() { return ValueSetup(); }
    static const std::vector<LeaderboardReward>& LeaderboardRewards() { return ValueLeaderboardRewards(); }

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "SeasonsSettings"; }

    // Null means not built yet, which differs from a built list that is empty. The list is const
    // because callers and seasons share it.
    std::shared_ptr<const std::vector<ProgressWaypoint>> cacheProgress;
    std::shared_ptr<const SetupList> cacheSetup;

protected:
    void SettingsMembers(Members& members) override;

private:
    // The builders work on this instance, whether or not it is the registered one, so ImportSheet
    // can call BuildSetup on the asset being filled.
    std::shared_ptr<const std::vector<ProgressWaypoint>> BuildProgress();
    const SetupList& BuildSetup();
};
