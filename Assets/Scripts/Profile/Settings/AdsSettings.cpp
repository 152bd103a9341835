/*
 * Loads the settings that pace advertisements, price the revives and skips, and schedule pushes,
 * and gives the game static getters for them. Values arrive from three sources: the asset's JSON,
 * a remote bundle that replaces only the setup group, and a sheet that can fill all six groups.
 * Sheet rows are read by position and JSON by key, so each group has both a TryParse and a
 * JsonFields that must cover the same fields. The getters go through the engine's SettingsValue,
 * so callers need no asset instance.
 */
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"

#include "Assets/Scripts/Profile/Settings/AudioSettings.h"

#include <cmath>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Push/PushUtils.h"
#include "Runtime/Engine/Values/ValueText.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Type.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {
// The shared path of the group getters: field picks a group from the asset. The lambdas return
// auto& so that they pass on the group itself and not a copy of it.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<AdsSettings>(field, SettingAsset::CodeType::Local);
}

// The victory claim multiplies its reward by the multiplier: one below or at 0, or not finite,
// would pay nothing.
void KeepMultiplier(float& multiplier, float earlier) {
    // The finite test is needed beside the comparison because infinity is above 0 and would pass
    // it; NaN fails both. So 0.5 is accepted, while 0, -1 and infinity are refused.
    if (std::isfinite(multiplier) && multiplier > 0.0f) return;
    using Quorvik::Engine::ValueText;
    if (auto* log = Dev::Log())
        log->Warning("AdsSettings", "victoryRewardMultiplier " + ValueText::Float(multiplier) +
                                        " refused: not a finite number above 0; kept " + ValueText::Float(earlier));
    // The earlier value is put back as it was, without being checked itself.
    multiplier = earlier;
}
}  // namespace

bool AdsSettings::Setup::TryParse(const std::string& json) {
    // Taken before the import, which writes straight into this object. If the multiplier was 2 and
    // the JSON brings 0, it returns to 2 and the other imported fields stay.
    const float earlier = victoryRewardMultiplier;
    const bool read = ImportBundleJsonOf<Setup>::TryParse(json);
    KeepMultiplier(victoryRewardMultiplier, earlier);
    // A refused multiplier does not change the result: the import still counts as read.
    return read;
}

bool AdsSettings::Setup::TryParse(const Line& line, const std::string&, int32_t) {
    const float earlier = victoryRewardMultiplier;
    // The cells are consumed from a copy, so the caller's line stays whole.
    Line r = line;
    // The order of these reads is the column order of the sheet, so a new column must be added at
    // the same place in both. The chain stops at the first cell that fails: the fields after it
    // keep their old values, and those before it are not rolled back.
    const bool read = L::ExtLineFirst(&r, bonusMovesDefeat) && L::ExtLineFirst(&r, bonusLivesDefeat) &&
           L::ExtLineFirst(&r, bonusMovesCostType) && L::ExtLineFirst(&r, bonusMovesCostValue) &&
           L::ExtLineFirst(&r, victoryRewardMultiplier) && L::ExtLineFirst(&r, calendarGiftBeginLevel) &&
           L::ExtLineFirst(&r, bonusPedestrianCostType) && L::ExtLineFirst(&r, bonusPedestrianCostValue) &&
           L::ExtLineFirst(&r, bonusLivesCostType) && L::ExtLineFirst(&r, bonusLivesCostValue) &&
           L::ExtLineFirst(&r, bonusGasTruckCostType) && L::ExtLineFirst(&r, bonusGasTruckCostValue) &&
           L::ExtLineFirst(&r, bonusAmbulanceCostType) && L::ExtLineFirst(&r, bonusAmbulanceCostValue);
    // Runs even when the row failed, since the multiplier may have been read before the failing
    // cell.
    KeepMultiplier(victoryRewardMultiplier, earlier);
    return read;
}
bool AdsSettings::SetupAds::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Column order again, and it need not follow the order of the getters below. A row that ends
    // early leaves the remaining fields as they were.
    return L::ExtLineFirst(&r, bannerStartLevel) && L::ExtLineFirst(&r, offerNoAdsPerInter) &&
           L::ExtLineFirst(&r, offerStarterPerVictory) && L::ExtLineFirst(&r, boosterPerVictory) &&
           L::ExtLineFirst(&r, rateUsPerVictory) && L::ExtLineFirst(&r, proposalRacePerVictory) &&
           L::ExtLineFirst(&r, bonusTaskRewardLimit) && L::ExtLineFirst(&r, presentationVehiclePerVictory) &&
           L::ExtLineFirst(&r, victoryRewardBegin) && L::ExtLineFirst(&r, victoryRewardPerLevel);
}
bool AdsSettings::SetupPush::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, settingsAwayBack) && L::ExtLineFirst(&r, settingsReturn);
}
bool AdsSettings::SetupInterstitial::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // The two fields ending in Sec are in seconds; the others are levels or counts.
    return L::ExtLineFirst(&r, interStartLevel) && L::ExtLineFirst(&r, interRepeatTimeSec) &&
           L::ExtLineFirst(&r, interRepeatLevelCount) && L::ExtLineFirst(&r, inter2RepeatInterCount) &&
           L::ExtLineFirst(&r, inter2StartLevel) && L::ExtLineFirst(&r, interBackgroundTimeSec);
}
bool AdsSettings::SetupFeatures::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    FeatureType feature{};
    // The feature is read into a local first, so type changes only when both cells were good. The
    // level, read directly, may already have changed when the feature is refused.
    if (!L::ExtLineFirst(&r, level) || !L::ExtLineFirst(&r, feature)) return false;
    type = feature;
    return true;
}
bool AdsSettings::SetupRevive::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, adsOnlyDefeatMoves) && L::ExtLineFirst(&r, adsOnlyDefeatPedestrian) &&
           L::ExtLineFirst(&r, adsOnlyDefeatLives);
}

