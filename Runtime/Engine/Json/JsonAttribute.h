#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Runtime/Engine/Json/JsonAbstract.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonTextWriter.h"

namespace Quorvik::Engine {

template <typename T>
class JsonClass;
template <>
class JsonClass<void>;

// The persisted fields of a record type, declared beside the class in declaration order:
//
//   static void JsonFields(JsonAttribute::Table<DataBank>& table) {
//       table.Json("coins", &DataBank::coins);
//       table.Json("moneys", &DataBank::moneys, true);   // optional: the key may be missing
//       table.Inherit<DataBase>();                        // then the base record's fields
//   }
//
// The coder is chosen by the member's type: a record (std::shared_ptr of a JsonClass), a list of
// records, a plain record by value or a list of them (for the engine's plain serializer), a list
// of values, or a value converted by the converter registered for its exact type. A converter
// may also be named: table.Json<JsonBigValue>("big", &T::big).
class JsonAttribute {
public:
    JsonAttribute(std::string nameJson, bool optionalJson) : nameJson(std::move(nameJson)), optionalJson(optionalJson) {}

    std::string nameJson;
    bool optionalJson = false;

    class Field {
    public:
        Field(std::string nameJson, bool optionalJson, std::type_index typeField)
            : nameJson(std::move(nameJson)), optionalJson(optionalJson), typeField(typeField), keyText(Written(this->nameJson)) {}
        virtual ~Field() = default;

        // `owner` is the record of the table's type; `ownerType` names it in warnings.
        virtual bool DecodeJson(void* owner, const std::type_info& ownerType, const JsonObject* object) const = 0;
        virtual void EncodeJson(const void* owner, const std::type_info& ownerType, JsonObject& object) const = 0;
        // The same pairs straight into text; by default through EncodeJson into a scratch object.
        virtual void EncodeText(const void* owner, const std::type_info& ownerType, JsonTextWriter& out) const;
        const std::string& NameJson() const { return nameJson; }
        bool OptionalJson() const { return optionalJson; }
        std::type_index TypeField() const { return typeField; }

    protected:
        // The two warnings of a field that failed, with the record sender.
        void Failed(const char* direction, const std::string& error) const;
        // "Can't find decode for <record>:<name>" and its kin, with the tag "JsonAttribute".
        static void Missing(const std::string& text);
        static std::string TypeText(const std::type_info& type) { return JsonAttribute::TypeText(type); }
        // The key as text with its colon, escaped once instead of at every record written.
        const std::string& KeyText() const { return keyText; }

        std::string nameJson;
        bool optionalJson = false;
        std::type_index typeField;

    private:
        static std::string Written(const std::string& name);
        std::string keyText;
    };

    using Fields = std::vector<std::shared_ptr<const Field>>;

    // A type's name as warnings print it, with "." between the scopes.
    static std::string TypeText(const std::type_info& type);

    template <typename T>
    class Table;

    // A record's field table and the record seen as the table's type.
    struct Bound {
        const Fields* fields = nullptr;
        void* self = nullptr;
        const std::type_info* type = nullptr;
        // The table names a key more than once (see `Repeats`).
        bool repeats = false;
    };
    // The binding of each record type by its actual type, registered when the program loads by the
    // type's own field table (see `JsonBinder`), so no record names its table by hand.
    using Binder = Bound (*)(const JsonClass<void>* record);
    static bool RegisterBinder(std::type_index type, Binder binder);
    static Binder FindBinder(std::type_index type);
    // Changes with every registration, so a binding kept by type knows when to look again.
    static uint64_t Generation();

