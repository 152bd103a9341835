#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The application icon and its Apple sizes; images are kept by their resource paths.
class IconAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.IconAsset";
    static constexpr const char* AppleVariantIphone = "iPhone";
    static constexpr const char* AppleVariantIpad = "iPad";

    struct AppleSetup {
        std::string texture;
        int32_t size = 0;
        int32_t kind = 0;
        std::string variant;
    };

    static void RegisterAssetType();
    const std::string& Texture() const { return texture; }
    const std::vector<AppleSetup>& Apple() const { return apple; }

    std::string texture;
    std::vector<AppleSetup> apple;
};

}  // namespace Quorvik::Engine
