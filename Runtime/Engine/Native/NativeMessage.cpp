/*
 * Keeps one JSON object behind a mutex, so that a writer and a reader on different threads each
 * see a complete message.
 */
#include "Runtime/Engine/Native/NativeMessage.h"

#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

NativeMessage::NativeMessage(std::initializer_list<const char*> keys) {
    for (const char* key : keys) message.Set(key, std::string());
}

// Setting and encoding share one lock, so the returned text holds exactly these fields even when
// two threads store at once.
std::string NativeMessage::Store(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::lock_guard guard(lock);
    for (const auto& [key, value] : fields) message.Set(key, value);
    return JsonUtils::ObjectEncode(message);
}

JsonObject NativeMessage::Copy() {
    std::lock_guard guard(lock);
    return message;
}

// Takes no lock: it reads only the caller's own map.
std::string NativeMessage::Text(const JsonObject& map, const char* key) {
    const JsonValue* value = map.Find(key);
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace Quorvik::Engine
