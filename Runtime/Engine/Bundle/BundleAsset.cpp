/*
 * Loads a bundle asset from stored JSON and answers lookups by key over its three lists: fields,
 * jsons and codes. A loader registered at startup runs Read on a new bundle. Lookups over the
 * whole bundle go through fields, then jsons, then codes, and the first match wins. The jsons and
 * codes can be changed by key afterwards, while fields are rebuilt from the object's setting
 * values by OnEditorSerialize.
 */
#include "Runtime/Engine/Bundle/BundleAsset.h"

#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/App/Reflection/ReflectionTable.h"
#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Runtime/Engine/Setting/SettingValue.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Json = nlohmann::ordered_json;

// A text of the stored data; null reads as the empty text, and a JSON value written inline
// (an object or a list) as its compact text.
bool Text(const Json& data, const char* name, std::string& out, std::string& error) {
    // An absent or null member leaves `out` as it was, which is empty for the fresh entries Read
    // passes in. The number 5 becomes the text "5", and an inline object becomes its dump without
    // added spaces.
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return true;
    if (it->is_string()) {
        out = it->get<std::string>();
        return true;
    }
    if (it->is_object() || it->is_array() || it->is_number() || it->is_boolean()) {
        out = it->dump();
        return true;
    }
    error = std::string(name) + " is not a text";
    return false;
}

// Walks the list `name` (absent or null: nothing); every item must pass `kind`, else `error`
// says which list holds what.
template <typename K, typename F>
bool Items(const Json& data, const char* name, std::string& error, K kind, const char* wrong, F read) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string(name) + " is not a list";
        return false;
    }
    // Stops at the first bad item; items before it have already been handed to `read`. When `read`
    // itself fails, it is expected to have set `error`.
    for (const auto& item : *it) {
        if (!kind(item)) {
            error = std::string(name) + wrong;
            return false;
        }
        if (!read(item)) return false;
    }
    return true;
}

bool Texts(const Json& data, const char* name, std::vector<std::string>& out, std::string& error) {
    return Items(
        data, name, error, [](const Json& item) { return item.is_string(); }, " holds a value that is not a text",
        [&out](const Json& item) {
            out.push_back(item.get<std::string>());
            return true;
        });
}

template <typename F>
bool Entries(const Json& data, const char* name, std::string& error, F read) {
    return Items(
        data, name, error, [](const Json& item) { return item.is_object(); }, " holds an entry that is not an object",
        read);
}

// Initialised at namespace scope, so the loader is registered without an explicit call.
const bool registered = BundleAsset::Register();

// The entry under the key, or null; the lists are small and kept in stored order.
template <typename Entries>
auto Find(Entries& entries, const std::string& key) -> decltype(&*entries.begin()) {
    // With a repeated key the first entry is returned. The pointer leads into the list itself, so
    // use it before adding to or clearing that list.
    for (auto& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

// Keeps stored order and repeats a key that is stored more than once.
template <typename Entries>
std::vector<std::string> KeysOf(const Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.key);
    return keys;
}

template <typename Entries>
std::vector<BundleAsset::Pair> PairsOf(const Entries& entries) {
    std::vector<BundleAsset::Pair> all;
    for (const auto& entry : entries) all.emplace_back(entry.key, entry.value);
    return all;
}

}  // namespace

// Can be called again: once the asset type has a loader, the call returns true and leaves that
// loader in place.
bool BundleAsset::Register() {
    ReflectionTable<BundleAsset>::Register("BundleAsset", TypeName, ReflectionAssembly::Runtime);
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto bundle = std::make_shared<BundleAsset>();
        // A bundle that fails halfway is dropped here, so callers of the loader never see a partly
        // filled one.
        if (!Read(data, *bundle, error)) return nullptr;
        return bundle;
    });
}

void BundleAsset::OnEditorSerialize() {
    // Starts from an empty list so that a repeated call does not double the entries; jsons and
    // codes are left alone. Null setting values are skipped, and the others are stored as their
    // code and JSON text.
    fields.clear();
    const auto values =
        AppUtils::Reflection::Serialize::ObjectsValuesAndLists<std::shared_ptr<SettingValue>>(ReflectionObject::Of(*this));
    for (const std::shared_ptr<SettingValue>& value : values) {
        if (value) fields.push_back(RawField{value->Code(), ObjectExtension::ExtToJson(*value)});
    }
}

// Appends to the lists and does not clear them, so it expects a new bundle. On false the bundle
// may hold the entries read before the error. Repeated keys are kept as stored.
bool BundleAsset::Read(const Json& data, BundleAsset& bundle, std::string& error) {
    (void)registered;
    if (!data.is_object()) {
        error = "not a JSON object";
        return false;
    }
    bool ok = Entries(data, "fields", error, [&](const Json& item) {
        RawField entry;
        if (!Text(item, "key", entry.key, error) || !Text(item, "value", entry.value, error)) return false;
        bundle.fields.push_back(std::move(entry));
        return true;
    });
    // The `ok &&` skips the later lists after a failure, so `error` keeps describing the first
    // problem.
    ok = ok && Entries(data, "jsons", error, [&](const Json& item) {
        RawJson entry;
        if (!Text(item, "key", entry.key, error) || !Text(item, "value", entry.value, error)) return false;
        bundle.jsons.push_back(std::move(entry));
        return true;
    });
    ok = ok && Entries(data, "codes", error, [&](const Json& item) {
        RawCode entry;
        if (!Text(item, "key", entry.key, error) || !Text(item, "hash", entry.hash, error) ||
            !Text(item, "value", entry.value, error))
            return false;
        bundle.codes.push_back(std::move(entry));
        return true;
    });
    if (!ok) return false;
    if (auto it = data.find("variant"); it != data.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "variant is not an object";
            return false;
        }
        std::vector<std::string> packages, platforms, versions;
        // Any of the three lists may be missing and then reads as empty; a single item that is not
        // a text fails the whole bundle.
        if (!Texts(*it, "packages", packages, error) || !Texts(*it, "platforms", platforms, error) ||
            !Texts(*it, "versions", versions, error))
            return false;
        bundle.variant = AppVariant(std::move(packages), std::move(platforms), std::move(versions));
    }
    if (auto it = data.find("priority"); it != data.end()) {
        // Stricter than the variant: an explicit null is refused here, as are 3.0, which is not
        // stored as an integer, and 2147483648, which is one past the int32 range.
        if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
            error = "priority is not a 32-bit integer";
            return false;
        }
        bundle.priority = it->get<int32_t>();
    }
    return true;
}

