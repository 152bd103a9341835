/*
 * Holds the gift tables and serves them through static getters. ImportSheet passes the "GIFTS"
 * tables to the row types, whose TryParse takes cells from the left, so the order of the calls
 * there is the column order. JsonFields and JsonDailyGiftItem bind the same fields to JSON keys
 * for the asset. The getters go through Read, which asks SettingAsset for the CodeType::Local
 * value, so callers need no instance of their own.
 */
#include "Assets/Scripts/Features/GiftsSettings.h"

#include <utility>

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Json/JsonObject.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

// Passes on the reference that SettingsValue returns. The selectors given to it declare "->
// auto&", since a plain lambda would return a copy of the member instead of the member itself.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<GiftsSettings>(field, SettingAsset::CodeType::Local);
}

// A missing key yields an empty value instead of a null pointer, so calls can be chained on the
// result. The value is static because the returned reference must outlive this call.
const JsonValue& Member(const JsonObject& object, std::string_view key) {
    static const JsonValue none;
    const JsonValue* raw = object.Find(key);
    return raw ? *raw : none;
}

}  // namespace

namespace Settings::Gifts {

bool DailyCurrencyReward::TryParse(Line& cells) {
    // The line is shared by reference: the base takes the currency cells off it first, and iconId
    // reads the next one. If the base fails, iconId is left as it was.
    return CurrencyReward::TryParse(cells) && L::ExtLineFirst(&cells, iconId);
}

bool DailyCurrencyReward::TryGetIcon(GUISettings::Sprite& sprite) const {
    if (IsGift()) {
        sprite = GUISettings::IconGift();
        return true;
    }
    return GUISettings::IconSheet(iconId, sprite);
}

// The line comes by value, so taking cells off it leaves the caller's row whole. The template
// argument names the class for a currency reward, which brings in the extra iconId cell.
bool DailyGiftItem::TryParse(Rewards::IRewardSetting::Line cells) {
    return L::ExtLineFirst(&cells, identifier) &&
           Rewards::TryParseReward<DailyCurrencyReward>(cells, RewardType, Reward);
}

bool JsonDailyGiftItem::Read(const JsonValue& raw, DailyGiftItem& value, std::string& error) {
    // Starts from a fresh day so nothing of an earlier one survives. After a failure identifier
    // may already be set, but Reward is still null, because it is assigned after its own fields
    // have been read.
    value = DailyGiftItem();
    const std::shared_ptr<JsonObject> object = raw.AsObject();
    // A raw value that is no object gives a null reward too, so the one check below covers both
    // levels.
    const std::shared_ptr<JsonObject> reward = object ? Member(*object, "reward").AsObject() : nullptr;
    if (object == nullptr || reward == nullptr) {
        error = "A day needs an object with its reward";
        return false;
    }
    int32_t type = 0;
    if (!JsonConvert::ToInt32(Member(*object, "identifier"), value.identifier, error) ||
        !JsonConvert::ToInt32(Member(*object, "rewardType"), type, error))
        return false;
    // The type number picks the class to build, and that class decides which fields are read from
    // "reward". A new reward type needs a branch here and one in Write.
    if (type == static_cast<int32_t>(Rewards::RewardType::Currency)) {
        auto money = std::make_shared<DailyCurrencyReward>();
        if (!Rewards::JsonReadCurrency(*reward, *money, error) ||
            !JsonConvert::ToText(Member(*reward, "iconId"), money->iconId, error))
            return false;
        value.Reward = std::move(money);
    } else if (type == static_cast<int32_t>(Rewards::RewardType::Vehicle)) {
        auto vehicle = std::make_shared<Rewards::VehicleReward>();
        if (!Rewards::JsonReadVehicle(*reward, *vehicle, error)) return false;
        value.Reward = std::move(vehicle);
    } else {
        error = "No reward type <" + std::to_string(type) + ">";
        return false;
    }
    value.RewardType = static_cast<Rewards::RewardType>(type);
    return true;
}

JsonValue JsonDailyGiftItem::Write(const DailyGiftItem& value) {
    auto object = JsonObject::New();
    object->Set("identifier", JsonValue(value.identifier));
    // Stored as the enum's number, which Read compares with the same casts. Renumbering RewardType
    // would change the meaning of days already saved.
    object->Set("rewardType", JsonValue(static_cast<int32_t>(value.RewardType)));
    auto reward = JsonObject::New();
    // The fields written follow the object's real class, not RewardType. A null Reward fails both
    // casts and is written as an empty "reward" object.
    if (const auto* money = dynamic_cast<const DailyCurrencyReward*>(value.Reward.get())) {
        Rewards::JsonWriteCurrency(*reward, *money);
        reward->Set("iconId", JsonValue(money->iconId));
    } else if (const auto* vehicle = dynamic_cast<const Rewards::VehicleReward*>(value.Reward.get())) {
        Rewards::JsonWriteVehicle(*reward, *vehicle);
    }
    object->Set("reward", JsonValue(std::move(reward)));
    return JsonValue(std::move(object));
}

bool GiftDaily::TryParse(const Table& table, const std::string& head) {
    // Parsing again into the same week replaces its days instead of adding to them.
    items.clear();
    bool ok = StringExtension::ExtTryToInt(head, identifier);
    for (const Line& row : table) {
        DailyGiftItem item;
        // The row is parsed before ok is tested, so one bad row does not stop the rest. With three
        // rows and a bad second one, items still holds three entries and the result is false.
        ok = item.TryParse(row) && ok;
        items.push_back(std::move(item));
    }
    return ok;
}

void GiftDaily::JsonFields(JsonAttribute::Table<GiftDaily>& t) {
    t.Json("identifier", &GiftDaily::identifier);
    t.Json<JsonDailyGiftItem>("items", &GiftDaily::items);
}

bool GiftMonth::TryParse(const Line& line, const std::string&, int32_t) {
    // Works on a copy, because ExtLineFirst takes cells off the line it is given. The sign checks
    // run after all five cells are stored, so a row of 5, 100, 0, 2, -1 fills the fields and still
    // returns false. The day itself has no range check.
    Line r = line;
    return L::ExtLineFirst(&r, day) && L::ExtLineFirst(&r, coins) && L::ExtLineFirst(&r, tickets) &&
           L::ExtLineFirst(&r, hints) && L::ExtLineFirst(&r, sirens) && coins >= 0 && tickets >= 0 && hints >= 0 &&
           sirens >= 0;
}

void GiftMonth::JsonFields(JsonAttribute::Table<GiftMonth>& t) {
    t.Json("day", &GiftMonth::day);
    t.Json("coins", &GiftMonth::coins);
    t.Json("tickets", &GiftMonth::tickets);
    t.Json("hints", &GiftMonth::hints);
    t.Json("sirens", &GiftMonth::sirens);
}

CostValue GiftMonth::Reward() const {
    // All four amounts are passed on, zeros included.
    return CostValue::New({MoneyValue::New(MoneyType::Coins, coins), MoneyValue::New(MoneyType::Tickets, tickets),
                           MoneyValue::New(MoneyType::Hints, hints), MoneyValue::New(MoneyType::Sirens, sirens)});
}

bool GiftProgress::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Stops at the first cell that does not parse and leaves the later fields untouched. A row of
    // 12, Coins, 50 makes a gift on level 12 whose RewardValue is 50 Coins.
    return L::ExtLineFirst(&r, level) && L::ExtLineFirst(&r, rewardType) && L::ExtLineFirst(&r, rewardValue);
}

