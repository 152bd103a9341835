#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Settings::Leaderboard {

using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

struct Setup : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "LeaderboardSettings+Setup";
    int32_t memberAmount = 0;
    float ratingTimeSec = 0.0f;
    int32_t rewardPointsLevel = 0;
    int32_t leagueUpPlace = 0;
    int32_t leagueDownPlace = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
};

// The reward of a place and of every later place up to the next row's.
struct Rank : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "LeaderboardSettings+Rank";
    int32_t place = 0;
    MoneyType rewardType = MoneyType::None;
    int32_t rewardAmount = 0;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Rank>& table);
    Quorvik::Engine::CostValue Reward() const;
};

struct LeaderboardVehicleReward : Quorvik::Engine::SettingValue, SheetLine {
    static constexpr const char* FullTypeName = "LeaderboardSettings+LeaderboardVehicleReward";
    LeagueType league = LeagueType::Bronze;
    VehicleType vehicle = VehicleType::YellowSedan;
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LeaderboardVehicleReward>& table);
};

}  // namespace Settings::Leaderboard

// The league leaderboard's tuning (sheet group "LEADERBOARD"): board size and time, the places
// that move a league, each place's reward and each league's vehicle for its top three.
class LeaderboardSettings : public AbstractSettings {
public:
    using Setup = Settings::Leaderboard::Setup;
    using Rank = Settings::Leaderboard::Rank;
    using LeaderboardVehicleReward = Settings::Leaderboard::LeaderboardVehicleReward;

    Quorvik::Engine::SettingValue::Object<Setup> setup;
    Quorvik::Engine::SettingValue::Array<Rank> ranks;
    Quorvik::Engine::SettingValue::Array<LeaderboardVehicleReward> vehicleRewards;

    static bool RegisterTypes();

    static int32_t MemberAmount();
    static Quorvik::Engine::TimeSpan RatingTime();
    static int32_t RewardPoints();
    static int32_t LeagueUp();
    static int32_t LeagueDown();
    static const std::vector<Rank>& Ranks();
    static bool TryRank(int32_t number, Rank& rank);
    // The league's vehicle; YellowSedan with an error line when the league has no row.
    static VehicleType GetCarOfLeague(LeagueType target);
    // The same without the error: false and YellowSedan when the league has no row.
    static bool GetCarOfLeague(LeagueType target, VehicleType& type);
    static bool TryGetLeagueOfCar(VehicleType target, LeagueType& league);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "LeaderboardSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