std::vector<BundleAsset::Pair> BundleAsset::AllFields() const { return PairsOf(fields); }

std::vector<BundleAsset::Pair> BundleAsset::AllJsons() const { return PairsOf(jsons); }

// Each item is the key with a pair of hash first and value second, the same order TryCodes and
// Codes use.
std::vector<std::pair<std::string, BundleAsset::Pair>> BundleAsset::AllCodes() const {
    std::vector<std::pair<std::string, Pair>> all;
    for (const auto& entry : codes) all.emplace_back(entry.key, Pair(entry.hash, entry.value));
    return all;
}

// Same order as the search in Try, so the first pair with a given key holds the value Try returns.
// A key present in two lists appears twice. Codes give only their value here; the hash is left
// out.
std::vector<BundleAsset::Pair> BundleAsset::All() const {
    std::vector<Pair> all = AllFields();
    for (auto& pair : AllJsons()) all.push_back(std::move(pair));
    for (auto& [key, code] : AllCodes()) all.emplace_back(key, code.second);
    return all;
}

std::vector<std::string> BundleAsset::KeysFields() const { return KeysOf(fields); }

std::vector<std::string> BundleAsset::KeysJsons() const { return KeysOf(jsons); }

std::vector<std::string> BundleAsset::KeysCodes() const { return KeysOf(codes); }

// Taken from All, so the two results line up index by index, repeated keys included.
std::vector<std::string> BundleAsset::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : All()) keys.push_back(key);
    return keys;
}

// A miss empties `value`, so an old content never survives the call. The return value is what
// tells a missing key from a stored empty text.
bool BundleAsset::TryFields(const std::string& key, std::string& value) const {
    const auto* entry = Find(fields, key);
    value = entry ? entry->value : std::string();
    return entry != nullptr;
}

bool BundleAsset::TryJsons(const std::string& key, std::string& value) const {
    const auto* entry = Find(jsons, key);
    value = entry ? entry->value : std::string();
    return entry != nullptr;
}

bool BundleAsset::TryCodes(const std::string& key, Pair& value) const {
    const auto* entry = Find(codes, key);
    value = entry ? Pair(entry->hash, entry->value) : Pair();
    return entry != nullptr;
}

bool BundleAsset::Try(const std::string& key, std::string& value) const {
    // A miss in fields empties `value` before jsons are searched, so `key` must not refer to the
    // same string as `value`.
    if (TryFields(key, value) || TryJsons(key, value)) return true;
    Pair code;
    if (TryCodes(key, code)) {
        // Only the value is returned; callers that need the hash use TryCodes.
        value = code.second;
        return true;
    }
    value.clear();
    return false;
}

// Presence is decided by the entry, not its text, so a key stored with an empty value counts as
// contained.
bool BundleAsset::ContainsFields(const std::string& key) const {
    std::string value;
    return TryFields(key, value);
}
bool BundleAsset::ContainsJsons(const std::string& key) const {
    std::string value;
    return TryJsons(key, value);
}
bool BundleAsset::ContainsCodes(const std::string& key) const {
    Pair value;
    return TryCodes(key, value);
}
bool BundleAsset::Contains(const std::string& key) const {
    std::string value;
    return Try(key, value);
}

// An existing entry keeps its place in the list and only its value changes; a new key goes to the
// end.
void BundleAsset::Jsons(const std::string& key, const std::string& value) {
    if (auto* entry = Find(jsons, key)) entry->value = value;
    else jsons.push_back(RawJson{key, value});
}

// For a key repeated in `pairs` the last value wins at the first position: a=1, b=2, a=3 inserted
// into an empty list gives a=3, b=2.
void BundleAsset::InsertJsons(const std::vector<Pair>& pairs) {
    for (const auto& [key, value] : pairs) Jsons(key, value);
}

// Goes through InsertJsons after clearing, so the new list has one entry per key even if `pairs`
// repeats one.
void BundleAsset::ReplaceJsons(const std::vector<Pair>& pairs) {
    jsons.clear();
    InsertJsons(pairs);
}

// Hash and value are replaced together, so an entry never pairs a new value with the previous
// hash.
void BundleAsset::Codes(const std::string& key, const Pair& value) {
    if (auto* entry = Find(codes, key)) {
        entry->hash = value.first;
        entry->value = value.second;
    } else {
        codes.push_back(RawCode{key, value.first, value.second});
    }
}

void BundleAsset::InsertCodes(const std::vector<std::pair<std::string, Pair>>& pairs) {
    for (const auto& [key, value] : pairs) Codes(key, value);
}

// Entries whose keys are not in `pairs` are gone afterwards; use InsertCodes to keep them.
void BundleAsset::ReplaceCodes(const std::vector<std::pair<std::string, Pair>>& pairs) {
    codes.clear();
    InsertCodes(pairs);
}

}  // namespace Quorvik::Engine
