/*
 * Carries a promotion between its values and an encrypted query pair. Writing goes from the values
 * to JSON text and then through AES to the payload; reading runs the same steps backwards, with
 * size bounds before and after decryption. Both directions ask PromoUtils for the key on each
 * promotion and fail without one.
 */
#include "Runtime/Engine/Promo/PromoValue.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Promo/PromoUtils.h"
#include "Runtime/Engine/Values/AesUtils.h"

namespace Quorvik::Engine {

namespace {

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("PromoValue", text);
}

}  // namespace

std::optional<std::string> PromoValue::Type() const {
    const JsonValue* raw = values ? values->Find("type") : nullptr;
    // A missing type or one that is not text gives none, so IsPersonal is then false.
    if (raw == nullptr || !raw->IsString()) return std::nullopt;
    return *raw->AsString();
}

TimeSpan PromoValue::Begin() const { return JsonExtension::JsonGetTimeSpan(values.get(), "begin"); }
TimeSpan PromoValue::End() const { return JsonExtension::JsonGetTimeSpan(values.get(), "end"); }

PromoValue PromoValue::New(std::string uid, bool personal, TimeSpan begin, TimeSpan end,
                           std::shared_ptr<JsonObject> values) {
    if (!values) values = JsonObject::New();
    // These go into the caller's own object, not a copy, so the caller sees the three entries as
    // well.
    values->Set("type", std::string(personal ? "personal" : "global"));
    values->Set("begin", StringExtension::ExtToString(begin));
    values->Set("end", StringExtension::ExtToString(end));
    return PromoValue(std::move(uid), std::move(values));
}

bool PromoValue::New(std::string uid, std::string_view payload, PromoValue& value) {
    // Reset first, so each failure below leaves a default promotion.
    value = PromoValue();
    const std::optional<std::string> key = PromoUtils::Key();
    if (!key) {
        Warn("Promotion <" + uid + "> dropped: the build has no promotion key");
        return false;
    }
    // Base64 of the vector and cipher text: a payload this long cannot decrypt within the bound.
    if (payload.size() > MaxPayload / 3 * 4 + 64) {
        // The bound is 65536 / 3 * 4 + 64, with whole division 21845 * 4 + 64 = 87444 characters.
        Warn("Promotion <" + uid + "> dropped: payload of " + std::to_string(payload.size()) + " bytes");
        return false;
    }
    const CodecResult<std::string> plain = AesUtils::Decode(payload, *key);
    if (!plain) {
        Warn("Promotion <" + uid + "> dropped: " + plain.Error());
        return false;
    }
    // The bound above is only rough: 87444 Base64 characters can hold 65583 bytes, more than the
    // 65536 allowed. The exact size is therefore checked before the text is parsed.
    if (plain.Value().size() > MaxPayload) {
        Warn("Promotion <" + uid + "> dropped: payload of " + std::to_string(plain.Value().size()) + " bytes");
        return false;
    }
    std::shared_ptr<JsonObject> values;
    if (!JsonUtils::ObjectDecode(plain.Value(), values) || !values) {
        Warn("Promotion <" + uid + "> dropped: its values are not a JSON object");
        return false;
    }
    // The identifier is moved only here because the warnings above still need it.
    value = PromoValue(std::move(uid), std::move(values));
    return true;
}

bool PromoValue::ToQuery(std::pair<std::string, std::string>& query) const {
    // On failure the pair keeps the identifier with an empty payload.
    query = {uid, std::string()};
    const std::optional<std::string> key = PromoUtils::Key();
    if (!key) {
        Warn("Promotion <" + uid + "> not encoded: the build has no promotion key");
        return false;
    }
    std::string text;
    // Values that cannot be written fail without a log entry.
    if (!values || !JsonUtils::ObjectEncode(*values, text)) return false;
    const CodecResult<std::string> payload = AesUtils::Encode(text, *key);
    if (!payload) {
        Warn("Promotion <" + uid + "> not encoded: " + payload.Error());
        return false;
    }
    query.second = payload.Value();
    return true;
}

bool PromoValue::ToQuery(const std::vector<PromoValue>& promos, UriExtension::QueryMap& query) {
    query.clear();
    for (const PromoValue& promo : promos) {
        std::pair<std::string, std::string> pair;
        if (!promo.ToQuery(pair)) {
            // All or nothing: one promotion that fails empties the whole table, so no partial link
            // is built. FromQuery differs and skips just the pair that fails.
            query.clear();
            return false;
        }
        query.push_back(std::move(pair));
    }
    return true;
}

std::vector<PromoValue> PromoValue::FromQuery(const UriExtension::QueryMap& query) {
    std::vector<PromoValue> promos;
    for (const auto& [uid, payload] : query) {
        PromoValue value;
        if (New(uid, payload, value)) promos.push_back(std::move(value));
    }
    return promos;
}

}  // namespace Quorvik::Engine
