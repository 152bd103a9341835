#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/AbstractSettings.h"
#include "Assets/Scripts/Profile/MoneyType.h"
#include "Runtime/Engine/Values/CostValue.h"

namespace Settings::Gifts {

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

// The live gifts' settings (sheet group "GIFTS"). So far its level-progress gifts, which the
// lobby map shows on its nodes and the map screen pays on arrival.
class GiftsSettings : public AbstractSettings {
public:
    using GiftProgress = Settings::Gifts::GiftProgress;

    Quorvik::Engine::SettingValue::Array<GiftProgress> giftsProgress;

    static bool RegisterTypes();

    static const std::vector<GiftProgress>& GiftsProgress();
    // The first progress row of that level; false and an empty row when there is none.
    static bool LevelGift(int32_t level, GiftProgress& row);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "GiftsSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
