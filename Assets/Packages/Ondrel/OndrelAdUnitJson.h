#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelRecordJson.h"
#include "QX/Ads/Config/AdUnitSettings.h"
#include "Runtime/Engine/Json/JsonAttribute.h"

namespace Quorvik::Third {

// One configured ad unit under the ad type name the game asks for.
struct OndrelAdUnitJson {
    std::string type;
    // Not on the allow list at start-up: loads only once the game allows its type.
    bool disableAutoLoad = false;
    std::shared_ptr<QX::Ads::Config::AdUnitSettings> settings = OndrelRecordJson<QX::Ads::Config::AdUnitSettings>::Make();

    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<OndrelAdUnitJson>& table);
};

struct OndrelAdUnitsJson {
    std::vector<OndrelAdUnitJson> banners;
    std::vector<OndrelAdUnitJson> inters;
    std::vector<OndrelAdUnitJson> rewards;
    // Read by nothing: the audio unit comes from the controller configuration.
    OndrelAdUnitJson audio;

    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<OndrelAdUnitsJson>& table);
};

class OndrelExtensions {
public:
    // Level 1 is progress 0.
    static int ExtToOndrelProgress(int levelNumber) { return levelNumber - 1 > 0 ? levelNumber - 1 : 0; }
};

}  // namespace Quorvik::Third
