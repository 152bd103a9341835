#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Packages/Ondrel/OndrelAdUnitJson.h"
#include "Assets/Packages/Ondrel/OndrelRecordJson.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// The game side of the ad SDK.
class OndrelManager {
public:
    // Pre-bid identifiers; read by nothing.
    struct ConfigAmazonJson {
        std::string key;
        std::string slotReward;
        std::string slotInter;
        std::string slotBanner;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigAmazonJson>& table);
    };
    // "ondrel_config".
    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        static constexpr const char* FullTypeName = "Quorvik.Third.OndrelManager+ConfigJson";
        std::shared_ptr<QX::Ads::AdsControllerConfig> config;
        OndrelAdUnitsJson adUnits;
        ConfigAmazonJson amazon;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    // The game progress the ads controller keeps in its session values; the controller hands them
    // over when it starts.
    static inline std::shared_ptr<QX::Ads::IAdsSessionValues> sessionValues;

    // 0 without a controller.
    static int32_t AdsGameProgress() { return sessionValues ? sessionValues->GameProgress() : 0; }
};

}  // namespace Quorvik::Third
