#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Settings::Race {

using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

struct RaceSetup : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "RaceSettings+RaceSetup";
    int32_t members = 0;
    float raceTime = 0.0f;  // minutes
    int32_t raceGoal = 0;
    MoneyType costType = MoneyType::None;
    int32_t costValue = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<RaceSetup>& table);
    Quorvik::Engine::CostValue Cost() const;
};

// One opponent's pace: a shift added to its step and the hold after each level the player wins.
struct PlaceProgress : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "RaceSettings+PlaceProgress";
    std::string uid;
    int32_t progressTimeSec = 0;
    int32_t progressUserTimeAdd = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<PlaceProgress>& table);
};

struct RaceReward : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "RaceSettings+RaceReward";
    int32_t place = 0;
    int32_t coins = 0;
    int32_t tickets = 0;
    int32_t cups = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<RaceReward>& table);
    Quorvik::Engine::CostValue Value() const;
};

}  // namespace Settings::Race

// The races' tuning (sheet group "RACE"): the regular tables and the first race's own, chosen by
// whether the profile's race section has played its first race.
class RaceSettings : public AbstractSettings {
public:
    using RaceSetup = Settings::Race::RaceSetup;
    using PlaceProgress = Settings::Race::PlaceProgress;
    using RaceReward = Settings::Race::RaceReward;
    static constexpr const char* BoardType = "RaceBoard";

    Quorvik::Engine::SettingValue::Object<RaceSetup> setup;
    Quorvik::Engine::SettingValue::Object<RaceSetup> firstRaceSetup;
    Quorvik::Engine::SettingValue::Array<PlaceProgress> setupProgress;
    Quorvik::Engine::SettingValue::Array<PlaceProgress> firstRaceSetupProgress;
    Quorvik::Engine::SettingValue::Array<RaceReward> rewards;
    Quorvik::Engine::SettingValue::Array<RaceReward> firstRaceRewards;

    static bool RegisterTypes();

    // The profile has a race section whose first race is played.
    static bool IsFirstRaceSetupPlayed();
    static int32_t MemberAmount();
    static Quorvik::Engine::TimeSpan RaceTime();
    static int32_t RaceGoal();
    static Quorvik::Engine::CostValue RaceCost();
    static const std::vector<RaceReward>& RaceRewards();
    static bool HasRankReward(int32_t rank);
    // False with a warning when no row has that uid.
    static bool SetupProgress(const std::string& uid, PlaceProgress& row);
    static Quorvik::Engine::TimeSpan TimeShiftPlace(const std::string& uid);
    static Quorvik::Engine::TimeSpan TimeAddProgressUser(const std::string& uid);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "RaceSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
