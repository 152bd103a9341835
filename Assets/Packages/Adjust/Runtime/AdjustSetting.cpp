/*
 * Fills one settings asset from two differently shaped sources: the layered record goes through
 * the base class's field machinery, while the segmentation rules are parsed by hand from the same
 * JSON document. ReadAsset splits the two before the base sees the document, and ImportBundle
 * overlays the record alone. The static accessors hand out references to the current values, so
 * callers need no asset in hand.
 */
#include "Assets/Packages/Adjust/Runtime/AdjustSetting.h"

#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

void AdjustSetting::ConfigJson::JsonFields(JsonAttribute::Table<ConfigJson>& table) {
    table.Json("enableSdk", &ConfigJson::enableSdk);
    table.Json("appToken", &ConfigJson::appToken);
}

bool AdjustSetting::RegisterTypes() {
    // The function-local static registers on the first call; later calls return that first result,
    // even a false one.
    static const bool once = [] { return SettingAsset::Register<AdjustSetting>("AdjustSetting", FullTypeName); }();
    return once;
}

void AdjustSetting::SettingsMembers(Members& members) {
    members.emplace_back("config", &config);
    SettingAsset::SettingsMembers(members);
}

const AdjustSetting::ConfigJson& AdjustSetting::Config() {
    return SettingAsset::SettingsValue<AdjustSetting>([](AdjustSetting& a) -> auto& { return a.config; }, CodeType::Local);
}

// Without a settings instance or a registered asset this gives an empty configuration: no rules
// and an empty default type. Otherwise the reference points into the asset itself, so it is only
// good while the asset lives.
const UserSegmentation::Configuration& AdjustSetting::Segmentation() {
    static const UserSegmentation::Configuration none;
    AdjustSetting* asset = nullptr;
    if (SettingGlobal::Instance() == nullptr || !SettingGlobal::Is<AdjustSetting>(asset) || asset == nullptr) return none;
    return asset->segmentation;
}

// With length 12, "abc123def456" passes and "Abc123def456" fails at its first letter.
bool AdjustSetting::ValidToken(const std::string& token, size_t length) {
    if (token.size() != length) return false;
    for (char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool AdjustSetting::ReadAsset(const Json& data, std::string& error) {
    Json layered = data;
    Json authored;
    if (layered.is_object() && layered.contains("segmentation")) {
        authored = layered["segmentation"];
        // Taken out of the copy so that the base reader meets the layered fields alone.
        layered.erase("segmentation");
    }
    if (!SettingAsset::ReadAsset(layered, error)) return false;
    // An absent key and an explicit null both end here, as success with the segmentation
    // untouched.
    if (authored.is_null()) return true;
    if (!authored.is_object()) {
        error = "segmentation is not an object";
        return false;
    }
    // Authored texts only: anything else fails the asset with its reason.
    auto text = [](const Json& object, const char* name, std::string& out) {
        // A missing or null member counts as success and leaves the target as it was; only a value
        // of another type fails.
        auto found = object.find(name);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    if (!text(authored, "DefaultCampaignType", segmentation.DefaultCampaignType)) {
        error = "segmentation's DefaultCampaignType is not a text";
        return false;
    }
    if (auto rules = authored.find("AttributionCampaigns"); rules != authored.end() && !rules->is_null()) {
        if (!rules->is_array()) {
            error = "segmentation's AttributionCampaigns is not a list";
            return false;
        }
        for (const auto& rule : *rules) {
            UserSegmentation::CampaignFilter filter;
            if (!rule.is_object() || !text(rule, "CampaignType", filter.CampaignType) || !text(rule, "Regex", filter.Regex)) {
                error = "segmentation holds a rule that does not read";
                return false;
            }
            // The authored order is kept because DetermineCampaignType takes the first rule that
            // matches.
            segmentation.AttributionCampaigns.push_back(std::move(filter));
        }
    }
    return true;
}

void AdjustSetting::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, "adjust_config", config);
    SettingAsset::ImportBundle(bundle);
}

}  // namespace Quorvik::Third
