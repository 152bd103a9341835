#pragma once

#include <cstdint>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelPostbid.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

struct OndrelStage {
    double PriceFloor = 0.0;
    int32_t MaxLevel = 0;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<OndrelStage>& table);
};
// "early_inters_config".
struct OndrelEarlyIntersJson : Quorvik::Engine::SettingValue,
                               Quorvik::Engine::SettingAsset::ImportBundleJsonOf<OndrelEarlyIntersJson> {
    static constexpr const char* FullTypeName = "Quorvik.Third.OndrelSettings+ConfigEarlyIntersJson";
    int32_t activationLevel = 10;
    double priceFloorReductionMultiplier = 1.0;
    std::vector<OndrelStage> stages;
    Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<OndrelEarlyIntersJson>& table);
};
// "audio_ads_config".
struct OndrelAudioAdsJson : Quorvik::Engine::SettingValue,
                            Quorvik::Engine::SettingAsset::ImportBundleJsonOf<OndrelAudioAdsJson> {
    static constexpr const char* FullTypeName = "Quorvik.Third.OndrelSettings+ConfigAudioAdsJson";
    bool enabled = false;
    int32_t startLevel = 5;
    int32_t levelFrequency = 1;
    float cooldownSeconds = 120.0f;
    float afterInterstitialCooldownSeconds = 20.0f;
    float afterRewardedCooldownSeconds = 10.0f;
    int32_t levelStartDelaySeconds = 20;
    int32_t attemptIntervalSeconds = 10;
    Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<OndrelAudioAdsJson>& table);
};

// The documents read when no settings asset is loaded.
struct OndrelSettingsFallback {
    OndrelManager::ConfigJson ondrel;
    PostbidConfigWrapper postbid;
    OndrelEarlyIntersJson earlyInters;
    OndrelAudioAdsJson audioAds;
};
// The ad SDK's four remotely tunable documents.
class OndrelSettings : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Third.OndrelSettings";
    static constexpr const char* ONDREL_CONFIG = "ondrel_config";
    static constexpr const char* POSTBID_CONFIG = "postbid_config";
    static constexpr const char* EARLY_INTERS_CONFIG = "early_inters_config";
    static constexpr const char* AUDIO_ADS_CONFIG = "audio_ads_config";

    using Stage = OndrelStage;
    using ConfigEarlyIntersJson = OndrelEarlyIntersJson;
    using ConfigAudioAdsJson = OndrelAudioAdsJson;

    Quorvik::Engine::SettingValue::Object<OndrelManager::ConfigJson> ondrel;
    Quorvik::Engine::SettingValue::Object<PostbidConfigWrapper> postbidWrapper;
    Quorvik::Engine::SettingValue::Object<ConfigEarlyIntersJson> earlyInters;
    Quorvik::Engine::SettingValue::Object<ConfigAudioAdsJson> audioAds;

    static bool RegisterTypes();

    // The live documents of the loaded asset; without one, the process-wide fallback documents
    // (the defaults until changed), so a caller's change is seen by later readers either way.
    // Config merges the current "postbid_config" over the configuration's postbid part first.
    static OndrelManager::ConfigJson& Config();
    // True while a settings asset is loaded: the documents above are its, not the fallback.
    static bool IsLoaded();
    static ConfigEarlyIntersJson& EarlyIntersConfig();
    static ConfigAudioAdsJson& AudioAdsConfig();

    // The same readers on this asset.
    OndrelManager::ConfigJson& ConfigOf();
    ConfigEarlyIntersJson& EarlyIntersOf();
    ConfigAudioAdsJson& AudioAdsOf();

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    std::string SettingsType() override { return "OndrelSettings"; }

    // Read when no asset is loaded; tests reset it.
    static inline OndrelSettingsFallback fallback;

protected:
    void SettingsMembers(Members& members) override;
};

}  // namespace Quorvik::Third
