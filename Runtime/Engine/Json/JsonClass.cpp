/*
 * Decodes records from JSON and encodes them back by walking the field table of the record's
 * actual type. TryJson leads null, readable text and objects to TryJsonObject, which runs the
 * virtual DecodeJson and keeps its result as isValid. ToJsonObject and ToJsonText ask IsValid
 * first and leave the object empty for an invalid record. Both directions take the table and the
 * typed pointer from ActualBinding, which keeps a small cache per thread.
 */
#include "Runtime/Engine/Json/JsonClass.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <typeindex>
#include <unordered_set>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

void Warnings(const std::string& first, const std::string& second) {
    if (!ValueLog::HasSink()) return;
    ValueLog::Warning(JsonClass<void>::Sender, first);
    ValueLog::Warning(JsonClass<void>::Sender, second);
}

// Once per actual type, whichever thread encodes first.
bool FirstUnbound(const std::type_info& type) {
    // Shared by all threads, hence the lock; insert reports true only for the call that added the
    // type.
    static std::mutex lock;
    static std::unordered_set<std::type_index> seen;
    std::lock_guard guard(lock);
    return seen.insert(type).second;
}

}  // namespace

JsonClass<void>::Binding JsonClass<void>::ActualBinding() const {
    const std::type_info& actual = typeid(*this);
    // Records nest a few types over and over (a board, its players, its rewards): the bindings
    // last found per thread, a slot per type, each record kept as an offset (the same for every
    // object of one actual type), until a registration.
    struct Slot {
        const std::type_info* type = nullptr;
        uint64_t generation = 0;
        Binding binding;
        std::ptrdiff_t offset = 0;
    };
    thread_local Slot slots[16];
    // Read before the binder is looked up: if a registration comes in between, the slot keeps the
    // older number and the next call looks again.
    const uint64_t generation = JsonAttribute::Generation();
    const char* at = reinterpret_cast<const char*>(this);
    // Types can share a slot: type_info addresses 0x1230 and 0x1330 both give index 3. The type
    // comparison below catches that, and the later type takes the slot over.
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(&actual) >> 4) % std::size(slots)];
    if (slot.type == &actual && slot.generation == generation) {
        Binding binding = slot.binding;
        // The cached self belonged to another object, so it is rebuilt from this one. The offset
        // need not be zero, since the record type may start elsewhere than its JsonClass<void>
        // base.
        binding.self = const_cast<char*>(at + slot.offset);
        return binding;
    }
    if (const auto binder = JsonAttribute::FindBinder(actual)) {
        const Binding binding = binder(this);
        if (binding.fields && binding.self)
            slot = {&actual, generation, binding, static_cast<const char*>(binding.self) - at};
        return binding;
    }
    Binding binding = JsonBinding();
    // The table found belongs to a base of the actual type. A binding without a type passes in
    // silence, and the type test comes first so that only mismatched types enter the seen set.
    if (binding.type && *binding.type != actual && FirstUnbound(actual) && ValueLog::HasSink())
        ValueLog::Warning(Sender, "Check logic, record " + JsonAttribute::TypeText(actual) + " has no field table");
    return binding;
}

bool JsonClassDetail::LogEnabled() { return ValueLog::HasSink(); }

void JsonClassDetail::Warn(const std::string& sender, const std::string& text) { ValueLog::Warning(sender, text); }

std::string JsonClassDetail::TypeText(const std::type_info& type) { return JsonAttribute::TypeText(type); }

const JsonObject& JsonClass<void>::Empty() {
    static const JsonObject empty;
    return empty;
}

bool JsonClass<void>::TryJson(const JsonValue& value) {
    switch (value.GetKind()) {
        // Null becomes the shared empty object, so the fields are given an object without keys and
        // not a null pointer.
        case JsonValue::Kind::Null: return TryJsonObject(&Empty());
        case JsonValue::Kind::String: return TryJsonString(*value.AsString());
        case JsonValue::Kind::Object: return TryJsonObject(value.AsObject().get());
        default: return false;
    }
}

bool JsonClass<void>::TryJsonObject(const JsonObject* object) {
    isValid = DecodeJson(object);
    return isValid;
}

bool JsonClass<void>::TryJsonString(std::string_view text) {
    std::shared_ptr<JsonObject> object;
    if (!JsonUtils::ObjectDecode(text, object)) {
        Warnings("Can't decode json string <" + std::string(text) + ">", "The text is not readable JSON");
        // No field has been touched at this point; the record keeps its old contents and is only
        // marked invalid.
        isValid = false;
        return false;
    }
    return TryJsonObject(object.get());
}

std::shared_ptr<JsonObject> JsonClass<void>::ToJsonObject() const {
    auto object = JsonObject::New();
    if (IsValid()) EncodeJson(*object);
    return object;
}

void JsonClass<void>::ToJsonText(JsonTextWriter& out) const {
    out.BeginObject();
    if (IsValid()) EncodeText(out);
    out.EndObject();
}

bool JsonClass<void>::FinishText(JsonTextWriter& out, std::string& text) {
    if (out.Finish(text)) return true;
    Warnings("Can't encode json string <>", "The record holds values that cannot be written");
    return false;
}

std::string JsonClass<void>::ToJsonString() const {
    std::string text;
    JsonTextWriter out;
    ToJsonText(out);
    FinishText(out, text);
    return text;
}

bool JsonClass<void>::DecodeJson(const JsonObject* object) {
    const Binding binding = ActualBinding();
    // A record without a field table has nothing to read and counts as decoded.
    if (!binding.fields) return true;
    // In the loop the call stands left of "&& ok"; the other way round, the first failure would
    // skip the remaining fields.
    bool ok = true;
    // Every field decodes, also after a failure.
    for (const auto& field : *binding.fields) ok = field->DecodeJson(binding.self, *binding.type, object) && ok;
    return ok;
}

void JsonClass<void>::EncodeText(JsonTextWriter& out) const {
    const Binding binding = ActualBinding();
    if (!binding.fields) return;
    // Text already written cannot be replaced, so repeated keys are first merged in an object:
    // fields a=1, b=2, a=3 come out as a=3, b=2.
    if (binding.repeats) {
        // A key written once, where it first stands, with the last field's value.
        JsonObject object;
        for (const auto& field : *binding.fields) field->EncodeJson(binding.self, *binding.type, object);
        for (const auto& [key, value] : object) {
            out.Key(key);
            out.Value(value);
        }
        return;
    }
    for (const auto& field : *binding.fields) field->EncodeText(binding.self, *binding.type, out);
}

void JsonClass<void>::EncodeJson(JsonObject& object) const {
    const Binding binding = ActualBinding();
    if (!binding.fields) return;
    for (const auto& field : *binding.fields) field->EncodeJson(binding.self, *binding.type, object);
}

}  // namespace Quorvik::Engine
