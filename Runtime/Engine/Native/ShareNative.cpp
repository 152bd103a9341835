/*
 * Stores the shared text and file as the last message and sends the same fields as JSON to the
 * share manager. Nothing is reported back to the program, so the reply is ignored.
 */
#include "Runtime/Engine/Native/ShareNative.h"

#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/NativeChannel.h"
#include "Runtime/Engine/Native/NativeMessage.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(
        ShareNative::Name, true,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<ShareNative::SharpManager>(std::move(callback));
        },
        nullptr);
    return channel;
}

// Starts with both keys present, so Message gives empty texts before the first share.
NativeMessage& Shared() {
    static NativeMessage message{"text", "file"};
    return message;
}

}  // namespace

void ShareNative::SharePopUp(const std::string& text, const std::string& file) {
    // Store returns its own encoded string and releases its lock before the send, so the manager
    // may read Message while it handles the call.
    std::string json = Shared().Store({{"text", text}, {"file", file}});
    Channel().Manager()->SharpToNativeReply(json, std::nullopt);
}

JsonObject ShareNative::Message() { return Shared().Copy(); }

std::shared_ptr<INative> ShareNative::NativeManager() { return Channel().Manager(); }

std::optional<std::string> ShareNative::SharpManager::Receive(const std::string& key,
                                                              const std::optional<std::string>&) {
    // A key that is not a JSON object, or a missing developer menu, shows nothing; the reply is an
    // empty text in either case. A field that is missing or not a text shows as empty.
    auto map = JsonUtils::ObjectDecode(key);
    if (map)
        if (auto* menu = Dev::Menu())
            menu->Popup("Text\n<" + NativeMessage::Text(*map, "text") + ">\nFile\n" + NativeMessage::Text(*map, "file"));
    return std::string();
}

}  // namespace Quorvik::Engine
