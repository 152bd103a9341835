#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingFetchStore.h"
#include "Runtime/Engine/Setting/SettingType.h"
#include "Runtime/Engine/Setting/SettingValue.h"

namespace Quorvik::Engine {

// The face of every settings field: a built value (authored or baked, never changed by the
// program) and a run-time value that imports change, admitted by the payload class's mode,
// the sources' priorities and the class's version; the Prefs modes persist the accepted
// run-time value under the setting's code.
class SettingFetch {
public:
    using Line = SettingValue::Line;
    using Table = SettingValue::Table;
    using Raws = SettingValue::Raws;

    struct Source {
        std::string name;
        int32_t priority = 0;
        int32_t grade = 0;

        Source() = default;
        Source(std::string name, int32_t priority, int32_t grade) : name(std::move(name)), priority(priority), grade(grade) {}
        bool operator==(const Source&) const = default;
        static void JsonFields(JsonAttribute::Table<Source>& table) {
            table.Json("name", &Source::name);
            table.Json("priority", &Source::priority);
            table.Json("grade", &Source::grade);
        }
    };

    // The persisted record of the Prefs modes: the accepted source and the payload's JSON.
    struct Record {
        Source source;
        std::string json;
        static void JsonFields(JsonAttribute::Table<Record>& table) {
            table.Json("source", &Record::source);
            table.Json("json", &Record::json);
        }
    };

    SettingFetch() = default;
    SettingFetch(const SettingFetch&) = delete;
    SettingFetch& operator=(const SettingFetch&) = delete;
    virtual ~SettingFetch() = default;

    virtual std::string ReferCode() const = 0;
    virtual SettingType ReferType() const = 0;
    virtual int32_t ReferVersion() const = 0;
    // The reference payload as a V (an import interface), or null.
    template <typename V>
    bool ReferTry(V*& cast) {
        cast = dynamic_cast<V*>(&Refer());
        return cast != nullptr;
    }
    virtual SettingValue& Refer() = 0;

    virtual Source SourceBuilt() const = 0;
    virtual bool CanBuilt(int32_t priority) const = 0;
    virtual bool TryBuilt(int32_t priority, const std::string& source) = 0;
    virtual bool SyncRuntime() const = 0;
    virtual const std::vector<Source>& SourcesRuntime() const = 0;
    virtual bool PrefsRuntime() const = 0;
    virtual bool CanRuntime(const std::string& code, int32_t priority) = 0;
    virtual bool TryRuntime(const std::string& code, int32_t priority, const std::string& source) = 0;

    virtual std::string SerializeBuiltJson() = 0;
    virtual std::string SerializeRuntimeJson() = 0;
    virtual bool SerializeRuntimeJson(const std::string& json) = 0;

    virtual bool ImportObject() const = 0;
    virtual bool ImportArray() const = 0;
    // The Runtime imports work on a scratch copy of the run-time value that replaces it only
    // when the whole import succeeded, so a failed import changes nothing.
    virtual bool ImportBuiltBundleJsonAsObject(const std::string& json) = 0;
    virtual bool ImportRuntimeBundleJsonAsObject(const std::string& json) = 0;
    virtual bool ImportBuiltBundleJsonAsArray(const std::string& json) = 0;
    virtual bool ImportRuntimeBundleJsonAsArray(const std::string& json) = 0;
    virtual bool ImportBuiltTableLineAsObject(const Line* line, const std::string& head, int32_t iter) = 0;
    virtual bool ImportRuntimeTableLineAsObject(const Line* line, const std::string& head, int32_t iter) = 0;
    virtual bool ImportBuiltTableLineAsArray(const Raws* raws) = 0;
    virtual bool ImportRuntimeTableLineAsArray(const Raws* raws) = 0;
    virtual bool ImportBuiltTableArrayAsObject(const Table* table, const std::string& head) = 0;
    virtual bool ImportRuntimeTableArrayAsObject(const Table* table, const std::string& head) = 0;
    virtual bool ImportBuiltTableArrayAsArray(const Raws* raws) = 0;
    virtual bool ImportRuntimeTableArrayAsArray(const Raws* raws) = 0;

