#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

// Alternate app icons through the native icon manager ("QKIconManager"); inert without a
// native side.
class IconNative {
public:
    static inline const std::string Name = "QKIconManager";
    static inline const std::string AlternateIconXcode = "ASSETCATALOG_COMPILER_ALTERNATE_APPICON_NAMES";
    static inline const std::string AlternateIconPlist = "QKAlternateAppiconNames";

    static bool AlternateIcon();
    // The reply split at every space, empty parts kept.
    static std::vector<std::string> AlternateIcons();
    static std::string AlternateIconName();
    static void AlternateIconName(const std::string& name);

    static std::shared_ptr<INative> NativeManager();
};

}  // namespace Quorvik::Engine
