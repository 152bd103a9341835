#include "Runtime/Engine/Json/JsonAttribute.h"

#include <cxxabi.h>

#include <cstdlib>
#include <shared_mutex>
#include <unordered_map>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonObject.h"

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

struct Binders {
    std::shared_mutex lock;
    std::unordered_map<std::type_index, JsonAttribute::Binder> byType;
};

Binders& SharedBinders() {
    static Binders binders;
    return binders;
}

}  // namespace

bool JsonAttribute::RegisterBinder(std::type_index type, Binder binder) {
    Binders& binders = SharedBinders();
    std::unique_lock lock(binders.lock);
    binders.byType[type] = binder;
    return true;
}

JsonAttribute::Binder JsonAttribute::FindBinder(std::type_index type) {
    Binders& binders = SharedBinders();
    std::shared_lock lock(binders.lock);
    const auto found = binders.byType.find(type);
    return found == binders.byType.end() ? nullptr : found->second;
}

void JsonAttribute::Field::Failed(const char* direction, const std::string& error) const {
    if (!ValueLog::HasSink()) return;
    ValueLog::Warning(JsonClass<void>::Sender, std::string("Can't ") + direction + " json field <" + NameJson() + ">");
    ValueLog::Warning(JsonClass<void>::Sender, error);
}

void JsonAttribute::Field::EncodeText(const void* owner, const std::type_info& ownerType, JsonTextWriter& out) const {
    JsonObject scratch;
    EncodeJson(owner, ownerType, scratch);
    for (const auto& [key, value] : scratch) {
        out.Key(key);
        out.Value(value);
    }
}

void JsonAttribute::Field::Missing(const std::string& text) {
    if (ValueLog::HasSink()) ValueLog::Warning("JsonAttribute", text);
}

std::string JsonAttribute::TypeText(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string demangled = status == 0 && name ? name : type.name();
    std::free(name);
    std::string text;
    text.reserve(demangled.size());
    for (size_t at = 0; at < demangled.size(); ++at) {
        if (demangled[at] == ':' && at + 1 < demangled.size() && demangled[at + 1] == ':') {
            text += '.';
            ++at;
        } else {
            text += demangled[at];
        }
    }
    return text;
}

}  // namespace Quorvik::Engine