    // The stored asset data of the field: {"built": payload or list, "builtSource": source}.
    virtual bool ReadAsset(const nlohmann::ordered_json& data, std::string& error) = 0;
};

// The bookkeeping of a field for payload class T and value type U (T or a list of T).
template <typename T, typename U>
class SettingFetchOf : public SettingFetch {
    static_assert(std::is_base_of_v<SettingValue, T>, "a settings field holds SettingValue payloads");
    static_assert(SettingPayload<T>, "a payload class names itself: static constexpr const char* FullTypeName");

public:
    // One default value per field type: what readers of a missing asset return.
    static const U& Default() {
        static const U value{};
        return value;
    }

    // The payload class's name is registered before any code is asked of it.
    SettingFetchOf() : runtimeSources{Source("Built", 0, 0)} { SettingValue::Register<T>(); }

    std::string ReferCode() const override { return refer.Code(); }
    SettingType ReferType() const override { return refer.Type(); }
    int32_t ReferVersion() const override { return refer.Version(); }
    SettingValue& Refer() override { return refer; }
    const T& ReferValue() const { return refer; }

    Source SourceBuilt() const override { return builtSource; }
    bool CanBuilt(int32_t priority) const override {
        return static_cast<int64_t>(priority) + ReferVersion() >= static_cast<int64_t>(builtSource.priority) + builtSource.grade;
    }
    bool TryBuilt(int32_t priority, const std::string& source) override {
        builtSource = Source(source, priority, ReferVersion());
        return true;
    }
    bool SyncRuntime() const override { return runtimeSync; }
    const std::vector<Source>& SourcesRuntime() const override { return runtimeSources; }
    bool PrefsRuntime() const override { return runtimePrefs; }
    const Record& RecordRuntime() const { return runtimeRecord; }

    bool CanRuntime(const std::string& code, int32_t priority) override {
        const SettingType type = ReferType();
        if (IsPrefs(type)) LoadPrefs(code);
        // 64-bit: priorities near the ends of int32 must not wrap.
        const int64_t offered = static_cast<int64_t>(priority) + ReferVersion();
        const int64_t current = static_cast<int64_t>(runtimeRecord.source.priority) + runtimeRecord.source.grade;
        switch (type) {
            case SettingType::MemoryLock: return !runtimeSync;
            case SettingType::MemorySync: return offered >= current;
            case SettingType::MemoryRetain: return offered > current;
            case SettingType::PrefsLock: return !runtimePrefs;
            case SettingType::PrefsSync: return offered >= current || !runtimePrefs;
            case SettingType::PrefsRetain: return offered > current || !runtimePrefs;
            default: return false;
        }
    }

    bool TryRuntime(const std::string& code, int32_t priority, const std::string& source) override {
        const SettingType type = ReferType();
        if (!IsMemory(type) && !IsPrefs(type)) return false;
        Source accepted(source, priority, ReferVersion());
        runtimeSources.push_back(accepted);
        runtimeRecord.source = accepted;
        runtimeSync = true;
        if (IsMemory(type)) return true;
        runtimeRecord.json = SerializeRuntimeJson();
        std::string text;
        if (!JsonUtils::VantorObjectEncode(runtimeRecord, text)) return false;
        StoreRecord(code, text);
        runtimePrefs = true;
        return true;
    }

