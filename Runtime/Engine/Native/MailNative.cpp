#include "Runtime/Engine/Native/MailNative.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/NativeChannel.h"
#include "Runtime/Engine/Native/NativeMessage.h"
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

NativeMessage& Shared() {
    static NativeMessage message{"recipient", "subject", "body"};
    return message;
}

}  // namespace

void MailNative::SendEmail(const std::string& recipient, const std::optional<std::string>& subject,
                           const std::optional<std::string>& body) {
    std::string text = Shared().Store({{"recipient", recipient},
                                       {"subject", subject.value_or("")},
                                       {"body", body.value_or("")}});
    Channel().Manager()->SharpToNativeReply(text, std::nullopt);
}

JsonObject MailNative::Message() { return Shared().Copy(); }

std::shared_ptr<INative> MailNative::NativeManager() { return Channel().Manager(); }

std::optional<std::string> MailNative::SharpManager::Receive(const std::string& key,
                                                             const std::optional<std::string>&) {
    auto map = JsonUtils::ObjectDecode(key);
    if (!map) return std::nullopt;
    std::string subject = NativeMessage::Text(*map, "subject");
    std::string body = NativeMessage::Text(*map, "body");
    std::string link = "mailto:" + NativeMessage::Text(*map, "recipient");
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
