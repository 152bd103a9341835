#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/ISettingConfig.h"
#include "Runtime/Engine/Setting/ISettingSheet.h"
#include "Runtime/Engine/Setting/SettingFetch.h"
#include "Runtime/Engine/Setting/SettingValue.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

template <typename F>
concept SettingField = std::is_base_of_v<SettingFetch, F> && requires { typename F::Payload; };

// An authored settings asset: the table of its settings fields with the two codes each is
// known by, the import procedures that fill the fields' run-time values from bundles,
// external configuration and sheets, and the import log.
class SettingAsset : public Vantor::Asset {
public:
    using Json = nlohmann::ordered_json;
    using Line = SettingValue::Line;
    using Table = SettingValue::Table;
    using Raws = SettingValue::Raws;
    // (group, part) of a sheet; blank texts select the whole sheet or group.
    using Key = std::pair<std::string, std::string>;

    enum class CodeType : int32_t { Local = 0, Global = 1 };

    struct FieldCodes {
        std::string local;
        std::string global;
        std::string name;
    };
    // The field table in the order of the class's members (own class first, then its bases).
    using Fields = std::vector<std::pair<SettingFetch*, FieldCodes>>;
    // (member name, field) as a class declares them.
    using Members = std::vector<std::pair<std::string, SettingFetch*>>;

    // Import interfaces a payload class implements for each source kind it can be filled from.
    class IImportBundleJson {
    public:
        virtual ~IImportBundleJson() = default;
        virtual bool Try(const ISettingBundle& bundle, const std::string& key, std::string& json) const {
            return bundle.TryBundleJson(key, json);
        }
        virtual bool TryParse(const std::string& json) = 0;
    };
    // The default parse: the fields the text names overwrite the payload's (Self is the payload).
    template <typename Self>
    class ImportBundleJsonOf : public IImportBundleJson {
    public:
        bool TryParse(const std::string& json) override {
            return JsonUtils::VantorObjectDecode(json, static_cast<Self&>(*this));
        }
    };
    class IImportConfig {
    public:
        virtual ~IImportConfig() = default;
        // Apply the external object to the field's built or run-time value (for the run-time value
        // through the field's ImportRuntimeConfigAs* so a failed parse changes nothing).
        virtual bool TryParseBuilt(SettingFetch& fetch, const std::any& obj) = 0;
        virtual bool TryParseRuntime(SettingFetch& fetch, const std::any& obj) = 0;
    };
    class IImportSheetTableLine {
    public:
        virtual ~IImportSheetTableLine() = default;
        virtual bool Try(const ISettingSheet& sheet, Line& raw) const {
            raw = sheet.LineSheet();
            return true;
        }
        virtual bool Try(const ISettingSheet& sheet, Raws& raw) const {
            raw = sheet.TablesSheet();
            return true;
        }
        virtual bool TryParse(const Line& line, const std::string& head, int32_t iter) = 0;
    };
    class IImportSheetTableArray {
    public:
        virtual ~IImportSheetTableArray() = default;
        virtual bool Try(const ISettingSheet& sheet, Table& raw) const {
            raw = sheet.TableSheet();
            return true;
        }
        virtual bool Try(const ISettingSheet& sheet, Raws& raw) const {
            raw = sheet.TablesSheet();
            return true;
        }
        virtual bool TryParse(const Table& table, const std::string& head) = 0;
    };

    SettingAsset() = default;
    SettingAsset(const SettingAsset&) = delete;
    SettingAsset& operator=(const SettingAsset&) = delete;
    ~SettingAsset() override = default;