    const U& ValueBuilt() const { return built; }
    U& ValueRuntime() {
        if (!runtime) {
            runtime = std::make_unique<U>();
            SerializeRuntimeJson(SerializeBuiltJson());
        }
        return *runtime;
    }
    // The effective value; the field's own object, which callers read and do not change.
    const U& Value(const std::string& code) {
        U* value = nullptr;
        TryValue(code, value);
        return *value;
    }
    bool TryValue(const std::string& code, U*& value) {
        const SettingType type = ReferType();
        if (IsMemory(type)) {
            value = runtimeSync ? &ValueRuntime() : &built;
            return true;
        }
        if (IsPrefs(type)) {
            LoadPrefs(code);
            value = runtimePrefs ? &ValueRuntime() : &built;
            return true;
        }
        value = &built;
        return type == SettingType::Built;
    }

    bool ReadAsset(const nlohmann::ordered_json& data, std::string& error) override {
        if (!data.is_object()) {
            error = "not a JSON object";
            return false;
        }
        if (auto it = data.find("built"); it != data.end()) {
            if (!DecodeBuilt(*it)) {
                error = "built value does not read";
                return false;
            }
        }
        if (auto it = data.find("builtSource"); it != data.end()) {
            Source source;
            if (!JsonUtils::VantorObjectDecode(it->dump(), source)) {
                error = "builtSource does not read";
                return false;
            }
            builtSource = source;
        }
        return true;
    }

    static bool IsMemory(SettingType type) {
        return type == SettingType::MemoryLock || type == SettingType::MemorySync || type == SettingType::MemoryRetain;
    }
    static bool IsPrefs(SettingType type) {
        return type == SettingType::PrefsLock || type == SettingType::PrefsSync || type == SettingType::PrefsRetain;
    }

protected:
    // Runs an import on a copy of the run-time value and keeps the copy only when it succeeded.
    template <typename F>
    bool Scratch(F&& import) {
        U scratch = ValueRuntime();
        if (!import(scratch)) return false;
        *runtime = std::move(scratch);
        return true;
    }
    virtual bool DecodeBuilt(const nlohmann::ordered_json& data) = 0;

    T refer{};
    U built{};
    Source builtSource;

private:
    // Loads the persisted record of the code once; a record that does not read, or whose payload
    // does not read, counts as nothing stored and leaves the field untouched.
    void LoadPrefs(const std::string& code) {
        if (runtimePrefs || !HasRecord(code)) return;
        Record record = runtimeRecord;
        if (!JsonUtils::VantorObjectDecode(ReadRecord(code), record)) return;
        U& value = ValueRuntime();
        U scratch = value;
        if (!DecodeInto(record.json, scratch)) return;
        value = std::move(scratch);
        runtimeRecord = std::move(record);
        runtimePrefs = true;
        runtimeRecord.source.name = "PREFS-" + runtimeRecord.source.name;
        runtimeSources.push_back(runtimeRecord.source);
    }
    virtual bool DecodeInto(const std::string& json, U& value) const = 0;
    static bool HasRecord(const std::string& code);
    static std::string ReadRecord(const std::string& code);
    static void StoreRecord(const std::string& code, const std::string& text);

    std::unique_ptr<U> runtime;
    bool runtimeSync = false;
    Record runtimeRecord;
    std::vector<Source> runtimeSources;
    bool runtimePrefs = false;
};

// A field holding one payload.
template <typename T>
class SettingValue::Object final : public SettingFetchOf<T, T> {
    using Base = SettingFetchOf<T, T>;

public:
    using Payload = T;
    using typename Base::Line;
    using typename Base::Raws;
    using typename Base::Table;

    bool ImportObject() const override { return true; }
    bool ImportArray() const override { return false; }

