#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Runtime/Engine/App/Static/IStaticInitialize.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// The base of every JSON record: a validity flag set by the last decode, and the binding of
// the field table of the record's own type to a JSON object. Nothing here fails loudly:
// problems become warnings and a false result; an invalid record encodes as the empty object.
template <>
class JsonClass<void> {
public:
    // The tag "JsonClass" in the colour mark of brown (#A52A2A).
    static constexpr const char* Sender = "<color=#A52A2A>JsonClass</color>";

    explicit JsonClass(bool isValid) : isValid(isValid) {}
    JsonClass(const JsonClass&) = default;
    JsonClass& operator=(const JsonClass&) = default;
    virtual ~JsonClass() = default;

    // The shared empty object a record decodes when asked to decode null.
    static const JsonObject& Empty();

    // null: decodes Empty; a text: TryJsonString; an object: TryJsonObject; anything else: false,
    // the validity untouched.
    bool TryJson(const JsonValue& value);
    bool TryJsonObject(const JsonObject* object);
    bool TryJsonString(std::string_view text);
    std::shared_ptr<JsonObject> ToJsonObject() const;
    std::string ToJsonString() const;
    // The object ToJsonObject gives, written straight into text.
    void ToJsonText(JsonTextWriter& out) const;
    // The text written, as ToJsonString ends: empty, with its warnings, when it could not be written.
    static bool FinishText(JsonTextWriter& out, std::string& text);

    virtual bool DecodeJson(const JsonObject* object);
    virtual void EncodeJson(JsonObject& object) const;
    // The pairs EncodeJson sets, written into an open object; a record that overrides one
    // overrides both.
    virtual void EncodeText(JsonTextWriter& out) const;
    virtual bool IsValid() const { return isValid; }
    static bool IsNullOrInvalid(const JsonClass* record) { return !record || !record->IsValid(); }

    // A new T made with its parameterless constructor and then TryJson of the value; returned
    // whatever the outcome, its validity telling it.
    template <typename T>
    static std::shared_ptr<T> New(const JsonValue& value = JsonValue()) {
        auto record = std::make_shared<T>();
        record->TryJson(value);
        return record;
    }

protected:
    // The field table of the record's actual type and the record as that type.
    using Binding = JsonAttribute::Bound;
    // The binding when the actual type has no table of its own (a record derived from a record
    // without fields of its own): the nearest record base's; a subclass may still name another.
    virtual Binding JsonBinding() const { return {}; }

    bool isValid = false;

private:
    // Found by the record's actual type, whatever T its record base names. An actual type
    // without a table of its own falls back to its record base's, which misses the fields it
    // adds: that is said once per type.
    Binding ActualBinding() const;
};

// The base that records derive from as `class DataBank : public JsonClass<DataBank>`: T's field
// table is prepared ahead, before the first scene, instead of at the first decode. The table
// used for a record is always its actual type's, also when T names another record type.
template <typename T>
class JsonClass : public JsonClass<void>, public IStaticInitialize {
public:
    explicit JsonClass(bool isValid) : JsonClass<void>(isValid) {
        if (isValid) Initialize();
    }

    // The type initialiser: queues the build of T's table with the scene initialisers, once.
    static bool StaticInitialize() {
        InternalInitialize();
        return true;
    }

    // True once the queued build ran; otherwise logs "Attributes - T:false" and is still true.
    static bool Initialize() {
        if (!InternalInitialize()()) {
            if (ValueLogEnabled()) Warn("Attributes - " + TypeName() + ":false");
        }
        return true;
    }

    static std::string TypeName() {
        const std::string text = JsonAttributeText(typeid(T));
        const size_t dot = text.rfind('.');
        return dot == std::string::npos ? text : text.substr(dot + 1);
    }

protected:
    template <typename R>
    Binding BindingOf(const R* self) const {
        return {&JsonAttribute::TryFields<R>(), const_cast<R*>(self), &typeid(R), JsonAttribute::Repeats<R>()};
    }
    // Only when this record really is a T: a record naming another type as T gets no table here.
    Binding JsonBinding() const override {
        const T* self = dynamic_cast<const T*>(this);
        return self ? BindingOf(self) : Binding{};
    }

private:
    static const std::function<bool()>& InternalInitialize() {
        static const std::function<bool()> initialized = StaticRuntime::SceneInitialize<bool>(TypeName(), [] {
            const JsonAttribute::Fields* fields = nullptr;
            return JsonAttribute::TryFields<T>(fields);
        });
        return initialized;
    }
    static bool ValueLogEnabled();
    static void Warn(const std::string& text);
    static std::string JsonAttributeText(const std::type_info& type);
};

// Non-template helpers of JsonClass<T>, defined in JsonClass.cpp.
namespace JsonClassDetail {
bool LogEnabled();
void Warn(const std::string& sender, const std::string& text);
std::string TypeText(const std::type_info& type);
}  // namespace JsonClassDetail

template <typename T>
bool JsonClass<T>::ValueLogEnabled() {
    return JsonClassDetail::LogEnabled();
}
template <typename T>
void JsonClass<T>::Warn(const std::string& text) {
    JsonClassDetail::Warn(Sender, text);
}
template <typename T>
std::string JsonClass<T>::JsonAttributeText(const std::type_info& type) {
    return JsonClassDetail::TypeText(type);
}

}  // namespace Quorvik::Engine
