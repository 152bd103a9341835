#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quorvik::Engine {

// The string channel of one native manager: a key and an optional value go out, a text
// comes back.
class INative {
public:
    // The program-side receiver of what the native side sends for a manager; an absent
    // reply is the platform's null.
    using Callback =
        std::function<std::optional<std::string>(const std::string& key, const std::optional<std::string>& value)>;

    virtual ~INative() = default;
    virtual bool CanToNativeSend() = 0;
    // The reply with an absent one as the empty text.
    virtual std::string SharpToNativeSend(const std::string& key, const std::string& value) = 0;
    // The reply as it came (absent stays absent), with an optional value. Channels that
    // cannot tell absent from empty answer through SharpToNativeSend.
    virtual std::optional<std::string> SharpToNativeReply(const std::string& key,
                                                          const std::optional<std::string>& value) {
        return SharpToNativeSend(key, value.value_or(""));
    }
};

}  // namespace Quorvik::Engine
