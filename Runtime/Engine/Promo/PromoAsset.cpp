/*
 * Turns the asset's typed value lists into one promotion link and fills the fields again from such
 * a link. EncodeLink merges the lists into one JSON object, wraps it as a promotion with a
 * validity span and lets PromoUtils build the address. DecodeLink goes the other way and touches
 * the fields only after the link has decoded.
 */
#include "Runtime/Engine/Promo/PromoAsset.h"

#include <cstdio>
#include <random>
#include <set>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Promo/PromoUtils.h"

namespace Quorvik::Engine {

namespace {

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("PromoAsset", text);
}

// A random (version 4) GUID in its usual text form.
std::string NewGuid() {
    std::random_device device;
    uint8_t bytes[16];
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(device());
    // The high bits of two bytes carry the version and the variant, and the rest stays random:
    // 0xb7 in byte 6 becomes 0x47, and 0xff in byte 8 becomes 0xbf.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    // 32 digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace

PromoAsset::PromoAsset() : uid(NewGuid()) {}

void PromoAsset::EncodeLink(DateTime begin) {
    if (StringExtension::ExtIsBlank(package)) package = App::Info().Bundle();
    auto values = JsonObject::New();
    std::set<std::string> keys;
    bool twice = false;
    auto put = [&](const std::string& key, JsonValue value) {
        // Keys must be unique across all four lists, since they end up in one object. The walk
        // goes on after a repeat, so each one is logged.
        if (!keys.insert(key).second) {
            Warn("Key <" + key + "> is used twice");
            twice = true;
            return;
        }
        values->Set(key, std::move(value));
    };
    for (const auto& pair : valuesBoolean) put(pair.key, pair.value);
    for (const auto& pair : valuesInteger) put(pair.key, static_cast<int64_t>(pair.value));
    for (const auto& pair : valuesFloat) put(pair.key, pair.value);
    for (const auto& pair : valuesString) put(pair.key, pair.value);
    if (twice) {
        // A repeated key leaves no link at all, while a failed encoding below leaves an empty
        // text.
        link.reset();
        return;
    }
    const TimeSpan from = DateUtils::ExtUnixTime(begin);
    const PromoValue promo = PromoValue::New(uid, personal, from, from + DateUtils::ExtRoundHours(hours), values);
    Uri uri;
    if (!PromoUtils::TryEncodePromo(PromoUtils::Deeplink(package), std::vector<PromoValue>{promo}, uri)) {
        link = std::string();
        return;
    }
    link = uri.ToString();
}

void PromoAsset::DecodeLink(DateTime) {
    Uri uri;
    if (!link || !Uri::TryParse(*link, uri)) return;
    std::vector<PromoValue> promos;
    // The link's own scheme is passed as the expected one, so a link for another package can be
    // read too. Decoding can succeed with no promotions, hence the check before front().
    if (!PromoUtils::TryDecodePromo(uri.Scheme(), uri, promos) || promos.empty()) return;
    const PromoValue& promo = promos.front();
    package = uri.Scheme();
    uid = promo.Uid();
    personal = promo.IsPersonal();
    hours = DateUtils::ExtRoundHours(promo.End() - promo.Begin());
    valuesBoolean.clear();
    valuesInteger.clear();
    valuesFloat.clear();
    valuesString.clear();
    // The values include the type, begin and end that PromoValue::New stored, so these return as
    // rows too. A value of none of the four kinds is left out.
    for (const auto& [key, value] : *promo.Values()) {
        if (const std::string* text = value.AsString()) valuesString.push_back({key, *text});
        else if (const int64_t* number = value.AsInteger()) valuesInteger.push_back({key, static_cast<int32_t>(*number)});
        else if (const double* real = value.AsDouble()) valuesFloat.push_back({key, static_cast<float>(*real)});
        else if (const bool* flag = value.AsBoolean()) valuesBoolean.push_back({key, *flag});
    }
}

}  // namespace Quorvik::Engine
