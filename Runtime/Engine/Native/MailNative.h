#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"

namespace Quorvik::Engine {

// The mail composer through the native mail manager ("QKMailManager"); the fallback opens a
// "mailto:" link.
class MailNative {
public:
    class SharpManager;

    static inline const std::string Name = "QKMailManager";

    // An absent subject or body is sent as the empty text.
    static void SendEmail(const std::string& recipient, const std::optional<std::string>& subject,
                          const std::optional<std::string>& body);
    // The entries "recipient", "subject", "body" as last sent.
    static JsonObject Message();

    static std::shared_ptr<INative> NativeManager();
};

class MailNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) override;
};

}  // namespace Quorvik::Engine
