#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"

namespace Quorvik::Engine {

// The share sheet through the native share manager ("QKShareManager"); the fallback shows
// the shared text and file in a developer-menu popup.
class ShareNative {
public:
    class SharpManager;

    static inline const std::string Name = "QKShareManager";

    static void SharePopUp(const std::string& text, const std::string& file);
    static JsonObject Message();

    static std::shared_ptr<INative> NativeManager();
};

class ShareNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) override;
};

}  // namespace Quorvik::Engine
