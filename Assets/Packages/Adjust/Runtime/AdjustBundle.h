#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/AdjustSetting.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"

namespace Quorvik::Third {

// The attribution's shipped configuration: a bundle whose `config` is offered to the settings
// import as its "adjust_config".
class AdjustBundle : public Quorvik::Engine::BundleAsset {
public:
    static constexpr const char* TypeName = "Quorvik.Third.AdjustBundle";
    static constexpr const char* ConfigKey = "adjust_config";

    static bool Register();
    // The bundle's own data, then "config" (the defaults when absent). A record that does not
    // read fails the load with a reason; an application token that is not one is left out with
    // a line, so the record never starts the service.
    static bool Read(const nlohmann::ordered_json& data, AdjustBundle& bundle, std::string& error);

    const AdjustSetting::ConfigJson& Config() const { return config; }

    AdjustSetting::ConfigJson config;
    // The lines of what was left out.
    std::vector<std::string> skipped;
};

}  // namespace Quorvik::Third
