#include "Assets/Scripts/Features/RewardSetting.h"

#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Runtime/Engine/Extensions/LineExtension.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Rewards {

bool TryParseRewardType(IRewardSetting::Line& cells, RewardType& type) {
    type = RewardType::Currency;
    RewardType parsed{};
    if (!L::ExtLineFirst(&cells, parsed)) return false;
    // A number names a member only when it is one.
    if (parsed != RewardType::Currency && parsed != RewardType::Vehicle) return false;
    type = parsed;
    return true;
}

bool CurrencyReward::TryParse(Line& cells) {
    return L::ExtLineFirst(&cells, moneyType) && L::ExtLineFirst(&cells, rewardValue) && rewardValue >= 0 &&
           L::ExtLineFirst(&cells, isGift);
}

CostValue CurrencyReward::CostValue() const { return CostValue::New({MoneyValue::New(moneyType, rewardValue)}); }

bool VehicleReward::TryParse(Line& cells) { return L::ExtLineFirst(&cells, vehicleType); }

bool RewardExtensions::ExtIsVehicle(const IRewardSetting* reward, VehicleType type) {
    const auto* vehicle = dynamic_cast<const VehicleReward*>(reward);
    return vehicle != nullptr && vehicle->vehicleType == type;
}

bool RewardExtensions::ExtIsVehicle(const IRewardSetting* reward, ProfileGarageVehicle*& vehicle) {
    vehicle = nullptr;
    const auto* setting = dynamic_cast<const VehicleReward*>(reward);
    const auto* garage = ::ProfileManager::Segment<ProfileGarage>();
    if (setting == nullptr || garage == nullptr) return false;
    return garage->TryGetVehicle(setting->vehicleType, vehicle) && vehicle != nullptr;
}

}  // namespace Settings::Rewards
