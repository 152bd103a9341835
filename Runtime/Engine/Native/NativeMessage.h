#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>

#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

// The last text message a native service sent, kept for the debug view. The native side may
// answer from its own threads, so it is locked.
class NativeMessage {
public:
    // Every key starts as an empty text.
    explicit NativeMessage(std::initializer_list<const char*> keys);

    // Sets the fields and gives the message as sent.
    std::string Store(std::initializer_list<std::pair<const char*, std::string>> fields);
    JsonObject Copy();

    // The text under the key; empty when absent or not a text.
    static std::string Text(const JsonObject& map, const char* key);

private:
    std::mutex lock;
    JsonObject message;
};

}  // namespace Quorvik::Engine
