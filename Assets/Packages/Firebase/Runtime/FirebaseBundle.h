#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Firebase/Runtime/FirebaseSetting.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"

namespace Quorvik::Third {

// The Firebase integration's bundle: its record and the built-in settings texts.
class FirebaseBundle : public Quorvik::Engine::BundleAsset {
public:
    static constexpr const char* TypeName = "Quorvik.Third.FirebaseBundle";
    using Pair = std::pair<std::string, std::string>;

    static bool Register();
    static bool Read(const nlohmann::ordered_json& data, FirebaseBundle& bundle, std::string& error);

    const FirebaseSetting::ConfigJson& Config() const { return config; }
    std::vector<Pair> Settings() const { return AllJsons(); }
    // The first text under `key`.
    bool TrySettings(const std::string& key, std::optional<std::string>& json) const;
    bool ContainsSettings(const std::string& key) const;
    // Adds every pair to `jsons`; false with the repeated key in `error` when one is there already.
    bool ProcessSettings(const std::map<std::string, std::string>& settings, std::map<std::string, std::string>& jsons,
                         std::string& error) const;

    std::string SourceBundle() const override { return "FirebaseBundle"; }

    FirebaseSetting::ConfigJson config;
};

}  // namespace Quorvik::Third
