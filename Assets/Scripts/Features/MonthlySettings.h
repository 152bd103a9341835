#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"

enum class ChallengeType : int32_t { Calendar = 0, Endless = 1 };

template <>
struct Quorvik::Engine::EnumNames<ChallengeType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<ChallengeType> Members[] = {{ChallengeType::Calendar, "Calendar"},
                                                            {ChallengeType::Endless, "Endless"}};
};

class PelvaneLevelImport;

// The monthly challenge's settings (sheet group "MONTHLY"): the attempt limits, the months in
// play order, the reward track every month shares, and the monthly level list that the
// publisher's "monthly_level_order" file replaces.
class MonthlySettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingAsset::Line;

    // What a level is built from: the board's identity, moves, cups, coins and lives.
    struct Builder {
        std::string levelBuilder;
        int32_t levelTurns = 0;
        int32_t levelCups = 0;
        int32_t levelCoins = 0;
        int32_t levelLives = 0;
        friend bool operator==(const Builder&, const Builder&) = default;
    };

    struct Setup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "MonthlySettings+Setup";
        int32_t levelsPerMonth = 0;
        int32_t levelsDailyFree = 0;
        int32_t levelsDailyAds = 0;
        int32_t limitsResetTimeMin = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
    };

    // A row of the level pool; kept, never read.
    struct LevelSetup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "MonthlySettings+LevelSetup";
        int32_t number = 0;
        std::string levelBuilder;
        int32_t levelTurns = 0;
        int32_t levelCups = 0;
        int32_t levelCoins = 0;
        int32_t levelLives = 0;
        MoneyType costType = MoneyType::None;
        int32_t costValue = 0;
        MoneyType rewardType = MoneyType::None;
        int32_t rewardValue = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LevelSetup>& table);
    };

    struct MonthSetup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "MonthlySettings+MonthSetup";
        static constexpr int32_t MaxLevelsAmount = 1000;
        static constexpr int32_t MaxIntervalDays = 3650;
        // The row's position in its table; months chain by it.
        int32_t index = 0;
        std::string identifier;
        int32_t intervalDays = 0;
        ChallengeType challengeType = ChallengeType::Calendar;
        int32_t levelBegin = 0;
        int32_t levelsAmount = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<MonthSetup>& table);
        // The two lengths cut to their bounds (a warning names the row), so a damaged row cannot
        // build a million levels or a month beyond the calendar.
        int32_t LevelsAmount() const;
        int32_t IntervalDays() const;
    };

    struct RewardSetup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "MonthlySettings+RewardSetup";
        std::string identifier;
        int32_t progressNumber = 0;
        MoneyType rewardType = MoneyType::None;
        int32_t rewardValue = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<RewardSetup>& table);
        // One money: rewardValue of rewardType.
        Quorvik::Engine::CostValue Value() const;
    };

    struct LevelMonthly : Quorvik::Engine::SettingValue {
        static constexpr const char* FullTypeName = "MonthlySettings+LevelMonthly";
        int32_t number = 0;
        std::string levelBuilder;
        int32_t levelTurns = 0;
        int32_t levelCups = 0;
        int32_t levelCoins = 0;
        int32_t levelLives = 0;
        std::string costType;
        int32_t costValue = 0;
        MoneyType rewardType = MoneyType::None;
        int32_t rewardValue = 0;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LevelMonthly>& table);
        Quorvik::Engine::CostValue Cost() const;
        Quorvik::Engine::CostValue Reward() const;
        Builder SetupBuilder() const;
    };

    Quorvik::Engine::SettingValue::Object<Setup> setup;
    Quorvik::Engine::SettingValue::Array<LevelSetup> levelsPool;
    Quorvik::Engine::SettingValue::Array<MonthSetup> setupMonths;
    Quorvik::Engine::SettingValue::Array<RewardSetup> monthsRewards;
    Quorvik::Engine::SettingValue::Array<LevelMonthly> levelsMonthly;

    static bool RegisterTypes();

    static const Setup& ValueSetup();
    static const std::vector<MonthSetup>& ValueSetupMonths();
    static const std::vector<RewardSetup>& ValueMonthsRewards();
    static const std::vector<LevelMonthly>& ValueLevelsMonthly();
    static int32_t SetupAttemptsDailyFree();
    static int32_t SetupAttemptsDailyAds();
    static Quorvik::Engine::TimeSpan SetupLimitsResetTimeMin();
    static const std::vector<MonthSetup>& SetupMonths() { return ValueSetupMonths(); }
    static bool FtueMonthSetup(MonthSetup& month);
    static bool Month(const std::string& identifier, MonthSetup& month);
    static bool FindMonth(const std::function<bool(const MonthSetup&)>& condition, MonthSetup& month);
    // The month's rows of the level list, wrapping past its end; "Month {0} does not exist" for an
    // unknown identifier.
    static std::vector<LevelMonthly> MonthLevels(const std::string& identifier);
    // Every track reward row; the same for every month.
    static std::vector<RewardSetup> MonthRewards(const std::string& month);
    // The first level row's build; the empty build (no board, logged) without rows.
    static Builder FallbackBuilder();

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    void ImportConfig(const Quorvik::Engine::ISettingConfig& config) override;
    std::string SettingsType() override { return "MonthlySettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

// The publisher integration's reading of its downloaded monthly order into the monthly levels;
// none when its link holds no text (defined with the integration).
std::function<bool(std::vector<MonthlySettings::LevelMonthly>&)> PelvaneMonthly(
    const std::shared_ptr<PelvaneLevelImport>& import);
