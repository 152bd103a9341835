#include "Runtime/Engine/Native/NativeManager.h"

namespace Quorvik::Engine {

bool NativeManager::CanToNativeSend() { return exist ? exist(name) : false; }

std::string NativeManager::SharpToNativeSend(const std::string& key, const std::string& value) {
    return *SharpToNativeReply(key, value);
}

std::optional<std::string> NativeManager::SharpToNativeReply(const std::string& key,
                                                             const std::optional<std::string>& value) {
    if (!send) return std::string();
    return send(name, key, value).value_or("");
}

}  // namespace Quorvik::Engine