    // The field table of T, built on first request (safely from any thread) and kept.
    template <typename T>
    static const Fields& TryFields();
    template <typename T>
    static bool TryFields(const Fields*& fields) {
        fields = &TryFields<T>();
        return true;
    }
    // T's table names one key twice (its own fields, or one of its base's again): its text is
    // written through its tree of values, which holds the key once.
    template <typename T>
    static bool Repeats() {
        static const bool repeats = Repeats(TryFields<T>());
        return repeats;
    }
    static bool Repeats(const Fields& fields);
};

template <typename T>
concept JsonRecordType = std::is_base_of_v<JsonClass<void>, T> && !std::is_same_v<T, JsonClass<void>>;

// The binder of record type T: the record as a T (never another type's memory) and T's table.
template <typename T>
struct JsonBinder {
    static JsonAttribute::Bound Bind(const JsonClass<void>* record) {
        auto* self = const_cast<T*>(dynamic_cast<const T*>(record));
        if (self == nullptr) return {};
        return {&JsonAttribute::TryFields<T>(), self, &typeid(T), JsonAttribute::Repeats<T>()};
    }
    static inline const bool registered = JsonAttribute::RegisterBinder(typeid(T), &Bind);
};

template <typename T>
concept JsonPlainType = !JsonRecordType<T> && requires(JsonAttribute::Table<T>& table) { T::JsonFields(table); };

template <typename T>
struct JsonIsVector : std::false_type {
    using Element = void;
};
template <typename E, typename A>
struct JsonIsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <typename T>
struct JsonIsShared : std::false_type {};
template <typename R>
struct JsonIsShared<std::shared_ptr<R>> : std::true_type {
    using Element = R;
};

template <typename T>
struct JsonIsRecordPointer : std::false_type {};
template <typename R>
struct JsonIsRecordPointer<std::shared_ptr<R>> : std::bool_constant<JsonRecordType<R>> {};

namespace JsonFieldKinds {

// Decodes the fields of a plain record present in the object; absent keys keep their values.
template <typename P>
bool DecodePlain(P& value, const JsonObject& object) {
    bool ok = true;
    for (const auto& field : JsonAttribute::TryFields<P>()) {
        if (object.Find(field->NameJson())) ok = field->DecodeJson(&value, typeid(P), &object) && ok;
    }
    return ok;
}

template <typename P>
std::shared_ptr<JsonObject> EncodePlain(const P& value) {
    auto object = JsonObject::New();
    for (const auto& field : JsonAttribute::TryFields<P>()) field->EncodeJson(&value, typeid(P), *object);
    return object;
}

template <typename T, typename M, typename Converter>
class ValueField final : public JsonAttribute::Field {
public:
    ValueField(std::string name, M T::*member, bool optional) : Field(std::move(name), optional, typeid(M)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info& ownerType, const JsonObject* object) const override {
        if (!object) {
            Failed("decode", "there is no object to decode from");
            return false;
        }
        if (!object->Find(NameJson())) return OptionalJson();
        JsonAbstract::Value coder;
        if (!Coder(coder)) {
            Missing("Can't find decode for <" + TypeText(ownerType) + ">:<" + NameJson() + ">");
            return OptionalJson();
        }
        M& field = static_cast<T*>(owner)->*member;
        M value = field;
        std::string error;
        if (!coder.getter(*object, NameJson(), &value, error)) {
            Failed("decode", error);
            return false;
        }
        field = std::move(value);
        return true;
    }

    void EncodeJson(const void* owner, const std::type_info& ownerType, JsonObject& object) const override {
        JsonAbstract::Value coder;
        if (!Coder(coder)) {
            Missing("Can't find encode for <" + TypeText(ownerType) + ">:<" + NameJson() + ">");
            return;
        }
        coder.setter(object, NameJson(), &(static_cast<const T*>(owner)->*member));
    }

    void EncodeText(const void* owner, const std::type_info& ownerType, JsonTextWriter& out) const override {
        if constexpr (std::is_void_v<Converter> && JsonTextWriter::Direct<M>) {
            out.WrittenKey(KeyText());
            out.Write(static_cast<const T*>(owner)->*member);
        } else {
            Field::EncodeText(owner, ownerType, out);
        }
    }

private:
    static bool Coder(JsonAbstract::Value& coder) {
        if constexpr (std::is_void_v<Converter>) {
            return JsonAbstract::TryValue(typeid(M), coder);
        } else {
            coder = {&Converter::ValueGetter, &Converter::ValueSetter};
            return true;
        }
    }

    M T::*member;
};

template <typename T, typename E, typename Converter>
class ValueListField final : public JsonAttribute::Field {
public:
    using List = std::vector<E>;
    ValueListField(std::string name, List T::*member, bool optional)
        : Field(std::move(name), optional, typeid(List)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info&, const JsonObject* object) const override {
        if (!object) {
            Failed("decode", "there is no object to decode from");
            return false;
        }
        if (!object->Find(NameJson())) return OptionalJson();
        JsonAbstract::List coder;
        if (!Coder(coder)) {
            Missing("Can't find decode for field:<" + NameJson() + ">");
            return OptionalJson();
        }
        List value;
        std::string error;
        if (!coder.getter(*object, NameJson(), &value, error)) {
            Failed("decode", error);
            return false;
        }
        static_cast<T*>(owner)->*member = std::move(value);
        return true;
    }

    void EncodeJson(const void* owner, const std::type_info&, JsonObject& object) const override {
        JsonAbstract::List coder;
        if (!Coder(coder)) {
            Missing("Can't find encode for field:<" + NameJson() + ">");
            return;
        }
        coder.setter(object, NameJson(), &(static_cast<const T*>(owner)->*member));
    }

private:
    static bool Coder(JsonAbstract::List& coder) {
        if constexpr (std::is_void_v<Converter>) {
            return JsonAbstract::TryList(typeid(E), coder);
        } else {
            coder = {&Converter::ListGetter, &Converter::ListSetter};
            return true;
        }
    }