// Ties each key to its field. Incoming JSON is matched by these texts, so renaming a member must
// leave its key as it is. The five cost types go through JsonEnum<MoneyType>, unlike the plain
// numbers.
void AdsSettings::Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("bonusMovesDefeat", &Setup::bonusMovesDefeat);
    t.Json("bonusLivesDefeat", &Setup::bonusLivesDefeat);
    t.Json<JsonEnum<MoneyType>>("bonusMovesCostType", &Setup::bonusMovesCostType);
    t.Json("bonusMovesCostValue", &Setup::bonusMovesCostValue);
    t.Json("victoryRewardMultiplier", &Setup::victoryRewardMultiplier);
    t.Json("calendarGiftBeginLevel", &Setup::calendarGiftBeginLevel);
    t.Json<JsonEnum<MoneyType>>("bonusPedestrianCostType", &Setup::bonusPedestrianCostType);
    t.Json("bonusPedestrianCostValue", &Setup::bonusPedestrianCostValue);
    t.Json<JsonEnum<MoneyType>>("bonusLivesCostType", &Setup::bonusLivesCostType);
    t.Json("bonusLivesCostValue", &Setup::bonusLivesCostValue);
    t.Json<JsonEnum<MoneyType>>("bonusGasTruckCostType", &Setup::bonusGasTruckCostType);
    t.Json("bonusGasTruckCostValue", &Setup::bonusGasTruckCostValue);
    t.Json<JsonEnum<MoneyType>>("bonusAmbulanceCostType", &Setup::bonusAmbulanceCostType);
    t.Json("bonusAmbulanceCostValue", &Setup::bonusAmbulanceCostValue);
}
// Holds the same ten fields as the sheet row of this group; a field added to only one of the two
// would load from one source and be missed from the other.
void AdsSettings::SetupAds::JsonFields(JsonAttribute::Table<SetupAds>& t) {
    t.Json("bannerStartLevel", &SetupAds::bannerStartLevel);
    t.Json("offerNoAdsPerInter", &SetupAds::offerNoAdsPerInter);
    t.Json("offerStarterPerVictory", &SetupAds::offerStarterPerVictory);
    t.Json("boosterPerVictory", &SetupAds::boosterPerVictory);
    t.Json("rateUsPerVictory", &SetupAds::rateUsPerVictory);
    t.Json("proposalRacePerVictory", &SetupAds::proposalRacePerVictory);
    t.Json("bonusTaskRewardLimit", &SetupAds::bonusTaskRewardLimit);
    t.Json("presentationVehiclePerVictory", &SetupAds::presentationVehiclePerVictory);
    t.Json("victoryRewardBegin", &SetupAds::victoryRewardBegin);
    t.Json("victoryRewardPerLevel", &SetupAds::victoryRewardPerLevel);
}
void AdsSettings::SetupPush::JsonFields(JsonAttribute::Table<SetupPush>& t) {
    t.Json("settingsAwayBack", &SetupPush::settingsAwayBack);
    t.Json("settingsReturn", &SetupPush::settingsReturn);
}
void AdsSettings::SetupInterstitial::JsonFields(JsonAttribute::Table<SetupInterstitial>& t) {
    t.Json("interStartLevel", &SetupInterstitial::interStartLevel);
    t.Json("interRepeatTimeSec", &SetupInterstitial::interRepeatTimeSec);
    t.Json("interRepeatLevelCount", &SetupInterstitial::interRepeatLevelCount);
    t.Json("inter2RepeatInterCount", &SetupInterstitial::inter2RepeatInterCount);
    t.Json("inter2StartLevel", &SetupInterstitial::inter2StartLevel);
    t.Json("interBackgroundTimeSec", &SetupInterstitial::interBackgroundTimeSec);
}
// Describes one entry of the features list, not the whole list.
void AdsSettings::SetupFeatures::JsonFields(JsonAttribute::Table<SetupFeatures>& t) {
    t.Json("level", &SetupFeatures::level);
    t.Json("type", &SetupFeatures::type);
}
void AdsSettings::SetupRevive::JsonFields(JsonAttribute::Table<SetupRevive>& t) {
    t.Json("adsOnlyDefeatMoves", &SetupRevive::adsOnlyDefeatMoves);
    t.Json("adsOnlyDefeatPedestrian", &SetupRevive::adsOnlyDefeatPedestrian);
    t.Json("adsOnlyDefeatLives", &SetupRevive::adsOnlyDefeatLives);
}

