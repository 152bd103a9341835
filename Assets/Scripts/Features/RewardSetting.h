#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/EnumUtils.h"

class ProfileGarageVehicle;

// The reward of a settings row: an amount of one currency, or a garage vehicle.
namespace Settings::Rewards {

enum class RewardType : int32_t { Currency = 0, Vehicle = 1 };

// Reads the reward's own cells from what is left of its row.
class IRewardSetting {
public:
    using Line = std::vector<std::string>;
    virtual ~IRewardSetting() = default;
    virtual bool TryParse(Line& cells) = 0;
};

class CurrencyReward : public IRewardSetting {
public:
    CurrencyReward() = default;
    CurrencyReward(MoneyType moneyType, int32_t rewardValue, bool isGift = false)
        : moneyType(moneyType), rewardValue(rewardValue), isGift(isGift) {}

    // A money type name, the amount and the gift flag; a negative amount does not parse.
    bool TryParse(Line& cells) override;
    // Shown as a closed gift box until claimed.
    bool IsGift() const { return isGift; }
    // One money: rewardValue of moneyType.
    Quorvik::Engine::CostValue CostValue() const;

    MoneyType moneyType = MoneyType::None;
    int32_t rewardValue = 0;
    bool isGift = false;
};

class VehicleReward : public IRewardSetting {
public:
    VehicleReward() = default;
    explicit VehicleReward(VehicleType vehicleType) : vehicleType(vehicleType) {}

    // A vehicle type name.
    bool TryParse(Line& cells) override;

    VehicleType vehicleType = VehicleType::YellowSedan;
};

class RewardExtensions {
public:
    // A vehicle reward of that type; false for none.
    static bool ExtIsVehicle(const IRewardSetting* reward, VehicleType type);
    // A vehicle reward whose vehicle the garage has; false and none otherwise, also without a profile.
    static bool ExtIsVehicle(const IRewardSetting* reward, ProfileGarageVehicle*& vehicle);
};

// The asset's form of a reward's own fields: {"moneyType", "rewardValue", "isGift"} for money (a
// negative amount does not read), {"vehicleType"} for a vehicle.
bool JsonReadCurrency(const Quorvik::Engine::JsonObject& object, CurrencyReward& money, std::string& error);
bool JsonReadVehicle(const Quorvik::Engine::JsonObject& object, VehicleReward& vehicle, std::string& error);
void JsonWriteCurrency(Quorvik::Engine::JsonObject& object, const CurrencyReward& money);
void JsonWriteVehicle(Quorvik::Engine::JsonObject& object, const VehicleReward& vehicle);

// A reward field of a row: an object with "vehicleType" is a vehicle, any other a plain
// currency reward.
class JsonRewardSetting : public Quorvik::Engine::JsonConverter<JsonRewardSetting, std::shared_ptr<IRewardSetting>> {
public:
    static bool Read(const Quorvik::Engine::JsonValue& raw, std::shared_ptr<IRewardSetting>& value, std::string& error);
    static Quorvik::Engine::JsonValue Write(const std::shared_ptr<IRewardSetting>& value);
};

// A row's reward: its type cell (Currency or Vehicle; any other value is invalid), then the
// reward of that type, the owner's currency class or a vehicle, reads the cells that follow.
template <class TCurrency>
bool TryParseReward(IRewardSetting::Line& cells, RewardType& type, std::shared_ptr<IRewardSetting>& reward);

// The type cell alone.
bool TryParseRewardType(IRewardSetting::Line& cells, RewardType& type);

template <class TCurrency>
bool TryParseReward(IRewardSetting::Line& cells, RewardType& type, std::shared_ptr<IRewardSetting>& reward) {
    reward = nullptr;
    if (!TryParseRewardType(cells, type)) return false;
    if (type == RewardType::Currency) reward = std::make_shared<TCurrency>();
    else reward = std::make_shared<VehicleReward>();
    return reward->TryParse(cells);
}

}  // namespace Settings::Rewards

template <>
struct Quorvik::Engine::EnumNames<Settings::Rewards::RewardType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<Settings::Rewards::RewardType> Members[] = {
        {Settings::Rewards::RewardType::Currency, "Currency"}, {Settings::Rewards::RewardType::Vehicle, "Vehicle"}};
};
