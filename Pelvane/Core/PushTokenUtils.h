#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Services/Native/NativeMessage.h"

namespace Pelvane {

// Takes the push token the native side sends to "PushTokenCallback".
class PushTokenCallbackBehaviour : public Vantor::Behaviour, public Vantor::NativeMessageReceiver {
public:
    std::string PushToken;

    void OnPushTokenReceived(const std::string& token) { PushToken = token; }
    bool OnNativeMessage(const std::string& method, const std::string& text) override;
};

// The push token from the native plugin.
class PushTokenUtils {
public:
    static constexpr const char* ClassName = "com.pelvane.PushTokenUtils";
    static constexpr const char* CallbackObjectName = "PushTokenCallback";

    // Asks the plugin, then looks for the token up to `attemptsCount` times, one second apart;
    // none when it has not come by the last look (or the plugin refused the call).
    static Vantor::Task<std::optional<std::string>> GetAndroidPushToken(int32_t attemptsCount);
    static void Reset();  // tests
};

}  // namespace Pelvane
