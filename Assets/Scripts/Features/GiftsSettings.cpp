#include "Assets/Scripts/Features/GiftsSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Gifts {

bool GiftProgress::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, level) && L::ExtLineFirst(&r, rewardType) && L::ExtLineFirst(&r, rewardValue);
}

void GiftProgress::JsonFields(JsonAttribute::Table<GiftProgress>& t) {
    t.Json("level", &GiftProgress::level);
    t.Json<JsonEnum<MoneyType>>("rewardType", &GiftProgress::rewardType);
    t.Json("rewardValue", &GiftProgress::rewardValue);
}

CostValue GiftProgress::RewardValue() const { return CostValue::New({MoneyValue::New(rewardType, rewardValue)}); }

}  // namespace Settings::Gifts

bool GiftsSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<GiftsSettings, AbstractSettings>("GiftsSettings", "GiftsSettings");
    }();
    return once;
}

void GiftsSettings::SettingsMembers(Members& m) {
    m.emplace_back("giftsProgress", &giftsProgress);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<GiftsSettings::GiftProgress>& GiftsSettings::GiftsProgress() {
    return SettingAsset::SettingsValue<GiftsSettings>([](GiftsSettings& a) -> auto& { return a.giftsProgress; },
                                                      CodeType::Local);
}

bool GiftsSettings::LevelGift(int32_t level, GiftProgress& row) {
    for (const GiftProgress& gift : GiftsProgress()) {
        if (gift.level != level) continue;
        row = gift;
        return true;
    }
    row = GiftProgress();
    return false;
}

void GiftsSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("GIFTS", group) && group) ImportSheetTableAsLine(sheet, Key("GIFTS", "GIFTS-PROGRESS"), giftsProgress);
    AbstractSettings::ImportSheet(sheet);
}
