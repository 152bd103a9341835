// Any text as a game-server answer (init, error and rewards bodies, and their logged form) and
// as the stored remote-configuration file: reading never crashes, and a token never survives
// redaction in a text that reads as JSON.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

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
        (void)Network::VantorHttpClient::RedactTokens(text);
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