    List T::*member;
};

template <typename T, typename R>
class RecordField final : public JsonAttribute::Field {
public:
    using Pointer = std::shared_ptr<R>;
    RecordField(std::string name, Pointer T::*member, bool optional)
        : Field(std::move(name), optional, typeid(Pointer)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info&, const JsonObject* object) const override {
        if (!object) {
            Failed("decode", "there is no object to decode from");
            return false;
        }
        // The writer gives an absent record as null: read back, that is absent too, not a wrong kind.
        const JsonValue* found = object->Find(NameJson());
        if (!found || found->IsNull()) return OptionalJson();
        std::shared_ptr<JsonObject> nested;
        if (!JsonExtension::JsonTryGetObject(object, NameJson(), nested)) return OptionalJson();
        auto record = std::make_shared<R>();
        static_cast<T*>(owner)->*member = record;
        return record->TryJsonObject(nested.get());
    }

    void EncodeJson(const void* owner, const std::type_info&, JsonObject& object) const override {
        const Pointer& record = static_cast<const T*>(owner)->*member;
        object.Set(NameJson(), record ? JsonValue(record->ToJsonObject()) : JsonValue());
    }
    void EncodeText(const void* owner, const std::type_info&, JsonTextWriter& out) const override {
        const Pointer& record = static_cast<const T*>(owner)->*member;
        out.WrittenKey(KeyText());
        if (record) record->ToJsonText(out);
        else out.Null();
    }

private:
    Pointer T::*member;
};

template <typename T, typename R>
class RecordListField final : public JsonAttribute::Field {
public:
    using List = std::vector<std::shared_ptr<R>>;
    RecordListField(std::string name, List T::*member, bool optional)
        : Field(std::move(name), optional, typeid(List)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info&, const JsonObject* object) const override {
        if (!object) {
            Failed("decode", "there is no object to decode from");
            return false;
        }
        std::shared_ptr<JsonArray> raw;
        if (!object->Find(NameJson()) || !JsonExtension::JsonTryGetList(object, NameJson(), raw)) return OptionalJson();
        List list;
        list.reserve(raw->size());
        bool ok = true;
        for (const JsonValue& element : *raw) {
            auto record = std::make_shared<R>();
            ok = record->TryJson(element) && ok;
            list.push_back(std::move(record));
        }
        static_cast<T*>(owner)->*member = std::move(list);
        return ok;
    }

    void EncodeJson(const void* owner, const std::type_info&, JsonObject& object) const override {
        auto list = JsonArray::New();
        for (const auto& record : static_cast<const T*>(owner)->*member) {
            if (record) list->push_back(record->ToJsonObject());
        }
        object.Set(NameJson(), std::move(list));
    }
    void EncodeText(const void* owner, const std::type_info&, JsonTextWriter& out) const override {
        out.WrittenKey(KeyText());
        out.BeginArray();
        for (const auto& record : static_cast<const T*>(owner)->*member) {
            if (!record) continue;
            out.Element();
            record->ToJsonText(out);
        }
        out.EndArray();
    }

private:
    List T::*member;
};

template <typename T, typename P>
class PlainField final : public JsonAttribute::Field {
public:
    PlainField(std::string name, P T::*member, bool optional) : Field(std::move(name), optional, typeid(P)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info&, const JsonObject* object) const override {
        const JsonValue* raw = object ? object->Find(NameJson()) : nullptr;
        if (!raw || raw->IsNull()) return OptionalJson() || raw;
        if (!raw->IsObject()) {
            Failed("decode", "the value is not an object");
            return false;
        }
        return DecodePlain(static_cast<T*>(owner)->*member, *raw->AsObject());
    }

    void EncodeJson(const void* owner, const std::type_info&, JsonObject& object) const override {
        object.Set(NameJson(), EncodePlain(static_cast<const T*>(owner)->*member));
    }

private:
    P T::*member;
};

template <typename T, typename P>
class PlainListField final : public JsonAttribute::Field {
public:
    using List = std::vector<P>;
    PlainListField(std::string name, List T::*member, bool optional)
        : Field(std::move(name), optional, typeid(List)), member(member) {}

