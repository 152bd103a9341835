#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionTable.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Setting/SettingType.h"

namespace Quorvik::Engine {

class SettingFetch;
class SettingAsset;

// A payload class gives its full name (as the system prints it, "Ns.Outer+Inner"): its setting
// code, and so its preferences key, comes from that name and never from the compiler's.
template <typename T>
concept SettingPayload = requires {
    { T::FullTypeName } -> std::convertible_to<const char*>;
};

// The base of every payload class: one record of tunable values. Its JSON form is that of the
// engine's plain serializer, so a payload class declares its persisted fields in a static
// JsonFields table. Class-level questions (mode, code, version) and every codec or import call
// are asked of a field's reference payload, which works on the value the field passes in.
class SettingValue {
public:
    template <typename T>
    class Object;
    template <typename T>
    class Array;

    // Lines of a sheet table and a sheet's named parts (head, table).
    using Line = std::vector<std::string>;
    using Table = std::vector<Line>;
    using Raws = std::vector<std::pair<std::string, Table>>;

    SettingValue() = default;
    SettingValue(const SettingValue&) = default;
    SettingValue& operator=(const SettingValue&) = default;
    virtual ~SettingValue() = default;

    // Registers the payload class under its FullTypeName (idempotent); every field does it for
    // its class.
    // The class also becomes known to the reflection walks (as a SettingValue) and to the plain
    // serializer over run-time types, so a holder of payloads can write each as it is.
    template <SettingPayload T>
    static void Register() {
        static const bool once = [] {
            const std::string fullName = T::FullTypeName;
            const size_t scope = fullName.find_last_of(".+");
            Declare(typeid(T), fullName);
            ReflectionTable<SettingValue>::Register("SettingValue", "Quorvik.Engine.SettingValue");
            ReflectionTable<T>::template Register<SettingValue>(
                scope == std::string::npos ? fullName : fullName.substr(scope + 1), fullName);
            if constexpr (JsonPlainType<T>) JsonUtils::VantorRegister<T>();
            return true;
        }();
        (void)once;
    }

    virtual SettingType Type() const { return SettingType::MemorySync; }
    // SettingUtils::Name of the class's declared full name (FullTypeName, registered by
    // Register), computed once per payload object; a class never registered has no code (the
    // empty text, and a "Check logic" error).
    virtual std::string Code() const;
    // Added to every import priority: a higher version outranks values accepted under a lower one.
    virtual int32_t Version() const { return 0; }
    // Debug builds: records this payload (as edited) as a run-time import of the field that last
    // handed it out. From another thread the push is posted to the main thread.
    virtual void Fetch(const std::optional<std::string>& source = std::nullopt);

    // Codecs of the payload's JSON form (non-virtual: C++ has no virtual templates; the
    // payload classes of this program keep these forms).
    template <typename T>
    bool SerializeDecodeAsObject(std::string_view json, T& value) const {
        return JsonUtils::VantorObjectDecode(json, value);
    }
    template <typename T>
    bool SerializeEncodeAsObject(const T& value, std::string& json) const {
        if (JsonUtils::VantorObjectEncode(value, json)) return true;
        json.clear();
        return false;
    }
    template <typename T>
    bool SerializeDecodeAsArray(std::string_view json, std::vector<T>& value) const {
        return JsonUtils::VantorArrayDecode(json, value);
    }
    template <typename T>
    bool SerializeEncodeAsArray(const std::vector<T>& value, std::string& json) const {
        if (JsonUtils::VantorArrayEncode(value, json)) return true;
        json.clear();
        return false;
    }

    // Imports (defined with the import interfaces, in SettingAsset.h).
    template <typename T>
    bool ImportBundleJsonAsObject(const std::string& json, T& value) const;
    template <typename T>
    bool ImportBundleJsonAsArray(const std::string& json, std::vector<T>& values) const;
    template <typename T>
    bool ImportTableLineAsObject(const Line* line, const std::string& head, int32_t iter, T& value) const;
    template <typename T>
    bool ImportTableLineAsArray(const Raws* raws, std::vector<T>& values) const;
    template <typename T>
    bool ImportTableArrayAsObject(const Table* table, const std::string& head, T& value) const;
    template <typename T>
    bool ImportTableArrayAsArray(const Raws* raws, std::vector<T>& values) const;

    // The field and code of the last hand-out in a debug build (null field otherwise).
    const std::pair<SettingFetch*, std::string>& CacheDev() const { return cacheDev; }

private:
    template <typename T, typename U>
    friend class SettingFetchOf;
    template <typename T>
    friend class Array;
    template <typename T>
    friend class Object;

    void FetchMain(const std::string& source);
    // The declared full names of the registered payload classes: the only source of codes.
    static void Declare(const std::type_info& type, const std::string& fullName);
    static bool Declared(const std::type_info& type, std::string& fullName);

    mutable std::string cacheKeyCode;
    std::pair<SettingFetch*, std::string> cacheDev{nullptr, std::string()};
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Setting/SettingFetch.h"
