/*
 * Fetches the push token by starting a native request and then polling a scene component that the
 * answer is delivered to. The component is made before the request, so that there is a receiver
 * when the answer comes, and it is kept for later calls.
 */
#include "Pelvane/Core/PushTokenUtils.h"

#include "Pelvane/Core/AndroidBridge.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Pelvane {
namespace {

Vantor::Ref<PushTokenCallbackBehaviour>& Callback() {
    static Vantor::Ref<PushTokenCallbackBehaviour> callback;
    return callback;
}

std::optional<std::string> Token() {
    PushTokenCallbackBehaviour* callback = Callback().get();
    // An empty token counts as not yet received.
    if (callback == nullptr || callback->PushToken.empty()) return std::nullopt;
    return callback->PushToken;
}

}  // namespace

bool PushTokenCallbackBehaviour::OnNativeMessage(const std::string& method, const std::string& text) {
    // False tells the caller that the message was not handled here.
    if (method != "OnPushTokenReceived") return false;
    OnPushTokenReceived(text);
    return true;
}

Vantor::Task<std::optional<std::string>> PushTokenUtils::GetAndroidPushToken(int32_t attemptsCount) {
    if (Callback().get() == nullptr) {
        auto* object = Vantor::SceneObject::Create(CallbackObjectName);
        Callback() = Vantor::Ref<PushTokenCallbackBehaviour>(object->AddComponent<PushTokenCallbackBehaviour>());
    }
    if (!AndroidBridge::Call("PushToken", ClassName, "getPushToken").ok) co_return std::nullopt;
    // Each look follows a one-second wait; with a count of 0 the request is still sent, but the
    // result is none.
    for (int32_t attempt = 0; attempt < attemptsCount; ++attempt) {
        Vantor::Task<void> second = Vantor::Tasks::Delay(1.0);
        co_await second;
        if (auto token = Token()) co_return token;
    }
    co_return std::nullopt;
}

void PushTokenUtils::Reset() { Callback() = Vantor::Ref<PushTokenCallbackBehaviour>(); }

}  // namespace Pelvane
