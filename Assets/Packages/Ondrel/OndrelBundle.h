#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Third {

// A bundle asset that carries an "ondrel_config" document.
class OndrelBundle : public Quorvik::Engine::BundleAsset {
public:
    static constexpr const char* TypeName = "Quorvik.Third.OndrelBundle";

    static bool Register();
    // The bundle's own data, then "config" in the engine's JSON form; false with a reason when
    // either does not read.
    static bool Read(const nlohmann::ordered_json& data, OndrelBundle& bundle, std::string& error);

    const OndrelManager::ConfigJson& Config() const { return config; }

    OndrelManager::ConfigJson config;
};

// An asset type of the ad SDK's authoring tools; it holds nothing.
class OndrelEditor : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Third.OndrelEditor";
    static bool Register();
};

}  // namespace Quorvik::Third
