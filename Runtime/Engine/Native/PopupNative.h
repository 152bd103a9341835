#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"

namespace Quorvik::Engine {

// The two-button system popup of the native popup manager ("QKPopupManager"). The native
// side reports the tapped button later, possibly from its own thread.
class PopupNative {
public:
    class SharpManager;
    using Action = std::function<void()>;

    static inline const std::string Name = "QKPopupManager";

    // Blank title and message become "KEY_TITLE" and "KEY_MESSAGE"; with both button labels
    // blank the default one becomes "KEY_DEFAULT".
    static void ShowPopUp(const std::optional<std::string>& title, const std::optional<std::string>& message,
                          const std::optional<std::string>& buttonCancel, Action callbackCancel,
                          const std::optional<std::string>& buttonDefault, Action callbackDefault);
    // The native side's report: the value "cancel" or "default" runs that button's action on
    // the main thread (posted there from any other thread). Answers absent.
    static std::optional<std::string> NativeToSharp(const std::string& key, const std::optional<std::string>& value);
    static JsonObject Message();

    static std::shared_ptr<INative> NativeManager();
};

// Reports the cancel and then the default button at once, as a popup answered twice.
class PopupNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) override;
};

}  // namespace Quorvik::Engine