bool AdsSettings::RegisterTypes() {
    // The lambda runs on the first call only, and later calls return its stored result. The base
    // type is registered first because the derived registration refers to it.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<AdsSettings, AbstractSettings>("AdsSettings", "AdsSettings");
    }();
    return once;
}

// The audio settings are registered from here too, again with the base first. There is no stored
// result in this method, so each call reaches Register.
bool AudioSettings::RegisterTypes() {
    AbstractSettings::RegisterType();
    return SettingAsset::Register<AudioSettings, AbstractSettings>("AudioSettings", "AudioSettings");
}

bool AdsSettings::ReadAsset(const Json& data, std::string& error) {
    // When the base refuses the asset, both skip-cost fields keep their values and error is left
    // as the base set it.
    if (!SettingAsset::ReadAsset(data, error)) return false;
    // The two skip-cost fields are not among the groups of SettingsMembers, so they are read here
    // by key. A missing key keeps the current value.
    if (auto it = data.find("costRewardSkipType"); it != data.end()) {
        MoneyType type{};
        // The type may be written as a name or as the enum's number. A name that does not parse
        // changes nothing, since the result is assigned only after success. The kind is tested
        // before each get because get throws on a mismatched one.
        if (it->is_string() && EnumUtils::TryParse(it->get<std::string>(), type)) costRewardSkipType = type;
        else if (it->is_number_integer()) costRewardSkipType = static_cast<MoneyType>(it->get<int32_t>());
    }
    if (auto it = data.find("costRewardSkipValue"); it != data.end() && it->is_number_integer())
        costRewardSkipValue = it->get<int32_t>();
    return true;
}

// Publishes each group under its name together with its address. The pointers lead into this
// asset, so the list must not outlive it.
void AdsSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("ads", &ads);
    m.emplace_back("push", &push);
    m.emplace_back("interstitial", &interstitial);
    m.emplace_back("features", &features);
    m.emplace_back("revive", &revive);
    AbstractSettings::SettingsMembers(m);
}

int32_t AdsSettings::BonusMovesDefeat() { return Read([](AdsSettings& a) -> auto& { return a.setup; }).bonusMovesDefeat; }
int32_t AdsSettings::BonusLivesDefeat() { return Read([](AdsSettings& a) -> auto& { return a.setup; }).bonusLivesDefeat; }
float AdsSettings::VictoryRewardMultiplier() {
    return Read([](AdsSettings& a) -> auto& { return a.setup; }).victoryRewardMultiplier;
}
// The level is handed out as a float, although its use is that of a level number.
float AdsSettings::CalendarGiftBeginLevel() {
    return static_cast<float>(Read([](AdsSettings& a) -> auto& { return a.setup; }).calendarGiftBeginLevel);
}
// Writes one static getter for a field of the ads group. It fits only int32_t results and is
// undefined again after the list.
#define ADS_VALUE(Name, member) \
    int32_t AdsSettings::Name() { return Read([](AdsSettings& a) -> auto& { return a.ads; }).member; }