void GiftProgress::JsonFields(JsonAttribute::Table<GiftProgress>& t) {
    t.Json("level", &GiftProgress::level);
    t.Json<JsonEnum<MoneyType>>("rewardType", &GiftProgress::rewardType);
    t.Json("rewardValue", &GiftProgress::rewardValue);
}

CostValue GiftProgress::RewardValue() const { return CostValue::New({MoneyValue::New(rewardType, rewardValue)}); }

}  // namespace Settings::Gifts

bool GiftsSettings::Setup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, calendarDayInterval) && L::ExtLineFirst(&r, maxDays) &&
           L::ExtLineFirst(&r, dailyBonusLoopStartDay);
}

void GiftsSettings::Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("calendarDayInterval", &Setup::calendarDayInterval);
    t.Json("maxDays", &Setup::maxDays);
    t.Json("dailyBonusLoopStartDay", &Setup::dailyBonusLoopStartDay);
}

bool GiftsSettings::RegisterTypes() {
    // The static runs its lambda on the first call, and later calls return that stored result. The
    // base type is registered before the class that names it as its parent.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<GiftsSettings, AbstractSettings>("GiftsSettings", "GiftsSettings");
    }();
    return once;
}

// Pairs each field's name with its address, own fields first and the base's after them. A new
// table has to be added here as well as in ImportSheet.
void GiftsSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("giftsMonth", &giftsMonth);
    m.emplace_back("giftsProgress", &giftsProgress);
    m.emplace_back("giftsDaily", &giftsDaily);
    AbstractSettings::SettingsMembers(m);
}

