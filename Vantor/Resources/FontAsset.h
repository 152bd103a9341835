#pragma once

#include <string>

#include "Vantor/Resources/Asset.h"

namespace Vantor {

// A font for rich texts, authored as a resource file: {"$type": "FontAsset", "family": text}.
// Texts draw with their own glyph layout; the asset names the face they ask for.
class FontAsset : public Asset {
public:
    static constexpr const char* TypeName = "FontAsset";

    // Registers the file type once; later calls do nothing.
    static void Register();

    const std::string& family() const { return family_; }

private:
    std::string family_;
};

}  // namespace Vantor
