/*
 * Turns the ad unit configuration to and from JSON, checks it and looks units up by id. The three
 * lists go through List, ReadUnit and WriteUnit, banner and audio through the nested helper, all
 * in one table shared by FromJson and ToJson. FromJson doesn't call Validate, so a caller that
 * needs those rules has to ask for them separately.
 */
#include "QX/Ads/Config/AdUnitsConfig.h"

#include <algorithm>

#include "QX/Ads/Tools/AdIdComparer.h"
#include "QX/Utilities/ConfigJson.h"

namespace QX::Ads::Config {

using Utilities::ConfigJson;

namespace {

using Json = ConfigJson::Json;

// Unit records start from empty ids, channel Main and provider Unknown.
std::shared_ptr<AdUnitSettings> NewUnit() {
    return std::make_shared<AdUnitSettings>("", "", "", AdChannel::Main, Providers::AdsProviderId::Unknown);
}

// A JSON null succeeds with a null unit. Otherwise the record is filled apart and handed over only
// when complete, so a failure leaves out as it was.
bool ReadUnit(const Json& value, std::shared_ptr<AdUnitSettings>& out, std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    auto unit = NewUnit();
    if (!AdUnitSettings::FromJson(value, *unit, error)) return false;
    out = std::move(unit);
    return true;
}

Json WriteUnit(const std::shared_ptr<AdUnitSettings>& unit) { return unit ? unit->ToJson() : Json(nullptr); }

void List(Vantor::AssetFieldTable<AdUnitsConfig>& t, const char* name, AdUnitsConfig::Units AdUnitsConfig::*member) {
    t.Custom(
        name,
        [member](const Json& value, AdUnitsConfig& target, std::string& error) {
            // Collected apart and moved in at the end, so one bad entry leaves the member
            // untouched, and a good read replaces the old list instead of adding to it. A null
            // value gives an empty list.
            AdUnitsConfig::Units units;
            if (!value.is_null()) {
                if (!value.is_array()) {
                    error = "not a list";
                    return false;
                }
                for (const auto& item : value) {
                    std::shared_ptr<AdUnitSettings> unit;
                    if (!ReadUnit(item, unit, error)) return false;
                    // Null entries are dropped and the rest keep their order: [A, null, B] becomes
                    // [A, B].
                    if (unit) units.push_back(std::move(unit));
                }
            }
            target.*member = std::move(units);
            return true;
        },
        [member](const AdUnitsConfig& source, Json& value) {
            value = Json::array();
            for (const auto& unit : source.*member) value.push_back(WriteUnit(unit));
        });
}

const Vantor::AssetFieldTable<AdUnitsConfig>& Fields() {
    static const auto table = [] {
        Vantor::AssetFieldTable<AdUnitsConfig> t;
        List(t, "Interstitials", &AdUnitsConfig::Interstitials);
        List(t, "RewardedAds", &AdUnitsConfig::RewardedAds);
        List(t, "AppOpen", &AdUnitsConfig::AppOpen);
        ConfigJson::Nested(t, "Banner", &AdUnitsConfig::Banner, NewUnit);
        ConfigJson::Nested(t, "Audio", &AdUnitsConfig::Audio, NewUnit);
        return t;
    }();
    return table;
}


}  // namespace

std::pair<bool, std::string> AdUnitsConfig::Validate(const AdUnitsConfig* adUnits) {
    // Null is ruled out first, as the later checks read through the pointer. App-open and audio
    // units are not required.
    if (!adUnits) return {false, "Received no ad units"};
    if (!adUnits->Banner || adUnits->Banner->AndroidId.empty()) return {false, "Banner ad unit is required"};
    if (adUnits->Interstitials.empty()) return {false, "Interstitial ad unit is required"};
    if (adUnits->RewardedAds.empty()) return {false, "Rewarded ad unit is required"};
    return {true, ""};
}

bool AdUnitsConfig::IsValidAdUnitId(const std::string& adUnitId) {
    // The unsigned char parameter matters, since isspace is undefined for negative char values.
    return std::any_of(adUnitId.begin(), adUnitId.end(), [](unsigned char c) { return !std::isspace(c); });
}

std::shared_ptr<AdUnitSettings> AdUnitsConfig::FindById(const std::string& adUnitId) const {
    // If two lists hold the same id, the interstitial wins, then the rewarded ad. The result is
    // the shared record itself, so changes to it show in the configuration.
    for (const Units* list : {&Interstitials, &RewardedAds, &AppOpen})
        for (const auto& unit : *list)
            if (unit && Tools::AdIdComparer::Equals(unit->AndroidId, adUnitId)) return unit;
    return nullptr;
}

bool AdUnitsConfig::FromJson(const nlohmann::ordered_json& json, AdUnitsConfig& out, std::string& error) {
    return ConfigJson::ReadRecord(Fields(), json, out, error);
}

nlohmann::ordered_json AdUnitsConfig::ToJson() const { return Fields().Write(*this); }

}  // namespace QX::Ads::Config
