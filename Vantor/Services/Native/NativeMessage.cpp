#include "Vantor/Services/Native/NativeMessage.h"

#include <vector>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {

bool NativeMessage::Send(const std::string& objectName, const std::string& method, const std::string& text) {
    SceneObject* target = SceneObject::Find(objectName);
    if (target == nullptr) {
        Debug::LogWarning("SendMessage: no object <" + objectName + "> for <" + method + ">, dropped");
        return false;
    }
    // A receiver may add or destroy components while it takes the message.
    bool taken = false;
    for (const Ref<Component>& ref : target->GetComponentRefs<NativeMessageReceiver>()) {
        auto* receiver = dynamic_cast<NativeMessageReceiver*>(ref.get());
        if (receiver != nullptr && receiver->OnNativeMessage(method, text)) taken = true;
    }
    if (!taken) Debug::LogWarning("SendMessage: <" + objectName + "> has no receiver of <" + method + ">, dropped");
    return taken;
}

void NativeMessage::Post(std::string objectName, std::string method, std::string text, int32_t frames) {
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text), frames] {
        // Each drain is one frame: a message still waiting goes back in the queue.
        if (frames > 0) Post(objectName, method, text, frames - 1);
        else Send(objectName, method, text);
    });
}

}  // namespace Vantor
