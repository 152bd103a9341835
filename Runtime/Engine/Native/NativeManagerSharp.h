#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

// The base of the in-program receivers that imitate a native manager where no native side
// is live. `Send` plays the native side calling the program back.
class NativeManagerSharp : public INative {
public:
    bool CanToNativeSend() override { return true; }
    std::string SharpToNativeSend(const std::string& key, const std::string& value) override {
        return Receive(key, value).value_or("");
    }
    // The receiver's reply unchanged, an absent one included.
    std::optional<std::string> SharpToNativeReply(const std::string& key,
                                                  const std::optional<std::string>& value) override {
        return Receive(key, value);
    }
    virtual std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) = 0;

    std::string Send(const std::string& key, const std::optional<std::string>& value) const {
        if (!callback) return std::string();
        return callback(key, value).value_or("");
    }

    template <typename T>
    static std::shared_ptr<T> New(Callback callback) {
        auto manager = std::make_shared<T>();
        manager->callback = std::move(callback);
        return manager;
    }

protected:
    Callback callback;
};

}  // namespace Quorvik::Engine
