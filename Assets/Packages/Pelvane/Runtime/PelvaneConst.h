#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Setting/SettingValue.h"

namespace Quorvik::Third {

class PelvaneConst {
public:
    // The integration's setting record, imported under "pelvane_config".
    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        static constexpr const char* FullTypeName = "Quorvik.Third.PelvaneConst+ConfigJson";
        bool enableSdk = false;
        bool useCache = false;
        // The whole time a link download may take, in seconds.
        int32_t linkTimeout = 60;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    // The custom attribute pair handed to the game server.
    struct TrackType {
        std::string key;
        std::string value;
        bool Is(std::optional<std::string>& outKey, std::optional<std::string>& outValue) const;
        bool Is(const std::string& checkKey, const std::string& checkValue) const;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<TrackType>& table);
    };
};

}  // namespace Quorvik::Third
