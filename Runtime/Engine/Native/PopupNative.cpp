/*
 * Shows a popup by encoding its texts as JSON and sending them to the manager, then runs a stored
 * action when a button is reported. The texts and both actions sit in one locked state, so a new
 * popup replaces the actions of the one before. Reports arrive through NativeToSharp, which moves
 * to the main thread before it looks up the action.
 */
#include "Runtime/Engine/Native/PopupNative.h"

#include <mutex>

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/NativeChannel.h"

namespace Quorvik::Engine {
namespace {

// A function-local static, built on first use; the language makes that first construction
// thread-safe.
NativeChannel& Channel() {
    static NativeChannel channel(
        PopupNative::Name, true,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<PopupNative::SharpManager>(std::move(callback));
        },
        PopupNative::NativeToSharp);
    return channel;
}

struct State {
    std::mutex lock;
    JsonObject message = [] {
        JsonObject map;
        for (const char* key : {"title", "message", "cancel", "default"}) map.Set(key, std::string());
        return map;
    }();
    PopupNative::Action tempCallbackCancel;
    PopupNative::Action tempCallbackDefault;
};

State& Shared() {
    static State state;
    return state;
}

bool Blank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// The action is copied under the lock and run after it is released, since an action may open
// another popup, which takes the same non-recursive mutex. The stored copy stays, so a repeated
// report runs it again. Any other button name runs nothing.
void RunButton(const std::string& button) {
    PopupNative::Action action;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        if (button == "cancel") action = s.tempCallbackCancel;
        else if (button == "default") action = s.tempCallbackDefault;
    }
    if (action) action();
}

}  // namespace

void PopupNative::ShowPopUp(const std::optional<std::string>& title, const std::optional<std::string>& message,
                            const std::optional<std::string>& buttonCancel, Action callbackCancel,
                            const std::optional<std::string>& buttonDefault, Action callbackDefault) {
    std::optional<std::string> labelDefault = buttonDefault;
    // With cancel " " and no default label, the default becomes "KEY_DEFAULT" while cancel is
    // still sent as " ".
    if (Blank(buttonCancel) && Blank(buttonDefault)) labelDefault = "KEY_DEFAULT";
    std::string text;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        s.tempCallbackCancel = std::move(callbackCancel);
        s.tempCallbackDefault = std::move(callbackDefault);
        s.message.Set("title", Blank(title) ? std::string("KEY_TITLE") : *title);
        s.message.Set("message", Blank(message) ? std::string("KEY_MESSAGE") : *message);
        // An absent label is stored as a default JsonValue, which keeps it distinct from an empty
        // text.
        s.message.Set("cancel", buttonCancel ? JsonValue(*buttonCancel) : JsonValue());
        s.message.Set("default", labelDefault ? JsonValue(*labelDefault) : JsonValue());
        text = JsonUtils::ObjectEncode(s.message);
    }
    // Sent after the lock is released: SharpManager reports both buttons inside this call, and on
    // the main thread RunButton would then wait for a lock its own thread holds. The JSON travels
    // as the key, with no value.
    Channel().Manager()->SharpToNativeReply(text, std::nullopt);
}

std::optional<std::string> PopupNative::NativeToSharp(const std::string&, const std::optional<std::string>& value) {
    std::string button = value.value_or("");
    // Button actions touch game state: they run on the main thread only.
    if (Async::IsMain()) RunButton(button);
    else Async::Foreground([button] { RunButton(button); });
    return std::nullopt;
}

JsonObject PopupNative::Message() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.message;
}

std::shared_ptr<INative> PopupNative::NativeManager() { return Channel().Manager(); }

std::optional<std::string> PopupNative::SharpManager::Receive(const std::string& key,
                                                              const std::optional<std::string>&) {
    // A key that does not decode as an object reports no button at all.
    if (!JsonUtils::ObjectDecode(key)) return std::nullopt;
    Send("", std::string("cancel"));
    Send("", std::string("default"));
    return std::nullopt;
}

}  // namespace Quorvik::Engine
