/*
 * Reads and writes the rewards of settings rows, which are either money or a garage vehicle. A
 * sheet row gives its type cell first and then the reward's own cells; the asset form has no type
 * field and is told apart by its keys. JsonRewardSetting picks the kind and leaves the fields to
 * the JsonRead and JsonWrite helpers. RewardExtensions tests a finished reward for a vehicle and
 * can look that vehicle up in the player's garage.
 */
#include "Assets/Scripts/Features/RewardSetting.h"

#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Rewards {

// Works on the caller's cells and not on a copy, so the reward parsed next starts after the type
// cell. On failure type is left as Currency, never as the rejected value.
bool TryParseRewardType(IRewardSetting::Line& cells, RewardType& type) {
    type = RewardType::Currency;
    RewardType parsed{};
    if (!L::ExtLineFirst(&cells, parsed)) return false;
    // A number names a member only when it is one.
    if (parsed != RewardType::Currency && parsed != RewardType::Vehicle) return false;
    type = parsed;
    return true;
}

// A negative amount ends the chain before the gift cell is read, but it has already been stored in
// rewardValue, so a reward that failed to parse should be dropped.
bool CurrencyReward::TryParse(Line& cells) {
    return L::ExtLineFirst(&cells, moneyType) && L::ExtLineFirst(&cells, rewardValue) && rewardValue >= 0 &&
           L::ExtLineFirst(&cells, isGift);
}

CostValue CurrencyReward::CostValue() const { return CostValue::New({MoneyValue::New(moneyType, rewardValue)}); }

bool VehicleReward::TryParse(Line& cells) { return L::ExtLineFirst(&cells, vehicleType); }

namespace {

const JsonValue& Member(const JsonObject& object, std::string_view key) {
    // Static because a reference to it is returned. A missing key thus reaches the converters as a
    // default JsonValue, and they decide whether to accept it.
    static const JsonValue none;
    const JsonValue* raw = object.Find(key);
    return raw ? *raw : none;
}

}  // namespace

bool JsonReadCurrency(const JsonObject& object, CurrencyReward& money, std::string& error) {
    if (!JsonEnum<MoneyType>::Read(Member(object, "moneyType"), money.moneyType, error) ||
        !JsonConvert::ToInt32(Member(object, "rewardValue"), money.rewardValue, error) ||
        !JsonConvert::ToBoolean(Member(object, "isGift"), money.isGift, error))
        return false;
    // The same limit as in the sheet form: 0 is a valid amount, while -5 fails with the number in
    // the error text.
    if (money.rewardValue >= 0) return true;
    error = "A negative reward <" + std::to_string(money.rewardValue) + ">";
    return false;
}

bool JsonReadVehicle(const JsonObject& object, VehicleReward& vehicle, std::string& error) {
    return JsonEnum<VehicleType>::Read(Member(object, "vehicleType"), vehicle.vehicleType, error);
}

void JsonWriteCurrency(JsonObject& object, const CurrencyReward& money) {
    object.Set("moneyType", JsonEnum<MoneyType>::Write(money.moneyType));
    object.Set("rewardValue", JsonValue(money.rewardValue));
    object.Set("isGift", JsonValue(money.isGift));
}

void JsonWriteVehicle(JsonObject& object, const VehicleReward& vehicle) {
    object.Set("vehicleType", JsonEnum<VehicleType>::Write(vehicle.vehicleType));
}

bool JsonRewardSetting::Read(const JsonValue& raw, std::shared_ptr<IRewardSetting>& value, std::string& error) {
    // The result is null until a reward has been read completely, so a failed read never hands out
    // a half-filled one.
    value = nullptr;
    const std::shared_ptr<JsonObject> object = raw.AsObject();
    if (object == nullptr) {
        error = "A reward needs an object";
        return false;
    }
    // The presence of the key alone decides. An object that also has money fields is still read as
    // a vehicle, and a bad vehicle value fails without trying money.
    if (object->Find("vehicleType") != nullptr) {
        auto vehicle = std::make_shared<VehicleReward>();
        if (!JsonReadVehicle(*object, *vehicle, error)) return false;
        value = std::move(vehicle);
        return true;
    }
    auto money = std::make_shared<CurrencyReward>();
    if (!JsonReadCurrency(*object, *money, error)) return false;
    value = std::move(money);
    return true;
}

JsonValue JsonRewardSetting::Write(const std::shared_ptr<IRewardSetting>& value) {
    auto object = JsonObject::New();
    // A null reward matches neither cast and gives an empty object. A class derived from
    // CurrencyReward is written with the three base fields only.
    if (const auto* vehicle = dynamic_cast<const VehicleReward*>(value.get())) JsonWriteVehicle(*object, *vehicle);
    else if (const auto* money = dynamic_cast<const CurrencyReward*>(value.get())) JsonWriteCurrency(*object, *money);
    return JsonValue(std::move(object));
}

bool RewardExtensions::ExtIsVehicle(const IRewardSetting* reward, VehicleType type) {
    const auto* vehicle = dynamic_cast<const VehicleReward*>(reward);
    return vehicle != nullptr && vehicle->vehicleType == type;
}

bool RewardExtensions::ExtIsVehicle(const IRewardSetting* reward, ProfileGarageVehicle*& vehicle) {
    // Cleared first so that the early return leaves no stale pointer. The null test at the end
    // means that true always comes with a vehicle to use.
    vehicle = nullptr;
    const auto* setting = dynamic_cast<const VehicleReward*>(reward);
    const auto* garage = Quorvik::Engine::ProfileManager::Segment<ProfileGarage>();
    if (setting == nullptr || garage == nullptr) return false;
    return garage->TryGetVehicle(setting->vehicleType, vehicle) && vehicle != nullptr;
}

}  // namespace Settings::Rewards
