/*
 * Turns an analytics record into JSON text and queue-file bytes, and reads those bytes back.
 * Writing goes from the fields through the cached text to a form byte plus a string. Reading takes
 * the form byte first, then either adopts the stored text whole or, for older layouts, fills the
 * fields one by one. Such older records build their JSON on next use, so serializing them again
 * writes the current form.
 */
#include "Pelvane/Analytics/Stat.h"

#include "Pelvane/Analytics/BinaryExtensions.h"

namespace Pelvane::Analytics {
namespace {

JSON::Json Text(const std::optional<std::string>& text) { return text ? JSON::Json(*text) : JSON::Json(nullptr); }

}  // namespace

const std::string& Stat::Json() const {
    // Empty means not built yet, since a serialized object always has at least its braces. Set the
    // fields before the first call, because later changes no longer reach the text.
    if (!json.empty()) return json;
    JSON::Json record = JSON::Json::object();
    record["id"] = Id;
    record["name"] = Text(Name);
    record["game_type"] = Text(GameType);
    record["screen_name"] = Text(ScreenName);
    record["argument_type"] = Text(ArgumentType);
    record["argument_value"] = Text(ArgumentValue);
    record["subgame"] = Text(Subgame);
    record["payload"] = Payload ? *Payload : JSON::Json(nullptr);
    record["created_at"] = Text(CreatedAt);
    record["app_version"] = Text(AppVersion);
    record["offline"] = Offline;
    record["session_id"] = SessionNumber;
    json = JSON::Serialize(record);
    return json;
}

std::string Stat::Serialize() const {
    std::string out(1, static_cast<char>(CurrentForm));
    BinaryExtensions::WriteString(out, Json());
    return out;
}

bool Stat::Deserialize(std::string_view in, Stat& stat) {
    using B = BinaryExtensions;
    // Resetting also drops a previous record's cached text, which Json() would otherwise return. A
    // false result can leave the record partly filled.
    stat = Stat();
    uint8_t form = 0;
    if (!B::ReadByte(in, form)) return false;
    if (form >= CurrentForm) {
        std::string text;
        if (!B::ReadString(in, text)) return false;
        JSON::Json parsed;
        std::string error;
        if (!JSON::TryParse(text, parsed, error) || !parsed.is_object()) return false;
        if (auto id = parsed.find("id"); id != parsed.end() && id->is_number_integer()) {
            const auto number = id->get<int64_t>();
            // An id outside the 32-bit range leaves Id at 0, while the kept text still holds the
            // original number.
            if (number >= INT32_MIN && number <= INT32_MAX) stat.Id = static_cast<int32_t>(number);
        }
        if (auto name = parsed.find("name"); name != parsed.end() && name->is_string()) stat.Name = name->get<std::string>();
        stat.json = std::move(text);
        return true;
    }
    if (form == 0) return true;
    std::string name, version, createdAt;
    int32_t count = 0;
    if (!B::ReadByte(in, stat.Type) || !B::ReadString(in, name) || !B::ReadString(in, version) ||
        !B::ReadInt32(in, count) || count < 0)
        return false;
    stat.Name = std::move(name);
    stat.AppVersion = std::move(version);
    // A count of 0 leaves Payload null, so the JSON gets null and not an empty object.
    if (count > 0) {
        auto payload = std::make_shared<JSON::Json>(JSON::Json::object());
        for (int32_t i = 0; i < count; ++i) {
            std::string key;
            JSON::Json value;
            if (!B::ReadString(in, key)) return false;
            // Form 6 stores typed values; forms 1 to 5 store strings, which stay JSON strings.
            if (form == 6) {
                if (!B::ReadObject(in, value)) return false;
            } else {
                std::string text;
                if (!B::ReadString(in, text)) return false;
                value = std::move(text);
            }
            (*payload)[key] = std::move(value);
        }
        stat.Payload = std::move(payload);
    }
    if (!B::ReadString(in, createdAt)) return false;
    stat.CreatedAt = std::move(createdAt);
    // Forms 2 to 5 each add fields at the end, so these checks must keep their order. A form 3
    // record ends after the session number, leaving Id at 0 and the five optional texts unset.
    if (form >= 2) {
        uint8_t offline = 0;
        if (!B::ReadByte(in, offline)) return false;
        stat.Offline = offline != 0;
    }
    if (form >= 3 && !B::ReadInt32(in, stat.SessionNumber)) return false;
    if (form >= 4) {
        for (auto* field : {&stat.GameType, &stat.ScreenName, &stat.ArgumentType, &stat.ArgumentValue, &stat.Subgame})
            if (!B::ReadNullableString(in, *field)) return false;
    }
    if (form >= 5 && !B::ReadInt32(in, stat.Id)) return false;
    return true;
}

}  // namespace Pelvane::Analytics