// Two getters differ in name from their fields: this one reads bannerStartLevel, and
// RacePerVictory reads proposalRacePerVictory.
ADS_VALUE(BannerLevelStart, bannerStartLevel)
ADS_VALUE(OfferNoAdsPerInter, offerNoAdsPerInter)
ADS_VALUE(OfferStarterPerVictory, offerStarterPerVictory)
ADS_VALUE(BoosterPerVictory, boosterPerVictory)
ADS_VALUE(RateUsPerVictory, rateUsPerVictory)
ADS_VALUE(RacePerVictory, proposalRacePerVictory)
ADS_VALUE(BonusTaskRewardLimit, bonusTaskRewardLimit)
ADS_VALUE(PresentationVehiclePerVictory, presentationVehiclePerVictory)
#undef ADS_VALUE
int32_t AdsSettings::InterRepeatLevelCount() {
    return Read([](AdsSettings& a) -> auto& { return a.interstitial; }).interRepeatLevelCount;
}
// Gives out a reference to the list, so copy it before keeping it across an import.
const std::vector<AdsSettings::SetupFeatures>& AdsSettings::AdsFeatures() {
    return Read([](AdsSettings& a) -> auto& { return a.features; });
}
bool AdsSettings::AdsOnlyDefeatMoves() { return Read([](AdsSettings& a) -> auto& { return a.revive; }).adsOnlyDefeatMoves; }
bool AdsSettings::AdsOnlyDefeatPedestrian() {
    return Read([](AdsSettings& a) -> auto& { return a.revive; }).adsOnlyDefeatPedestrian;
}
bool AdsSettings::AdsOnlyDefeatLives() { return Read([](AdsSettings& a) -> auto& { return a.revive; }).adsOnlyDefeatLives; }
// The setting is parsed anew at each call, so code that asks often should keep the result.
PushDate AdsSettings::PushSettingsAwayBack() {
    return PushUtils::ExtParsePushDate(Read([](AdsSettings& a) -> auto& { return a.push; }).settingsAwayBack);
}
PushDate AdsSettings::PushSettingsReturn() {
    return PushUtils::ExtParsePushDate(Read([](AdsSettings& a) -> auto& { return a.push; }).settingsReturn);
}

CostValue AdsSettings::CostSkipAdvertisement() {
    // Type and amount are fetched separately, with Tickets and 1 passed along as the values to
    // fall back on. The lambdas return copies here, unlike those given to Read.
    const auto type = SettingAsset::SettingsValue<AdsSettings>([](AdsSettings& a) { return a.costRewardSkipType; },
                                                               MoneyType::Tickets);
    const auto value = SettingAsset::SettingsValue<AdsSettings>([](AdsSettings& a) { return a.costRewardSkipValue; }, 1);
    return CostValue::New({MoneyValue::New(type, value)});
}

void AdsSettings::ImportBundle(const ISettingBundle& bundle) {
    // Only the setup group can be changed remotely at this level; the other five keep what the
    // asset or the sheet gave them.
    ImportBundleJson(bundle, "pelvane_ads_settings_setup", setup);
    AbstractSettings::ImportBundle(bundle);
}

void AdsSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group is fetched only to learn whether the sheet has an ADS part; the tables are then
    // read from the whole sheet by their full keys. Without that part all six groups stay
    // unchanged.
    if (sheet.GroupSheet("ADS", group) && group) {
        ImportSheetTableAsLine(sheet, Key("ADS", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("ADS", "ADVERTISEMENT"), ads);
        ImportSheetTableAsLine(sheet, Key("ADS", "INTERSTITIAL"), interstitial);
        ImportSheetTableAsLine(sheet, Key("ADS", "PUSH"), push);
        // This table fills a list, one entry for each feature, while the other five each fill a
        // single group.
        ImportSheetTableAsLine(sheet, Key("ADS", "FEATURE-PROPOSALS"), features);
        ImportSheetTableAsLine(sheet, Key("ADS", "SETUP-REVIVE"), revive);
    }
    // The base import runs whether or not the ADS part was found.
    AbstractSettings::ImportSheet(sheet);
}
