/*
 * Implements the matching, printing and forwarding behind the advertisement records. Type lists
 * decide which descriptor serves a request, the ToString methods build one "name=value" line per
 * printed field through the Line overloads, and the Watch methods forward to a descriptor's
 * function or answer the callback themselves when there is none.
 */
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

namespace {

std::string Join(const std::vector<std::string>& values, const char* separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += values[i];
    }
    return text;
}

// Empty text counts as blank too. The character is taken as unsigned because isspace is undefined
// for negative values, which bytes above 127 can be as plain char.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Line(const char* name, const std::string& value) { return std::string(name) + "=" + value + "\n"; }
std::string Line(const char* name, int32_t value) { return Line(name, StringExtension::ExtToString(value)); }
std::string Line(const char* name, AdvertisementConst::AdFormat value) { return Line(name, EnumUtils::Name(value)); }
std::string Line(const char* name, AdvertisementConst::ErrorReason value) { return Line(name, EnumUtils::Name(value)); }

}  // namespace

// An absent list contains nothing, just as an empty one does.
bool AdvertisementConst::TypesInfo::Contains(const std::string& type) const {
    return values && std::find(values->begin(), values->end(), type) != values->end();
}

bool AdvertisementConst::TypesInfo::ContainsAny(const std::optional<std::vector<std::string>>& types) const {
    // Absent means "no preference" and matches even an empty list here; a given but empty list
    // names nothing and so gives false below.
    if (!types) return true;
    return std::any_of(types->begin(), types->end(), [this](const std::string& type) { return Contains(type); });
}

std::string AdvertisementConst::TypesInfo::Info() const { return values ? Join(*values, "+") : std::string(); }

std::string AdvertisementConst::TypesInfo::Info(const std::optional<std::vector<std::string>>& values) {
    return values ? Join(*values, ":") : std::string();
}

std::string AdvertisementConst::UnitInfo::ToString() const {
    return Line("system", system) + Line("format", format) + Line("value", StringExtension::ExtToString(value)) +
           Line("currency", currency) + Line("adNetwork", adNetwork) + Line("adId", adId) + Line("adType", adType) +
           Line("adFormat", adFormat) + Line("adCreative", adCreative);
}

// A default-constructed record fails this, since its system is empty; the other fields are not
// looked at.
bool AdvertisementConst::RevenueInfo::IsValid() const { return !Blank(system); }

std::string AdvertisementConst::RevenueInfo::ToString() const {
    char fixed[64];
    // Six fixed decimals keep small amounts out of exponent notation: 0.0000125 prints as 0.000013
    // or 0.000012, not as 1.25e-05.
    std::snprintf(fixed, sizeof(fixed), "%.6f", value);
    return Line("system", system) + Line("format", format) + Line("type", type) + Line("value", fixed) +
           Line("currency", currency) + Line("adNetwork", adNetwork) + Line("adId", adId) +
           Line("adPlacement", adPlacement) + Line("adFormat", adFormat) + Line("adCreative", adCreative) +
           Line("unitRetry", unitRetry) + Line("unitCount", unitCount) + Line("mediation", mediation);
}

bool AdvertisementConst::ErrorInfo::IsValid() const { return !Blank(system); }

std::string AdvertisementConst::ErrorInfo::ToString() const {
    return Line("system", system) + Line("format", format) + Line("reason", reason) + Line("error", error) +
           Line("adId", adId) + Line("adNetwork", adNetwork) + Line("adDebug", adDebug);
}

// Empty both when there is no `types` function and when the function returns an absent list;
// callers cannot tell the two apart.
std::optional<std::vector<std::string>> AdvertisementConst::DescriptorInfo::Types() const {
    if (!types) return std::nullopt;
    return types().values;
}

bool AdvertisementConst::DescriptorInfo::Types(const TypesInfo& type) const {
    return types && types().ContainsAny(type);
}

void AdvertisementConst::RewardInfo::Watch(const TypesInfo& type, const std::string& placement, RewardResult callback) const {
    if (watch) {
        watch(type, placement, std::move(callback));
        return;
    }
    // Answers at once, inside the call, so a caller that waits for its callback is not left
    // hanging. Whatever the callback undoes must therefore be set up before Watch is called.
    if (callback) callback(false, false);
}

void AdvertisementConst::InterInfo::Watch(const TypesInfo& type, const std::string& placement, InterResult callback) const {
    if (watch) {
        watch(type, placement, std::move(callback));
        return;
    }
    // The same immediate refusal as for rewards, with the single flag an interstitial has.
    if (callback) callback(false);
}

}  // namespace Quorvik::Engine
