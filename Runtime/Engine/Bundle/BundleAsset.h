#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/AppVariant.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// An authored configuration bundle: plain values, JSON texts and coded values by key for one
// variant of the app (packages, platforms, versions), with a priority for the settings import.
// Keys compare exactly; with several entries of one key a lookup takes the first.
class BundleAsset : public Vantor::Asset, public ISettingBundle, public AppVariant::IInterface {
public:
    static constexpr const char* FILE = "BundleAsset";
    static constexpr const char* MENU = "QKG/Bundle/";
    // The "$type" of bundle asset files.
    static constexpr const char* TypeName = "Quorvik.Engine.BundleAsset";

    struct RawField {
        std::string key;
        std::string value;
    };
    struct RawJson {
        std::string key;
        std::string value;
    };
    struct RawCode {
        std::string key;
        std::string hash;
        std::string value;
    };
    using Pair = std::pair<std::string, std::string>;

    BundleAsset() = default;
    ~BundleAsset() override = default;

    // Makes the asset type known to the resources (idempotent); derived kinds register their own.
    static bool Register();
    // Fills a bundle from its stored data; false with a reason when the data does not read.
    static bool Read(const nlohmann::ordered_json& data, BundleAsset& bundle, std::string& error);

    virtual int32_t Priority() const { return priority; }
    virtual const std::string& Name() const { return name(); }

    virtual std::vector<std::string> KeysFields() const;
    virtual bool ContainsFields(const std::string& key) const;
    virtual bool TryFields(const std::string& key, std::string& value) const;
    virtual std::vector<std::string> KeysJsons() const;
    virtual bool ContainsJsons(const std::string& key) const;
    virtual bool TryJsons(const std::string& key, std::string& value) const;
    virtual std::vector<std::string> KeysCodes() const;
    virtual bool ContainsCodes(const std::string& key) const;
    virtual bool TryCodes(const std::string& key, Pair& value) const;
    // Fields, then JSON texts, then codes (without their hash), duplicates included.
    virtual std::vector<std::string> Keys() const;
    virtual bool Contains(const std::string& key) const;
    // A plain value before a JSON text before a code value.
    virtual bool Try(const std::string& key, std::string& value) const;

    const AppVariant& Variant() const override { return variant; }

    std::string SourceBundle() const override { return Name(); }
    int32_t PriorityBundle() const override { return Priority(); }
    bool TryBundleJson(const std::string& key, std::string& json) const override { return Try(key, json); }

    // The authoring tools' serialisation hook: `fields` becomes one entry per setting value the
    // asset's saved members hold (those held directly, then the elements of lists of them),
    // keyed by the value's code with its JSON text; empty members are skipped. A derived kind
    // declares its members in a ReflectionTable registered over BundleAsset.
    virtual void OnEditorSerialize();

    // Authoring-side contents.
    virtual void Jsons(const std::string& key, const std::string& value);
    virtual void InsertJsons(const std::vector<Pair>& pairs);
    virtual void ReplaceJsons(const std::vector<Pair>& pairs);
    virtual void Codes(const std::string& key, const Pair& value);
    virtual void InsertCodes(const std::vector<std::pair<std::string, Pair>>& pairs);
    virtual void ReplaceCodes(const std::vector<std::pair<std::string, Pair>>& pairs);
    virtual std::vector<Pair> AllFields() const;
    virtual std::vector<Pair> AllJsons() const;
    virtual std::vector<std::pair<std::string, Pair>> AllCodes() const;
    virtual std::vector<Pair> All() const;

    std::vector<RawField> fields;
    std::vector<RawJson> jsons;
    std::vector<RawCode> codes;
    AppVariant variant;
    int32_t priority = 101;
};

}  // namespace Quorvik::Engine
