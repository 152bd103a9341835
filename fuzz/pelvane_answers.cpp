// Any text as a game-server answer (init, error and rewards bodies, and their logged form) and
// as the stored remote-configuration file: reading never crashes, and a token never survives
// redaction, in a text that reads as JSON or in one that does not.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Pelvane/Core/JSON.h"
#include "Pelvane/Core/SimpleStorage.h"
#include "Pelvane/GameServer/InitCallResponse.h"
#include "Pelvane/Network/VantorHttpClient.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/Rewards/RewardsManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"

using namespace Pelvane;

namespace {

template <class T>
void Read(const JSON::Json& json) {
    T value{};
    std::string error;
    (void)JSON::FromJson(json, value, error);
}

bool HoldsToken(const JSON::Json& json) {
    if (json.is_object()) {
        for (const auto& [key, member] : json.items()) {
            if (key == "token" && member != "<redacted>") return true;
            if (HoldsToken(member)) return true;
        }
    } else if (json.is_array()) {
        for (const auto& item : json)
            if (HoldsToken(item)) return true;
    }
    return false;
}

// Index after the string literal starting at `at` (its escapes skipped), or the text's end
// when it is cut off.
size_t StringEnd(const std::string& text, size_t at, bool* closed = nullptr) {
    if (closed) *closed = false;
    size_t i = at + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            i += 2;
        } else if (text[i] == '"') {
            if (closed) *closed = true;
            return i + 1;
        } else {
            ++i;
        }
    }
    return text.size();
}

bool IsTokenKey(const std::string& literal) {
    JSON::Json key;
    std::string error;
    if (literal.find('\\') != std::string::npos) return JSON::TryParse(literal, key, error) && key == "token";
    return literal == "\"token\"";
}

size_t Count(std::string_view text, std::string_view piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// Index after the object or array starting at `at`, its strings skipped, or the text's end.
size_t NestedEnd(const std::string& text, size_t at) {
    int64_t depth = 0;
    for (size_t i = at; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
            continue;
        }
        ++i;
        if (c == '{' || c == '[') ++depth;
        else if ((c == '}' || c == ']') && --depth == 0) return i;
    }
    return text.size();
}

// A text that does not read as JSON: for every member named "token" (its key decoded), each
// string of four or more characters in its value (the value itself, or one inside an object or
// array) stands in the redacted text no more often than in the text with the value replaced.
// Every quote is tried as a key's opening, inside another string or value too: the search
// pairs no quotes, so it finds what a scan that pairs them differently would pass over.
void CheckUnparsable(const std::string& text) {
    const std::string redacted = Network::VantorHttpClient::RedactTokens(text);
    static const std::string marker = "\"<redacted>\"";
    for (size_t i = text.find('"'); i != std::string::npos; i = text.find('"', i + 1)) {
        const size_t keyEnd = StringEnd(text, i);
        const std::string literal = text.substr(i, keyEnd - i);
        if (!IsTokenKey(literal)) continue;
        size_t j = keyEnd;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j >= text.size() || text[j] != ':') continue;
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j >= text.size()) continue;
        const bool nested = text[j] == '{' || text[j] == '[';
        if (!nested && text[j] != '"') continue;
        const size_t valueEnd = nested ? NestedEnd(text, j) : StringEnd(text, j);
        const std::string expected = text.substr(0, j) + marker + text.substr(valueEnd);
        for (size_t at = j; at < valueEnd;) {
            if (text[at] != '"') {
                ++at;
                continue;
            }
            bool closed = false;
            const size_t end = StringEnd(text, at, &closed);
            const std::string value = text.substr(at + 1, end - at - 1 - (closed ? 1 : 0));
            at = end;
            // A piece of the marker itself may stand in the redacted text any number of times.
            if (value.size() < 4 || marker.find(value) != std::string::npos) continue;
            if (Count(redacted, value) > Count(expected, value)) __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = [] {
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        auto profile = Vantor::Device::Profile();
        profile.persistentDataPath = (std::filesystem::temp_directory_path() / "fuzz_pelvane_answers").string();
        Vantor::Device::SetProfile(profile);
        SimpleStorage::Instance().SetSavePath((std::filesystem::path(profile.persistentDataPath) / "SimpleStorage").string());
        const std::string path = SimpleStorage::Instance().FilePathForKey(RemoteConfig::RemoteConfig::SimpleStorageKey);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return path;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);

    JSON::Json json;
    std::string error;
    if (JSON::TryParse(text, json, error)) {
        Read<GameServer::InitCallResponse>(json);
        Read<GameServer::GameServerErrorResponse>(json);
        Read<Rewards::UnconsumedResponse>(json);
        JSON::Json redacted;
        if (JSON::TryParse(Network::VantorHttpClient::RedactTokens(text), redacted, error) && HoldsToken(redacted))
            __builtin_trap();
    } else {
        CheckUnparsable(text);
    }

    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    RemoteConfig::RemoteConfig config;
    config.DefaultValuesProvider = std::make_shared<RemoteConfig::DictionaryDefaultValuesProvider>(JSON::Json::object());
    for (const char* key : {"a", "a/b", "a/b/c", "debug/log_level", "debug/enabled", "", "/", "x/"}) {
        (void)config.GetString(key);
        (void)config.GetInt(key);
        (void)config.GetLong(key);
        (void)config.GetBool(key);
        (void)config.GetFloat(key);
        (void)config.Get<JSON::Json>(key);
        (void)config.Get<std::map<std::string, float>>(key);
    }
    return 0;
}
