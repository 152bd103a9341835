#pragma once

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/RewardSetting.h"

// The reward rows by the names the claims use: a day's money of the gift rows, and a vehicle.
using DailyCurrencyReward = Settings::Gifts::DailyCurrencyReward;
using VehicleReward = Settings::Rewards::VehicleReward;
