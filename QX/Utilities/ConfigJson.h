#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace QX::Utilities {

// Strict readers and plain writers of the ad SDK's configuration JSON values: a value of the
// wrong kind, an integer out of range or an enumeration value that is not a member does not
// read, so the caller keeps its earlier record.
class ConfigJson {
public:
    using Json = nlohmann::ordered_json;

    static bool Read(const Json& v, bool& out, std::string& error);
    static bool Read(const Json& v, int32_t& out, std::string& error);
    static bool Read(const Json& v, float& out, std::string& error);
    static bool Read(const Json& v, double& out, std::string& error);
    static bool Read(const Json& v, std::optional<double>& out, std::string& error);
    static bool Read(const Json& v, std::string& out, std::string& error);  // null reads as empty
    static bool Read(const Json& v, std::optional<std::string>& out, std::string& error);
    // A member's value or its exact name.
    template <Quorvik::Engine::NamedEnum E>
    static bool Read(const Json& v, E& out, std::string& error) {
        if (v.is_string()) {
            for (const auto& member : Quorvik::Engine::EnumNames<E>::Members)
                if (member.name == v.get_ref<const std::string&>()) {
                    out = member.value;
                    return true;
                }
            error = "not a member name";
            return false;
        }
        int32_t number = 0;
        if (!Read(v, number, error)) return false;
        for (const auto& member : Quorvik::Engine::EnumNames<E>::Members)
            if (static_cast<int32_t>(member.value) == number) {
                out = member.value;
                return true;
            }
        error = "enumeration value out of range";
        return false;
    }

    // Registers the asset type `T` read by its FromJson (once: a second call finds it).
    template <class T>
    static bool RegisterAsset(const std::string& typeName) {
        if (Vantor::AssetRegistry::Has(typeName)) return true;
        return Vantor::AssetRegistry::Register(typeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
            auto asset = std::make_shared<T>();
            if (!T::FromJson(data, *asset, error)) return nullptr;
            return asset;
        });
    }

    static Json Write(bool v) { return v; }
    static Json Write(int32_t v) { return v; }
    static Json Write(float v) { return static_cast<double>(v); }
    static Json Write(double v) { return v; }
    static Json Write(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }
    static Json Write(const std::string& v) { return v; }
    static Json Write(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
    template <Quorvik::Engine::NamedEnum E>
    static Json Write(E v) {
        return static_cast<int32_t>(v);
    }

    // Reads `json` over a copy of `out`; `out` changes only when every field read.
    template <class T>
    static bool ReadRecord(const Vantor::AssetFieldTable<T>& table, const Json& json, T& out, std::string& error) {
        T read = out;
        if (!table.Read(json, read, error)) return false;
        out = std::move(read);
        return true;
    }

    // A nested record held by a shared pointer: null reads and writes as JSON null; a value
    // reads over `make()` through R::FromJson and writes through R::ToJson.
    template <class T, class R, class Make>
    static void Nested(Vantor::AssetFieldTable<T>& table, std::string name, std::shared_ptr<R> T::*member, Make make) {
        table.Custom(
            std::move(name),
            [member, make](const Json& value, T& target, std::string& error) {
                if (value.is_null()) {
                    (target.*member).reset();
                    return true;
                }
                std::shared_ptr<R> record = make();
                if (!R::FromJson(value, *record, error)) return false;
                target.*member = std::move(record);
                return true;
            },
            [member](const T& source, Json& value) { value = source.*member ? (source.*member)->ToJson() : Json(nullptr); });
    }

    // A field read and written through the overloads above.
    template <class T, class V>
    static void Field(Vantor::AssetFieldTable<T>& table, std::string name, V T::*member) {
        table.Custom(
            std::move(name),
            [member](const Json& value, T& target, std::string& error) {
                V read = target.*member;
                if (!Read(value, read, error)) return false;
                target.*member = std::move(read);
                return true;
            },
            [member](const T& source, Json& value) { value = Write(source.*member); });
    }
};

}  // namespace QX::Utilities
