#include "Runtime/Engine/Native/MailNative.h"

#include <mutex>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/NativeChannel.h"
#include "Vantor/Services/Native/NativeShell.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(
        MailNative::Name, true,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<MailNative::SharpManager>(std::move(callback));
        },
        nullptr);
    return channel;
}

struct State {
    std::mutex lock;
    JsonObject message = [] {
        JsonObject map;
        map.Set("recipient", std::string());
        map.Set("subject", std::string());
        map.Set("body", std::string());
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

void MailNative::SendEmail(const std::string& recipient, const std::optional<std::string>& subject,
                           const std::optional<std::string>& body) {
    std::string text;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        s.message.Set("recipient", recipient);
        s.message.Set("subject", subject.value_or(""));
        s.message.Set("body", body.value_or(""));
        text = JsonUtils::ObjectEncode(s.message);
    }
    Channel().Manager()->SharpToNativeReply(text, std::nullopt);
}

JsonObject MailNative::Message() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.message;
}

std::shared_ptr<INative> MailNative::NativeManager() { return Channel().Manager(); }

std::optional<std::string> MailNative::SharpManager::Receive(const std::string& key,
                                                             const std::optional<std::string>&) {
    auto map = JsonUtils::ObjectDecode(key);
    if (!map) return std::nullopt;
    std::string subject = Text(*map, "subject");
    std::string body = Text(*map, "body");
    std::string link = "mailto:" + Text(*map, "recipient");
    if (!subject.empty() && !body.empty())
        link += "?subject=" + StringExtension::ExtEncodeUrl(subject) + "&body=" + StringExtension::ExtEncodeUrl(body);
    else if (!subject.empty())
        link += "?subject=" + StringExtension::ExtEncodeUrl(subject);
    else if (!body.empty())
        link += "?body=" + StringExtension::ExtEncodeUrl(body);
    Vantor::NativeShell::OpenURL(link);
    return std::nullopt;
}

}  // namespace Quorvik::Engine