int32_t GiftsSettings::MaxGiftsDay() { return Read([](GiftsSettings& a) -> auto& { return a.setup; }).maxDays; }

int32_t GiftsSettings::DailyBonusLoopStartDay() {
    return Read([](GiftsSettings& a) -> auto& { return a.setup; }).dailyBonusLoopStartDay;
}

TimeSpan GiftsSettings::DailyInterval() {
    // The setting counts whole seconds: 86400 becomes a span of 24 hours.
    const int32_t seconds = Read([](GiftsSettings& a) -> auto& { return a.setup; }).calendarDayInterval;
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}

// Hands out the table itself, so a reference kept across an import may no longer fit it;
// GiftsMonth copies its rows instead.
const std::vector<GiftsSettings::GiftDaily>& GiftsSettings::GetDailyGifts() {
    return Read([](GiftsSettings& a) -> auto& { return a.giftsDaily; });
}

std::vector<std::shared_ptr<const Settings::IGiftSetup>> GiftsSettings::GiftsMonth() {
    std::vector<std::shared_ptr<const Settings::IGiftSetup>> rows;
    for (const GiftMonth& row : Read([](GiftsSettings& a) -> auto& { return a.giftsMonth; }))
        rows.push_back(std::make_shared<const GiftMonth>(row));
    return rows;
}

const std::vector<GiftsSettings::GiftProgress>& GiftsSettings::GiftsProgress() {
    return Read([](GiftsSettings& a) -> auto& { return a.giftsProgress; });
}

bool GiftsSettings::LevelGift(int32_t level, GiftProgress& row) {
    for (const GiftProgress& gift : GiftsProgress()) {
        if (gift.level != level) continue;
        row = gift;
        return true;
    }
    // Clears the caller's row, so a gift left from an earlier lookup cannot pass for a match.
    row = GiftProgress();
    return false;
}

void GiftsSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // Without the group the four tables keep their present values, while the base import below
    // still runs.
    if (sheet.GroupSheet("GIFTS", group) && group) {
        ImportSheetTableAsLine(sheet, Key("GIFTS", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("GIFTS", "GIFTS-MONTH"), giftsMonth);
        ImportSheetTableAsLine(sheet, Key("GIFTS", "GIFTS-PROGRESS"), giftsProgress);
        // Imported as an array because one GiftDaily spans several rows, with the group's key
        // arriving as head.
        ImportSheetTableAsArray(sheet, Key("GIFTS", "CUSTOM-GIFTS-DAILY"), giftsDaily);
    }
    AbstractSettings::ImportSheet(sheet);
}
