#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/RewardSetting.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Settings {

// A gift of the daily calendar's month track.
class IGiftSetup {
public:
    virtual ~IGiftSetup() = default;
    virtual int32_t Number() const = 0;
    virtual bool IsGift() const = 0;
    virtual Quorvik::Engine::CostValue Reward() const = 0;
};

}  // namespace Settings

namespace Settings::Gifts {

// A day's money with the key of its icon in the icon sheet.
class DailyCurrencyReward : public Rewards::CurrencyReward {
public:
    DailyCurrencyReward() = default;
    DailyCurrencyReward(MoneyType moneyType, int32_t rewardValue, bool isGift = false, std::string iconId = "")
        : CurrencyReward(moneyType, rewardValue, isGift), iconId(std::move(iconId)) {}

    // The currency cells, then the icon key.
    bool TryParse(Line& cells) override;
    // A gift box shows the common gift icon; otherwise the icon sheet's sprite of iconId, false
    // when the sheet has none.
    bool TryGetIcon(GUISettings::Sprite& sprite) const;

    std::string iconId;
};

// A reward chosen by its type.
struct GiftItem {
    Rewards::RewardType RewardType = Rewards::RewardType::Currency;
    std::shared_ptr<Rewards::IRewardSetting> Reward;
};

// One day of the calendar; identifier is the absolute day number (week 1: 1 to 7, ...).
struct DailyGiftItem : GiftItem {
    int32_t identifier = 0;
    // The day number, the reward type, then the reward's cells.
    bool TryParse(Rewards::IRewardSetting::Line cells);
};

// The asset's form of a day: {"identifier", "rewardType", "reward": {its class's fields}}.
class JsonDailyGiftItem : public Quorvik::Engine::JsonConverter<JsonDailyGiftItem, DailyGiftItem> {
public:
    static bool Read(const Quorvik::Engine::JsonValue& raw, DailyGiftItem& value, std::string& error);
    static Quorvik::Engine::JsonValue Write(const DailyGiftItem& value);
};

// One week of day rows; the calendar takes the weeks by position, not by identifier.
struct GiftDaily : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableArray {
    static constexpr const char* FullTypeName = "Settings.Gifts.GiftDaily";
    int32_t identifier = 0;
    std::vector<DailyGiftItem> items;

    // The group's key as a whole number, then each day row; valid only when all of it parses.
    bool TryParse(const Table& table, const std::string& head) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<GiftDaily>& table);
};

// A gift of the month track, unlocked on its month day.
struct GiftMonth : Quorvik::Engine::SettingValue,
                   Quorvik::Engine::SettingAsset::IImportSheetTableLine,
                   Settings::IGiftSetup {
    static constexpr const char* FullTypeName = "Settings.Gifts.GiftMonth";
    int32_t day = 0;
    int32_t coins = 0;
    int32_t tickets = 0;
    int32_t hints = 0;
    int32_t sirens = 0;

    // Cells: day, coins, tickets, hints, sirens; a negative amount does not parse.
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<GiftMonth>& table);

    int32_t Number() const override { return day; }
    bool IsGift() const override { return true; }
    // Coins, Tickets, Hints and Sirens of the four amounts.
    Quorvik::Engine::CostValue Reward() const override;
};

// The gift placed on a level node of the lobby map.
struct GiftProgress : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
    static constexpr const char* FullTypeName = "Settings.Gifts.GiftProgress";
    int32_t level = 0;
    MoneyType rewardType = MoneyType::None;
    int32_t rewardValue = 0;

    // Cells: level, a MoneyType name, the amount; valid only when all three parse.
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<GiftProgress>& table);
    // One money: rewardValue of rewardType.
    Quorvik::Engine::CostValue RewardValue() const;
};

}  // namespace Settings::Gifts

// The live gifts' settings (sheet group "GIFTS"): the daily calendar's setup, its weeks and its
// month track, and the level-progress gifts of the lobby map.
class GiftsSettings : public AbstractSettings {
public:
    using GiftProgress = Settings::Gifts::GiftProgress;
    using GiftMonth = Settings::Gifts::GiftMonth;
    using GiftDaily = Settings::Gifts::GiftDaily;

    struct Setup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "GiftsSettings+Setup";
        int32_t calendarDayInterval = 0;
        int32_t maxDays = 0;
        int32_t dailyBonusLoopStartDay = 0;

        // Cells: calendarDayInterval, maxDays, dailyBonusLoopStartDay.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
    };

    static constexpr int32_t MinGiftsDay = 1;

    Quorvik::Engine::SettingValue::Object<Setup> setup;
    Quorvik::Engine::SettingValue::Array<GiftMonth> giftsMonth;
    Quorvik::Engine::SettingValue::Array<GiftProgress> giftsProgress;
    Quorvik::Engine::SettingValue::Array<GiftDaily> giftsDaily;

    static bool RegisterTypes();

    static int32_t MaxGiftsDay();
    static int32_t DailyBonusLoopStartDay();
    static Quorvik::Engine::TimeSpan DailyInterval();
    static const std::vector<GiftDaily>& GetDailyGifts();
    // Copies of the month rows: a section keeps them whatever a later import does to the table.
    static std::vector<std::shared_ptr<const Settings::IGiftSetup>> GiftsMonth();
    static const std::vector<GiftProgress>& GiftsProgress();
    // The first progress row of that level; false and an empty row when there is none.
    static bool LevelGift(int32_t level, GiftProgress& row);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "GiftsSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
