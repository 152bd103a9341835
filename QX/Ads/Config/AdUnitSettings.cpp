/*
 * Reads and writes one ad unit's settings as JSON through a single table of keys and members.
 * FromJson and ToJson share that table, so a key added in Fields takes part in both directions.
 * The three range members have their own JSON form and go in through Range; the other members use
 * the plain field helper.
 */
#include "QX/Ads/Config/AdUnitSettings.h"

#include "QX/Utilities/ConfigJson.h"

namespace QX::Ads::Config {

using Utilities::ConfigJson;

namespace {

// The lambdas capture the member pointer by value, because they are used long after this call has
// returned.
void Range(Vantor::AssetFieldTable<AdUnitSettings>& t, const char* name, Tools::RangeFilter AdUnitSettings::*member) {
    t.Custom(
        name,
        [member](const ConfigJson::Json& value, AdUnitSettings& target, std::string& error) {
            return Tools::RangeFilter::FromJson(value, target.*member, error);
        },
        [member](const AdUnitSettings& source, ConfigJson::Json& value) { value = (source.*member).ToJson(); });
}

// Built on the first call and then shared; C++ initialises a local static once even if threads
// race here.
const Vantor::AssetFieldTable<AdUnitSettings>& Fields() {
    static const auto table = [] {
        Vantor::AssetFieldTable<AdUnitSettings> t;
        ConfigJson::Field(t, "Name", &AdUnitSettings::Name);
        ConfigJson::Field(t, "IosId", &AdUnitSettings::IosId);
        ConfigJson::Field(t, "AndroidId", &AdUnitSettings::AndroidId);
        ConfigJson::Field(t, "Channel", &AdUnitSettings::Channel);
        ConfigJson::Field(t, "Provider", &AdUnitSettings::Provider);
        ConfigJson::Field(t, "CanBeFallback", &AdUnitSettings::CanBeFallback);
        ConfigJson::Field(t, "AutoRetry", &AdUnitSettings::AutoRetry);
        ConfigJson::Field(t, "CanOverrideAutoRetry", &AdUnitSettings::CanOverrideAutoRetry);
        ConfigJson::Field(t, "ForceBackToBackLoading", &AdUnitSettings::ForceBackToBackLoading);
        ConfigJson::Field(t, "CanOverrideRetryDelay", &AdUnitSettings::CanOverrideRetryDelay);
        Range(t, "ActiveDays", &AdUnitSettings::ActiveDays);
        Range(t, "ProgressToLoad", &AdUnitSettings::ProgressToLoad);
        Range(t, "ProgressToShow", &AdUnitSettings::ProgressToShow);
        return t;
    }();
    return table;
}

}  // namespace

bool AdUnitSettings::FromJson(const nlohmann::ordered_json& json, AdUnitSettings& out, std::string& error) {
    return ConfigJson::ReadRecord(Fields(), json, out, error);
}

nlohmann::ordered_json AdUnitSettings::ToJson() const { return Fields().Write(*this); }

}  // namespace QX::Ads::Config
