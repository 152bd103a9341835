#include "Runtime/Engine/Json/JsonAttribute.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonUtils.h"

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

struct Binders {
    std::shared_mutex lock;
    std::atomic<uint64_t> generation{1};  // changes with every registration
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
    binders.generation.fetch_add(1, std::memory_order_release);
    return true;
}

uint64_t JsonAttribute::Generation() { return SharedBinders().generation.load(std::memory_order_acquire); }

JsonAttribute::Binder JsonAttribute::FindBinder(std::type_index type) {
    // A list of records asks for one type's binder over and over: the last answer per thread,
    // until a registration changes the table.
    thread_local uint64_t lastGeneration = 0;
    thread_local std::type_index lastType = typeid(void);
    thread_local Binder lastBinder = nullptr;
    Binders& binders = SharedBinders();
    const uint64_t generation = binders.generation.load(std::memory_order_acquire);
    if (generation == lastGeneration && type == lastType) return lastBinder;
    std::shared_lock lock(binders.lock);
    const auto found = binders.byType.find(type);
    if (found == binders.byType.end()) return nullptr;
    lastGeneration = generation;
    lastType = type;
    lastBinder = found->second;
    return lastBinder;
}

void JsonAttribute::Field::Failed(const char* direction, const std::string& error) const {
    if (!ValueLog::HasSink()) return;
    ValueLog::Warning(JsonClass<void>::Sender, std::string("Can't ") + direction + " json field <" + NameJson() + ">");
    ValueLog::Warning(JsonClass<void>::Sender, error);
}

void JsonAttribute::Field::EncodeText(const void* owner, const std::type_info& ownerType, JsonTextWriter& out) const {
    // One scratch object per thread: a field's EncodeJson never writes text itself.
    thread_local JsonObject scratch;
    scratch.Clear();
    EncodeJson(owner, ownerType, scratch);
    for (const auto& [key, value] : scratch) {
        // The field's own key is written as prepared, not escaped again.
        if (key == NameJson()) out.WrittenKey(KeyText());
        else out.Key(key);
        out.Value(value);
    }
    scratch.Clear();
}

bool JsonAttribute::Repeats(const Fields& fields) {
    std::unordered_set<std::string_view> names;
    for (const auto& field : fields)
        if (!names.insert(field->NameJson()).second) return true;
    return false;
}

std::string JsonAttribute::Field::Written(const std::string& name) {
    std::string text;
    JsonUtils::Json::Serializer::AppendString(text, name);
    text += ':';
    return text;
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
