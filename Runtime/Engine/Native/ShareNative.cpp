#include "Runtime/Engine/Native/ShareNative.h"

#include <mutex>

#include "Runtime/Engine/Dev/DevMenu.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/NativeChannel.h"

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

struct State {
    std::mutex lock;
    JsonObject message = [] {
        JsonObject map;
        map.Set("text", std::string());
        map.Set("file", std::string());
        return map;
    }();
};

State& Shared() {
    static State state;
    return state;
}

std::string Text(const JsonObject& map, const char* key) {
    const JsonValue* value = map.Find(key);
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

void ShareNative::SharePopUp(const std::string& text, const std::string& file) {
    std::string json;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        s.message.Set("text", text);
        s.message.Set("file", file);
        json = JsonUtils::ObjectEncode(s.message);
    }
    Channel().Manager()->SharpToNativeReply(json, std::nullopt);
}

JsonObject ShareNative::Message() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.message;
}

std::shared_ptr<INative> ShareNative::NativeManager() { return Channel().Manager(); }

std::optional<std::string> ShareNative::SharpManager::Receive(const std::string& key,
                                                              const std::optional<std::string>&) {
    auto map = JsonUtils::ObjectDecode(key);
    if (map)
        if (auto* menu = Dev::Menu())
            menu->Popup("Text\n<" + Text(*map, "text") + ">\nFile\n" + Text(*map, "file"));
    return std::string();
}

}  // namespace Quorvik::Engine