    // Makes the asset class T known by its names (Base: the settings class it derives from) and
    // registers it under its full name as the "$type" of asset files: a new T whose fields read
    // the stored data under their member names.
    template <typename T, typename Base = SettingAsset>
    static bool Register(const std::string& name, const std::string& fullName) {
        static_assert(std::is_base_of_v<SettingAsset, T> && std::is_base_of_v<SettingAsset, Base>);
        const Vantor::Type& base = Vantor::Type::Of<Base>() != nullptr ? *Vantor::Type::Of<Base>() : RegisterType();
        Vantor::Type::Register<T>(name, fullName, &base);
        if (Vantor::AssetRegistry::Has(fullName)) return true;
        return Vantor::AssetRegistry::Register(fullName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
            auto asset = std::make_shared<T>();
            if (!asset->ReadAsset(data, error)) return nullptr;
            return asset;
        });
    }
    // The base class's own registration ("Quorvik.Engine.SettingAsset").
    static const Vantor::Type& RegisterType();
    bool ReadAsset(const Json& data, std::string& error);
    // Null, empty or white space.
    static bool IsBlank(const std::string& text);

    // The short class name, cached.
    virtual std::string SettingsType();
    // SettingUtils::Name of the asset's name, cached.
    virtual std::string SettingsName();
    virtual const Fields& SettingsFields();
    virtual std::string SettingsCode(const SettingFetch& field, CodeType type);
    // True for Local and Global (a field missing from the table gives its payload's code); any
    // other type is a logic error: logged, false and the empty text.
    virtual bool SettingsCode(const SettingFetch& field, CodeType type, std::string& code);

    // The effective value of a field under its code of the given type; the static readers below
    // come down to it.
    template <typename T>
    const T& SettingsValue(SettingValue::Object<T>& field, CodeType type = CodeType::Local);
    template <typename T>
    const std::vector<T>& SettingsValue(SettingValue::Array<T>& array, CodeType type = CodeType::Local);

    // Static readers of a tunable of the settings asset class A, defined with the registry
    // (SettingGlobal.h). They never fail: a missing asset gives the neutral or given default.
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static auto SettingsValue(F value);
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static auto SettingsValue(const std::string& type, F value);
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static auto SettingsValue(const std::function<bool(const A&)>& predicate, F value);
    template <typename A, typename F, typename V>
        requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, CodeType>)
    static auto SettingsValue(F value, V defaultValue);
    template <typename A, typename F, typename V>
        requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, CodeType>)
    static auto SettingsValue(const std::string& type, F value, V defaultValue);
    template <typename A, typename F, typename V>
        requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, CodeType>)
    static auto SettingsValue(const std::function<bool(const A&)>& predicate, F value, V defaultValue);
    // value gives a field of the asset: its effective value, or the field type's Default.
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static const auto& SettingsValue(F value, CodeType type);
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static const auto& SettingsValue(const std::string& name, F value, CodeType type);
    template <typename A, typename F>
        requires std::is_invocable_v<F, A&>
    static const auto& SettingsValue(const std::function<bool(const A&)>& predicate, F value, CodeType type);

    // Whole-asset imports: every field of the table under its local and then its global code.
    virtual void ImportBundle(const ISettingBundle& bundle);
    virtual void ImportConfig(const ISettingConfig& config);
    virtual void ImportSheet(const ISettingSheet& sheet);

    // One field under a chosen key and code.
    template <SettingField F>
    void ImportBundleJson(const ISettingBundle& bundle, F& field) {
        ImportBundleJson(bundle, *this, field, CodeType::Local);
    }
    template <SettingField F>
    void ImportBundleJson(const ISettingBundle& bundle, SettingAsset& setting, F& field, CodeType type) {
        const std::string code = setting.SettingsCode(field, type);
        ImportBundleJson(bundle, code, setting, field, code);
    }
    template <SettingField F>
    void ImportBundleJson(const ISettingBundle& bundle, const std::string& key, F& field) {
        ImportBundleJson(bundle, key, *this, field, CodeType::Local);
    }
    template <SettingField F>
    void ImportBundleJson(const ISettingBundle& bundle, const std::string& key, SettingAsset& setting, F& field,
                          CodeType type) {
        ImportBundleJson(bundle, key, setting, field, setting.SettingsCode(field, type));
    }
    template <SettingField F>
    void ImportBundleJson(const ISettingBundle& bundle, const std::string& key, SettingAsset& setting, F& field,
                          const std::string& code) {
        StepBundle(bundle, key, code, setting, field, field.ImportObject() ? "object" : "array");
    }

    // external takes an external object of type V and gives a parser of the field's value
    // (a payload for an object field, a list for an array field); V is named explicitly.
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, F& field, E external) {
        ImportConfigExternal<V>(config, field, CodeType::Local, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, F& field, CodeType type, E external) {
        ImportConfigExternal<V>(config, *this, field, type, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, SettingAsset& setting, F& field, E external) {
        ImportConfigExternal<V>(config, setting, field, CodeType::Local, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, SettingAsset& setting, F& field, CodeType type, E external) {
        const std::string code = setting.SettingsCode(field, type);
        ImportConfigExternal<V>(config, code, setting, field, code, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, const std::string& key, F& field, E external) {
        ImportConfigExternal<V>(config, key, *this, field, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, const std::string& key, SettingAsset& setting, F& field,
                              E external) {
        ImportConfigExternal<V>(config, key, setting, field, CodeType::Local, std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, const std::string& key, SettingAsset& setting, F& field,
                              CodeType type, E external) {
        ImportConfigExternal<V>(config, key, setting, field, setting.SettingsCode(field, type), std::move(external));
    }
    template <typename V, SettingField F, typename E>
    void ImportConfigExternal(const ISettingConfig& config, const std::string& key, SettingAsset& setting, F& field,
                              const std::string& code, E external) {
        using T = typename F::Payload;
        const bool object = field.ImportObject();
        StepConfig(config, key, code, setting, field, object ? "object" : "array",
                   [&field, &external](const std::any& obj, bool& ok) {
                       const V* cast = std::any_cast<V>(&obj);
                       if (cast == nullptr) return false;
                       if constexpr (std::is_same_v<F, SettingValue::Object<T>>) {
                           std::function<bool(T&)> parser = external(*cast);
                           if (!parser) return false;
                           ok = field.template ImportRuntimeConfigAsObject<T>(parser);
                       } else {
                           std::function<bool(std::vector<T>&)> parser = external(*cast);
                           if (!parser) return false;
                           ok = field.template ImportRuntimeConfigAsArray<T>(parser);
                       }
                       return true;
                   });
    }

    template <SettingField F>
    void ImportSheetTableAsLine(const ISettingSheet& sheet, F& field, CodeType type) {
        ImportSheetTableAsLine(sheet, *this, field, type);
    }
    template <SettingField F>
    void ImportSheetTableAsLine(const ISettingSheet& sheet, SettingAsset& setting, F& field, CodeType type) {
        ImportSheetTableAsLine(sheet, Key(), setting, field, setting.SettingsCode(field, type));
    }
    template <SettingField F>
    void ImportSheetTableAsLine(const ISettingSheet& sheet, const Key& key, F& field) {
        ImportSheetTableAsLine(sheet, key, *this, field, CodeType::Local);
    }
    template <SettingField F>
    void ImportSheetTableAsLine(const ISettingSheet& sheet, const Key& key, SettingAsset& setting, F& field,
                                CodeType type) {
        ImportSheetTableAsLine(sheet, key, setting, field, setting.SettingsCode(field, type));
    }
    template <SettingField F>
    void ImportSheetTableAsLine(const ISettingSheet& sheet, const Key& key, SettingAsset& setting, F& field,
                                const std::string& code) {
        StepSheet(sheet, key, code, setting, field, field.ImportObject() ? "line-object" : "line-array");
    }

    template <SettingField F>
    void ImportSheetTableAsArray(const ISettingSheet& sheet, F& field, CodeType type) {
        ImportSheetTableAsArray(sheet, *this, field, type);
    }
    template <SettingField F>
    void ImportSheetTableAsArray(const ISettingSheet& sheet, SettingAsset& setting, F& field, CodeType type) {
        ImportSheetTableAsArray(sheet, Key(), setting, field, setting.SettingsCode(field, type));
    }
    template <SettingField F>
    void ImportSheetTableAsArray(const ISettingSheet& sheet, const Key& key, F& field) {
        ImportSheetTableAsArray(sheet, key, *this, field, CodeType::Local);
    }
    template <SettingField F>
    void ImportSheetTableAsArray(const ISettingSheet& sheet, const Key& key, SettingAsset& setting, F& field,
                                 CodeType type) {
        ImportSheetTableAsArray(sheet, key, setting, field, setting.SettingsCode(field, type));
    }
    template <SettingField F>
    void ImportSheetTableAsArray(const ISettingSheet& sheet, const Key& key, SettingAsset& setting, F& field,
                                 const std::string& code) {
        StepSheet(sheet, key, code, setting, field, field.ImportObject() ? "array-object" : "array-array");
    }

protected:
    // The class's settings members, its own in declaration order, then its base class's:
    //   void SettingsMembers(Members& members) override {
    //       members.emplace_back("progressConfig", &progressConfig);
    //       SettingAsset::SettingsMembers(members);
    //   }
    virtual void SettingsMembers(Members& members);

    // "<IMPORT>" message or "<ISSUE>" warning naming the asset the step was given (its type as
    // sender, its settings name at the end), which need not be the importing one.
    static void LogImport(bool ok, SettingAsset& asset, const std::string& text);

    void StepBundle(const ISettingBundle& bundle, const std::string& key, const std::string& code, SettingAsset& setting,
                    SettingFetch& field, const std::string& word);
    // parse(external, ok) gives false when the conversion gives nothing (the step then stops).
    void StepConfig(const ISettingConfig& config, const std::string& key, const std::string& code, SettingAsset& setting,
                    SettingFetch& field, const std::string& word,
                    const std::function<bool(const std::any&, bool&)>& parse);
    void StepSheet(const ISettingSheet& sheet, const Key& key, const std::string& code, SettingAsset& setting,
                   SettingFetch& field, const std::string& kind);
    // The part (group, part) of the sheet; null when not found. keep holds a found sub-sheet.
    static const ISettingSheet* FindSheet(const ISettingSheet& sheet, const Key& key, std::shared_ptr<ISettingSheet>& keep);

private:
    std::unique_ptr<Fields> cacheFields;
    std::string cacheType;
    std::string cacheName;
};

template <typename T>
const T& SettingAsset::SettingsValue(SettingValue::Object<T>& field, CodeType type) {
    std::string code;
    if (SettingsCode(field, type, code)) return field.Value(code);
    T* value = nullptr;
    if (field.TryValue(field.ReferCode(), value)) return *value;
    return SettingValue::Object<T>::Default();
}

template <typename T>
const std::vector<T>& SettingAsset::SettingsValue(SettingValue::Array<T>& array, CodeType type) {
    std::string code;
    if (SettingsCode(array, type, code)) return array.Value(code);
    std::vector<T>* value = nullptr;
    if (array.TryValue(array.ReferCode(), value)) return *value;
    return SettingValue::Array<T>::Default();
}

// The payload imports, which need the interfaces above.

template <typename T>
bool SettingValue::ImportBundleJsonAsObject(const std::string& json, T& value) const {
    if (SettingAsset::IsBlank(json)) return true;
    if (auto* import = dynamic_cast<SettingAsset::IImportBundleJson*>(&value)) return import->TryParse(json);
    return true;
}

template <typename T>
bool SettingValue::ImportBundleJsonAsArray(const std::string& json, std::vector<T>& values) const {
    if (SettingAsset::IsBlank(json)) return true;
    std::shared_ptr<JsonArray> array = JsonUtils::ArrayDecode(json);
    if (!array) return true;
    values.clear();
    bool ok = true;
    for (const JsonValue& element : *array) {
        if (!element.IsObject() || !element.AsObject()) continue;
        T payload{};
        ok = ImportBundleJsonAsObject(JsonUtils::ObjectEncode(*element.AsObject()), payload) && ok;
        values.push_back(std::move(payload));
    }
    return ok;
}

template <typename T>
bool SettingValue::ImportTableLineAsObject(const Line* line, const std::string& head, int32_t iter, T& value) const {
    if (line == nullptr) return false;
    if (auto* import = dynamic_cast<SettingAsset::IImportSheetTableLine*>(&value)) return import->TryParse(*line, head, iter);
    return false;
}

template <typename T>
bool SettingValue::ImportTableArrayAsObject(const Table* table, const std::string& head, T& value) const {
    if (table == nullptr) return false;
    if (auto* import = dynamic_cast<SettingAsset::IImportSheetTableArray*>(&value)) return import->TryParse(*table, head);
    return false;
}

template <typename T>
bool SettingValue::ImportTableLineAsArray(const Raws* raws, std::vector<T>& values) const {
    if (raws == nullptr) return true;
    auto lease = PoolStackList<T>::Stack();
    std::vector<T>& temporary = lease.Unit();
    bool ok = true;
    std::size_t g = 0;
    for (const auto& [head, table] : *raws) {
        for (std::size_t i = 0; i < table.size(); ++i, ++g) {
            T payload{};
            if (ImportTableLineAsObject(&table[i], head, static_cast<int32_t>(i), payload)) {
                temporary.push_back(std::move(payload));
            } else {
                if (g < values.size()) temporary.push_back(values[g]);
                ok = false;
            }
        }
    }
    values.assign(temporary.begin(), temporary.end());
    return ok;
}

template <typename T>
bool SettingValue::ImportTableArrayAsArray(const Raws* raws, std::vector<T>& values) const {
    if (raws == nullptr) return true;
    auto lease = PoolStackList<T>::Stack();
    std::vector<T>& temporary = lease.Unit();
    bool ok = true;
    for (std::size_t r = 0; r < raws->size(); ++r) {
        const auto& [head, table] = (*raws)[r];
        T payload{};
        if (ImportTableArrayAsObject(&table, head, payload)) {
            temporary.push_back(std::move(payload));
        } else {
            if (r < values.size()) temporary.push_back(values[r]);
            ok = false;
        }
    }
    values.assign(temporary.begin(), temporary.end());
    return ok;
}

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Setting/SettingGlobal.h"