    bool DecodeJson(void* owner, const std::type_info&, const JsonObject* object) const override {
        const JsonValue* raw = object ? object->Find(NameJson()) : nullptr;
        if (!raw || raw->IsNull()) return OptionalJson() || raw;
        if (!raw->IsArray()) {
            Failed("decode", "the value is not a list");
            return false;
        }
        List list;
        for (const JsonValue& element : *raw->AsArray()) {
            P value{};
            if (!element.IsObject() || !DecodePlain(value, *element.AsObject())) {
                Failed("decode", "an element is not a record");
                return false;
            }
            list.push_back(std::move(value));
        }
        static_cast<T*>(owner)->*member = std::move(list);
        return true;
    }

    void EncodeJson(const void* owner, const std::type_info&, JsonObject& object) const override {
        auto list = JsonArray::New();
        for (const P& value : static_cast<const T*>(owner)->*member) list->push_back(EncodePlain(value));
        object.Set(NameJson(), std::move(list));
    }

private:
    List T::*member;
};

// A field of a base type B seen from a derived table type T.
template <typename T, typename B>
class BaseField final : public JsonAttribute::Field {
public:
    explicit BaseField(std::shared_ptr<const JsonAttribute::Field> inner)
        : Field(inner->NameJson(), inner->OptionalJson(), inner->TypeField()), inner(std::move(inner)) {}

    bool DecodeJson(void* owner, const std::type_info& ownerType, const JsonObject* object) const override {
        return inner->DecodeJson(static_cast<B*>(static_cast<T*>(owner)), ownerType, object);
    }
    void EncodeJson(const void* owner, const std::type_info& ownerType, JsonObject& object) const override {
        inner->EncodeJson(static_cast<const B*>(static_cast<const T*>(owner)), ownerType, object);
    }
    void EncodeText(const void* owner, const std::type_info& ownerType, JsonTextWriter& out) const override {
        inner->EncodeText(static_cast<const B*>(static_cast<const T*>(owner)), ownerType, out);
    }

private:
    std::shared_ptr<const JsonAttribute::Field> inner;
};

}  // namespace JsonFieldKinds

template <typename T>
class JsonAttribute::Table {
public:
    template <typename Converter = void, typename M>
    void Json(std::string nameJson, M T::*member, bool optionalJson = false) {
        using namespace JsonFieldKinds;
        Bind();
        if constexpr (!std::is_void_v<Converter>) {
            if constexpr (JsonIsVector<M>::value && std::is_same_v<typename JsonIsVector<M>::Element, typename Converter::Type>)
                Add<ValueListField<T, typename JsonIsVector<M>::Element, Converter>>(std::move(nameJson), member, optionalJson);
            else
                Add<ValueField<T, M, Converter>>(std::move(nameJson), member, optionalJson);
        } else if constexpr (JsonIsShared<M>::value) {
            static_assert(JsonRecordType<typename JsonIsShared<M>::Element>, "a shared field must hold a record");
            Add<RecordField<T, typename JsonIsShared<M>::Element>>(std::move(nameJson), member, optionalJson);
        } else if constexpr (JsonPlainType<M>) {
            Add<PlainField<T, M>>(std::move(nameJson), member, optionalJson);
        } else if constexpr (JsonIsVector<M>::value) {
            using E = typename JsonIsVector<M>::Element;
            if constexpr (JsonIsRecordPointer<E>::value)
                Add<RecordListField<T, typename JsonIsShared<E>::Element>>(std::move(nameJson), member, optionalJson);
            else if constexpr (JsonPlainType<E>)
                Add<PlainListField<T, E>>(std::move(nameJson), member, optionalJson);
            else
                Add<ValueListField<T, E, void>>(std::move(nameJson), member, optionalJson);
        } else {
            Add<ValueField<T, M, void>>(std::move(nameJson), member, optionalJson);
        }
    }

    // Appends the fields of a base record type after the type's own.
    template <typename B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        Bind();
        for (const auto& field : JsonAttribute::TryFields<B>())
            fields.push_back(std::make_shared<const JsonFieldKinds::BaseField<T, B>>(field));
    }

    Fields fields;

private:
    // A record's table registers the record's binding by its own type.
    static void Bind() {
        if constexpr (JsonRecordType<T>) {
            static_assert(std::is_polymorphic_v<T>, "a record is found by its actual type");
            (void)JsonBinder<T>::registered;
        }
    }

    template <typename F, typename Member>
    void Add(std::string name, Member member, bool optional) {
        fields.push_back(std::make_shared<const F>(std::move(name), member, optional));
    }
};

template <typename T>
const JsonAttribute::Fields& JsonAttribute::TryFields() {
    static const Fields fields = [] {
        Table<T> table;
        if constexpr (requires { T::JsonFields(table); }) T::JsonFields(table);
        return std::move(table.fields);
    }();
    return fields;
}

}  // namespace Quorvik::Engine
