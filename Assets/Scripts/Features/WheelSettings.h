#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The fortune wheel's settings (sheet group "WHEEL"): the free-spin setup, the money of every
// segment, the scripted segments of free and paid spins, and the icons and special pictures the
// editor sets. Every accessor is static and reads the one registered asset.
class WheelSettings : public AbstractSettings {
public:
    struct Setup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "WheelSettings+Setup";
        int32_t freeSpinCount = 0;
        float freeSpinTimeSec = 0.0f;

        // Cells: freeSpinCount, freeSpinTimeSec.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
    };
    struct SetupReward : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "WheelSettings+SetupReward";
        int32_t segment = 0;
        MoneyType rewardType = MoneyType::None;
        int32_t rewardValue = 0;
        std::string special;

        // Cells: segment, a MoneyType, the amount, the special's identifier (may be empty).
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupReward>& table);
    };
    struct SetupSequence : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "WheelSettings+SetupSequence";
        int32_t number = 0;
        int32_t segment = 0;

        // Cells: number, segment.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupSequence>& table);
    };
    struct SetupSprite {
        MoneyType type = MoneyType::None;
        GUISettings::Sprite icon;
    };
    struct SetupSpecial {
        std::string identifier;
        VehicleType type = VehicleType::YellowSedan;
        GUISettings::Sprite sprite;
    };

    Quorvik::Engine::SettingValue::Object<Setup> setup;
    Quorvik::Engine::SettingValue::Array<SetupReward> rewards;
    Quorvik::Engine::SettingValue::Array<SetupSequence> sequenceFrees;
    Quorvik::Engine::SettingValue::Array<SetupSequence> sequenceAds;
    std::vector<SetupSprite> setupSprites;
    std::vector<SetupSpecial> setupSpecials;

    static bool RegisterTypes();

    static const Setup& ValueSetup();
    static const std::vector<SetupReward>& ValueRewards();
    static const std::vector<SetupSequence>& ValueSequencesFrees();
    static const std::vector<SetupSequence>& ValueSequencesAds();
    static std::vector<SetupSprite> ValueSetupSprites();
    static std::vector<SetupSpecial> ValueSetupSpecials();

    // Below 0 reads as 0.
    static int32_t FreeSpinCount();
    // A negative or non-finite time reads as 0.
    static Quorvik::Engine::TimeSpan FreeSpinTime();

    static int32_t NextSequenceFree(int32_t position);
    static int32_t NextSequenceAds(int32_t position);
    static int32_t SegmentSequenceFree(int32_t position);
    static int32_t SegmentSequenceAds(int32_t position);
    // The next position wrapped into the rows; 0 when no row has it.
    static int32_t NextSequence(int32_t position, const std::vector<SetupSequence>& sequences);
    // The segment of the position clamped into the rows; 0 when no row has it.
    static int32_t SegmentSequence(int32_t position, const std::vector<SetupSequence>& sequences);

    // The largest segment of the reward rows; 0 without rows.
    static int32_t Segments();
    static bool Segment(int32_t segment, SetupReward& row);
    static Quorvik::Engine::MoneyValue RewardSegment(int32_t segment);
    static bool SpecialSegment(int32_t segment, SetupSpecial& special);
    static GUISettings::Sprite RewardIcon(MoneyType type);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    // The stored tables, then the editor's sprite and special lists.
    bool ReadAsset(const Json& data, std::string& error);
    std::string SettingsType() override { return "WheelSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