    bool ImportBuiltBundleJsonAsObject(const std::string& json) override {
        return this->refer.ImportBundleJsonAsObject(json, this->built);
    }
    bool ImportRuntimeBundleJsonAsObject(const std::string& json) override {
        return this->Scratch([&](T& target) { return this->refer.ImportBundleJsonAsObject(json, target); });
    }
    bool ImportBuiltBundleJsonAsArray(const std::string&) override { return false; }
    bool ImportRuntimeBundleJsonAsArray(const std::string&) override { return false; }
    bool ImportBuiltTableLineAsObject(const Line* line, const std::string& head, int32_t iter) override {
        return this->refer.ImportTableLineAsObject(line, head, iter, this->built);
    }
    bool ImportRuntimeTableLineAsObject(const Line* line, const std::string& head, int32_t iter) override {
        return this->Scratch([&](T& target) { return this->refer.ImportTableLineAsObject(line, head, iter, target); });
    }
    bool ImportBuiltTableLineAsArray(const Raws*) override { return false; }
    bool ImportRuntimeTableLineAsArray(const Raws*) override { return false; }
    bool ImportBuiltTableArrayAsObject(const Table* table, const std::string& head) override {
        return this->refer.ImportTableArrayAsObject(table, head, this->built);
    }
    bool ImportRuntimeTableArrayAsObject(const Table* table, const std::string& head) override {
        return this->Scratch([&](T& target) { return this->refer.ImportTableArrayAsObject(table, head, target); });
    }
    bool ImportBuiltTableArrayAsArray(const Raws*) override { return false; }
    bool ImportRuntimeTableArrayAsArray(const Raws*) override { return false; }

    // An external parser applied to the value when it is a V.
    template <typename V>
    bool ImportBuiltConfigAsObject(const std::function<bool(V&)>& external) {
        if constexpr (std::is_base_of_v<V, T>) return external && external(this->built);
        return false;
    }
    template <typename V>
    bool ImportRuntimeConfigAsObject(const std::function<bool(V&)>& external) {
        if constexpr (std::is_base_of_v<V, T>) {
            if (!external) return false;
            return this->Scratch([&](T& target) { return external(target); });
        }
        return false;
    }
    template <typename V>
    bool ImportBuiltConfigAsArray(const std::function<bool(std::vector<V>&)>&) {
        return false;
    }
    template <typename V>
    bool ImportRuntimeConfigAsArray(const std::function<bool(std::vector<V>&)>&) {
        return false;
    }

    std::string SerializeBuiltJson() override { return Encode(this->built); }
    std::string SerializeRuntimeJson() override { return Encode(this->ValueRuntime()); }
    bool SerializeRuntimeJson(const std::string& json) override {
        return this->refer.SerializeDecodeAsObject(json, this->ValueRuntime());
    }

    bool TryValue(const std::string& code, T*& value) {
        const bool ok = Base::TryValue(code, value);
        if (ok && SettingFetchStore::Debug()) value->cacheDev = {this, code};
        return ok;
    }
    const T& Value(const std::string& code) {
        T* value = nullptr;
        TryValue(code, value);
        return *value;
    }

private:
    std::string Encode(const T& value) const {
        std::string json;
        return this->refer.SerializeEncodeAsObject(value, json) ? json : std::string();
    }
    bool DecodeInto(const std::string& json, T& value) const override {
        return this->refer.SerializeDecodeAsObject(json, value);
    }
    bool DecodeBuilt(const nlohmann::ordered_json& data) override {
        return data.is_object() && this->refer.SerializeDecodeAsObject(data.dump(), this->built);
    }
};

// A field holding a list of payloads.
template <typename T>
class SettingValue::Array final : public SettingFetchOf<T, std::vector<T>> {
    using Base = SettingFetchOf<T, std::vector<T>>;
    using List = std::vector<T>;

public:
    using Payload = T;
    using typename Base::Line;
    using typename Base::Raws;
    using typename Base::Table;

    bool ImportObject() const override { return false; }
    bool ImportArray() const override { return true; }

