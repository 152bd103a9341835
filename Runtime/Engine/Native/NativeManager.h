#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

// A channel into a native variant; without `exist` and `send` it is inert (reaches nothing,
// every reply empty).
class NativeManager final : public INative {
public:
    using Exist = std::function<bool(const std::string& nameManager)>;
    using Send = std::function<std::optional<std::string>(const std::string& nameManager, const std::string& key,
                                                          const std::optional<std::string>& value)>;

    explicit NativeManager(std::string name, Exist exist = nullptr, Send send = nullptr)
        : name(std::move(name)), exist(std::move(exist)), send(std::move(send)) {}

    const std::string& Name() const { return name; }
    bool CanToNativeSend() override;
    std::string SharpToNativeSend(const std::string& key, const std::string& value) override;
    // A native side answers no null: an absent reply arrives as the empty text.
    std::optional<std::string> SharpToNativeReply(const std::string& key,
                                                  const std::optional<std::string>& value) override;

private:
    std::string name;
    Exist exist;
    Send send;
};

}  // namespace Quorvik::Engine
