/*
 * Maps the ad settings documents to JSON keys, fills them from a settings bundle and hands out
 * mutable references to them. The static readers look up the loaded settings asset on each call
 * and go through its instance readers, or return a fallback object when there is no such asset.
 * The postbid document is stored apart and merged into the controller configuration only when that
 * is read.
 */
#include "Assets/Packages/Ondrel/OndrelSettings.h"

#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

void OndrelManager::ConfigAmazonJson::JsonFields(JsonAttribute::Table<ConfigAmazonJson>& table) {
    table.Json("key", &ConfigAmazonJson::key);
    table.Json("slotReward", &ConfigAmazonJson::slotReward);
    table.Json("slotInter", &ConfigAmazonJson::slotInter);
    table.Json("slotBanner", &ConfigAmazonJson::slotBanner);
}

void OndrelManager::ConfigJson::JsonFields(JsonAttribute::Table<ConfigJson>& table) {
    // The pointer is null after a JSON null, which is why ConfigOf tests it before reaching for
    // the postbid part.
    table.Json<OndrelRecordJson<QX::Ads::AdsControllerConfig>>("config", &ConfigJson::config);
    table.Json("adUnits", &ConfigJson::adUnits);
    table.Json("amazon", &ConfigJson::amazon);
}

void OndrelStage::JsonFields(JsonAttribute::Table<OndrelStage>& table) {
    // The keys are capitalised here, unlike in the other tables around it, and must stay so to
    // match stored documents.
    table.Json("PriceFloor", &OndrelStage::PriceFloor);
    table.Json("MaxLevel", &OndrelStage::MaxLevel);
}

void OndrelEarlyIntersJson::JsonFields(JsonAttribute::Table<OndrelEarlyIntersJson>& table) {
    table.Json("activationLevel", &OndrelEarlyIntersJson::activationLevel);
    table.Json("priceFloorReductionMultiplier", &OndrelEarlyIntersJson::priceFloorReductionMultiplier);
    table.Json("stages", &OndrelEarlyIntersJson::stages);
}

void OndrelAudioAdsJson::JsonFields(JsonAttribute::Table<OndrelAudioAdsJson>& table) {
    table.Json("enabled", &OndrelAudioAdsJson::enabled);
    table.Json("startLevel", &OndrelAudioAdsJson::startLevel);
    table.Json("levelFrequency", &OndrelAudioAdsJson::levelFrequency);
    table.Json("cooldownSeconds", &OndrelAudioAdsJson::cooldownSeconds);
    table.Json("afterInterstitialCooldownSeconds", &OndrelAudioAdsJson::afterInterstitialCooldownSeconds);
    table.Json("afterRewardedCooldownSeconds", &OndrelAudioAdsJson::afterRewardedCooldownSeconds);
    table.Json("levelStartDelaySeconds", &OndrelAudioAdsJson::levelStartDelaySeconds);
    table.Json("attemptIntervalSeconds", &OndrelAudioAdsJson::attemptIntervalSeconds);
}

bool OndrelSettings::RegisterTypes() {
    // The static initialiser runs on the first call only, so later calls register nothing and
    // return that first result, even if it was false.
    static const bool once = [] { return SettingAsset::Register<OndrelSettings>("OndrelSettings", FullTypeName); }();
    return once;
}

void OndrelSettings::SettingsMembers(Members& members) {
    members.emplace_back("ondrel", &ondrel);
    members.emplace_back("postbidWrapper", &postbidWrapper);
    members.emplace_back("earlyInters", &earlyInters);
    members.emplace_back("audioAds", &audioAds);
    // The base class adds its own members after these four.
    SettingAsset::SettingsMembers(members);
}

// The readers hand out the live document: the debug window edits it in place.
OndrelManager::ConfigJson& OndrelSettings::ConfigOf() {
    auto& config = const_cast<OndrelManager::ConfigJson&>(SettingsValue(ondrel));
    const auto& postbid = SettingsValue(postbidWrapper);
    // This runs on every read, so an edit made directly to the controller configuration's postbid
    // part lasts only until the next call; a lasting change has to go into postbidWrapper. Without
    // a configuration there is nothing to copy onto.
    if (config.config) postbid.ApplyTo(config.config->postbid.get());
    return config;
}

OndrelSettings::ConfigEarlyIntersJson& OndrelSettings::EarlyIntersOf() {
    return const_cast<ConfigEarlyIntersJson&>(SettingsValue(earlyInters));
}

OndrelSettings::ConfigAudioAdsJson& OndrelSettings::AudioAdsOf() {
    return const_cast<ConfigAudioAdsJson&>(SettingsValue(audioAds));
}

namespace {

OndrelSettings* Loaded() {
    OndrelSettings* asset = nullptr;
    // The instance test comes first so that the type test is not run without one. If either fails,
    // asset is ignored and the result is null.
    return SettingGlobal::Instance() != nullptr && SettingGlobal::Is<OndrelSettings>(asset) ? asset : nullptr;
}

}  // namespace

bool OndrelSettings::IsLoaded() { return Loaded() != nullptr; }

OndrelManager::ConfigJson& OndrelSettings::Config() {
    OndrelSettings* asset = Loaded();
    // The fallback is returned as it is, without the postbid copy that ConfigOf makes.
    return asset ? asset->ConfigOf() : fallback.ondrel;
}

OndrelSettings::ConfigEarlyIntersJson& OndrelSettings::EarlyIntersConfig() {
    OndrelSettings* asset = Loaded();
    return asset ? asset->EarlyIntersOf() : fallback.earlyInters;
}

OndrelSettings::ConfigAudioAdsJson& OndrelSettings::AudioAdsConfig() {
    OndrelSettings* asset = Loaded();
    return asset ? asset->AudioAdsOf() : fallback.audioAds;
}

void OndrelSettings::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, ONDREL_CONFIG, ondrel);
    // The import does not merge the postbid values. They reach the controller configuration at the
    // next ConfigOf call, so the order of these two imports does not affect the merge.
    ImportBundleJson(bundle, POSTBID_CONFIG, postbidWrapper);
    ImportBundleJson(bundle, EARLY_INTERS_CONFIG, earlyInters);
    ImportBundleJson(bundle, AUDIO_ADS_CONFIG, audioAds);
    SettingAsset::ImportBundle(bundle);
}

}  // namespace Quorvik::Third