    bool ImportBuiltBundleJsonAsObject(const std::string&) override { return false; }
    bool ImportRuntimeBundleJsonAsObject(const std::string&) override { return false; }
    bool ImportBuiltBundleJsonAsArray(const std::string& json) override {
        return this->refer.ImportBundleJsonAsArray(json, this->built);
    }
    bool ImportRuntimeBundleJsonAsArray(const std::string& json) override {
        return this->Scratch([&](List& target) { return this->refer.ImportBundleJsonAsArray(json, target); });
    }
    bool ImportBuiltTableLineAsObject(const Line*, const std::string&, int32_t) override { return false; }
    bool ImportRuntimeTableLineAsObject(const Line*, const std::string&, int32_t) override { return false; }
    bool ImportBuiltTableLineAsArray(const Raws* raws) override {
        return this->refer.ImportTableLineAsArray(raws, this->built);
    }
    bool ImportRuntimeTableLineAsArray(const Raws* raws) override {
        return this->Scratch([&](List& target) { return this->refer.ImportTableLineAsArray(raws, target); });
    }
    bool ImportBuiltTableArrayAsObject(const Table*, const std::string&) override { return false; }
    bool ImportRuntimeTableArrayAsObject(const Table*, const std::string&) override { return false; }
    bool ImportBuiltTableArrayAsArray(const Raws* raws) override {
        return this->refer.ImportTableArrayAsArray(raws, this->built);
    }
    bool ImportRuntimeTableArrayAsArray(const Raws* raws) override {
        return this->Scratch([&](List& target) { return this->refer.ImportTableArrayAsArray(raws, target); });
    }

    template <typename V>
    bool ImportBuiltConfigAsObject(const std::function<bool(V&)>&) {
        return false;
    }
    template <typename V>
    bool ImportRuntimeConfigAsObject(const std::function<bool(V&)>&) {
        return false;
    }
    template <typename V>
    bool ImportBuiltConfigAsArray(const std::function<bool(std::vector<V>&)>& external) {
        if constexpr (std::is_same_v<V, T>) return external && external(this->built);
        return false;
    }
    template <typename V>
    bool ImportRuntimeConfigAsArray(const std::function<bool(std::vector<V>&)>& external) {
        if constexpr (std::is_same_v<V, T>) {
            if (!external) return false;
            return this->Scratch([&](List& target) { return external(target); });
        }
        return false;
    }

    std::string SerializeBuiltJson() override { return Encode(this->built); }
    std::string SerializeRuntimeJson() override { return Encode(this->ValueRuntime()); }
    bool SerializeRuntimeJson(const std::string& json) override {
        return this->refer.SerializeDecodeAsArray(json, this->ValueRuntime());
    }

    bool TryValue(const std::string& code, List*& value) {
        const bool ok = Base::TryValue(code, value);
        if (ok && SettingFetchStore::Debug()) {
            for (auto it = value->rbegin(); it != value->rend(); ++it) it->cacheDev = {this, code};
        }
        return ok;
    }
    const List& Value(const std::string& code) {
        List* value = nullptr;
        TryValue(code, value);
        return *value;
    }

private:
    std::string Encode(const List& value) const {
        std::string json;
        return this->refer.SerializeEncodeAsArray(value, json) ? json : std::string();
    }
    bool DecodeInto(const std::string& json, List& value) const override {
        return this->refer.SerializeDecodeAsArray(json, value);
    }
    bool DecodeBuilt(const nlohmann::ordered_json& data) override {
        return data.is_array() && this->refer.SerializeDecodeAsArray("{\"array\":" + data.dump() + "}", this->built);
    }
};

template <typename T, typename U>
bool SettingFetchOf<T, U>::HasRecord(const std::string& code) {
    return SettingFetchStore::HasRecord(code);
}
template <typename T, typename U>
std::string SettingFetchOf<T, U>::ReadRecord(const std::string& code) {
    return SettingFetchStore::ReadRecord(code);
}
template <typename T, typename U>
void SettingFetchOf<T, U>::StoreRecord(const std::string& code, const std::string& text) {
    SettingFetchStore::StoreRecord(code, text);
}

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Setting/SettingAsset.h"
