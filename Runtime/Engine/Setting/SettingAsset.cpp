/*
 * Fills a settings asset's fields from JSON, and imports run-time values for them from bundles,
 * config objects and sheets. SettingsMembers lists the fields, and SettingsFields turns that list
 * into a cached table with a local and a global code for each. Every import walks the table and
 * tries the local code before the global one. A step first asks the field whether a source of that
 * priority may set it, then fetches, parses, registers the source with TryRuntime and logs the
 * outcome.
 */
#include "Runtime/Engine/Setting/SettingAsset.h"

#include <typeinfo>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Setting/SettingUtils.h"

namespace Quorvik::Engine {

// Empty text is blank too. The characters are compared directly, so the locale plays no part.
bool SettingAsset::IsBlank(const std::string& text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    }
    return true;
}

// Keys missing from the data leave their fields as they are, and unknown keys are ignored. Reading
// stops at the first field that fails, and the fields read before it keep their new values, so a
// false result can leave the asset partly updated.
bool SettingAsset::ReadAsset(const Json& data, std::string& error) {
    if (!data.is_object()) {
        error = "not a JSON object";
        return false;
    }
    Members members;
    SettingsMembers(members);
    for (const auto& [name, field] : members) {
        if (field == nullptr) continue;
        auto it = data.find(name);
        if (it == data.end()) continue;
        std::string why;
        if (!field->ReadAsset(*it, why)) {
            error = "field " + name + ": " + why;
            return false;
        }
    }
    return true;
}

// The base adds no members, so a plain SettingAsset has an empty field table and its imports do
// nothing.
void SettingAsset::SettingsMembers(Members&) {}

const Vantor::Type& SettingAsset::RegisterType() {
    return Vantor::Type::Register<SettingAsset>("SettingAsset", "Quorvik.Engine.SettingAsset");
}

std::string SettingAsset::SettingsType() {
    // An empty cache means not worked out yet. The typeid of the object, not of the class, is used
    // so that a derived asset can report its own type.
    if (cacheType.empty()) cacheType = SettingUtils::ShortName(typeid(*this));
    return cacheType;
}

std::string SettingAsset::SettingsName() {
    // Kept after the first call, so a later change of the asset's name reaches neither this value
    // nor the global codes built from it.
    if (cacheName.empty()) cacheName = SettingUtils::Name(name());
    return cacheName;
}

// Built on first use and then kept. The local code is the field's own ReferCode, while the global
// one joins the settings name and the member name: if SettingUtils::Name leaves both as they are,
// member "Price" of "Shop" gets "Shop.Price". The table holds plain pointers to the fields and
// does not own them.
const SettingAsset::Fields& SettingAsset::SettingsFields() {
    if (cacheFields) return *cacheFields;
    auto fields = std::make_unique<Fields>();
    Members members;
    SettingsMembers(members);
    const std::string settings = SettingsName();
    for (const auto& [name, field] : members) {
        if (field == nullptr) continue;
        fields->emplace_back(field, FieldCodes{field->ReferCode(), settings + "." + SettingUtils::Name(name), name});
    }
    cacheFields = std::move(fields);
    return *cacheFields;
}

// Fails only for an unknown code type, which is logged and clears the code.
bool SettingAsset::SettingsCode(const SettingFetch& field, CodeType type, std::string& code) {
    if (type != CodeType::Local && type != CodeType::Global) {
        if (auto* log = Dev::Log()) {
            log->Error(SettingsType(), "Check logic, unknown code type <" + std::to_string(static_cast<int32_t>(type)) + ">");
        }
        code.clear();
        return false;
    }
    for (const auto& [known, codes] : SettingsFields()) {
        // Fields are matched by address, so a copy of a field is not recognised.
        if (known == &field) {
            code = type == CodeType::Global ? codes.global : codes.local;
            return true;
        }
    }
    // A field outside the table gets its own ReferCode for both types, even when the global code
    // was asked for, and the call still succeeds.
    code = field.ReferCode();
    return true;
}

// Drops the success flag; an unknown type shows up as an empty string.
std::string SettingAsset::SettingsCode(const SettingFetch& field, CodeType type) {
    std::string code;
    SettingsCode(field, type, code);
    return code;
}

void SettingAsset::LogImport(bool ok, SettingAsset& asset, const std::string& text) {
    auto* log = Dev::Log();
    if (log == nullptr) return;
    const std::string line = (ok ? "<IMPORT>" : "<ISSUE>") + text + "+<" + asset.SettingsName() + ">";
    if (ok) {
        log->Message(asset.SettingsType(), line);
    } else {
        log->Warning(asset.SettingsType(), line);
    }
}

void SettingAsset::ImportBundle(const ISettingBundle& bundle) {
    // Copied: a step may not change the table, but the copy keeps the walk safe regardless.
    const Fields fields = SettingsFields();
    for (const auto& [field, codes] : fields) {
        // A field that accepts both forms is imported as an object, and one that accepts neither
        // is skipped.
        const char* word = field->ImportObject() ? "object" : field->ImportArray() ? "array" : nullptr;
        if (word == nullptr) continue;
        // Key and code are the same here: the code that names the field is also what the bundle is
        // searched for.
        StepBundle(bundle, codes.local, codes.local, *this, *field, word);
        StepBundle(bundle, codes.global, codes.global, *this, *field, word);
    }
}

// The early returns are silent, because a bundle that has nothing for a key is the normal case.
// From the moment a text is obtained, the result is logged either way.
void SettingAsset::StepBundle(const ISettingBundle& bundle, const std::string& key, const std::string& code,
                              SettingAsset& setting, SettingFetch& field, const std::string& word) {
    if (IsBlank(code)) return;
    const int32_t priority = bundle.PriorityBundle();
    // Asked before fetching, so a source that may not set this field costs no lookup or parsing.
    if (!field.CanRuntime(code, priority)) return;
    IImportBundleJson* import = nullptr;
    if (!field.ReferTry(import) || IsBlank(key)) return;
    std::string json;
    if (!import->Try(bundle, key, json)) return;
    const std::string source = bundle.SourceBundle();
    const bool read = word == "object" ? field.ImportRuntimeBundleJsonAsObject(json) : field.ImportRuntimeBundleJsonAsArray(json);
    // TryRuntime is reached only after a successful read, so a text that does not parse never
    // registers its source.
    const bool ok = read && field.TryRuntime(code, priority, source);
    // Tells the bundle why a text it supplied was not used, keeping unreadable text apart from a
    // field that turned the value down.
    if (!read) bundle.RefusedBundleJson(key, "its members do not read as the setting's " + word);
    else if (!ok) bundle.RefusedBundleJson(key, "the setting does not keep run-time values");
    LogImport(ok, setting, "<" + source + "(" + std::to_string(priority) + ")>=runtime-bundle-json-" + word + "=<" + key + ">=<" +
                      code + ">");
}

void SettingAsset::ImportConfig(const ISettingConfig& config) {
    const Fields fields = SettingsFields();
    for (const auto& [field, codes] : fields) {
        IImportConfig* import = nullptr;
        if (!field->ReferTry(import)) continue;
        const char* word = field->ImportObject() ? "object" : field->ImportArray() ? "array" : nullptr;
        if (word == nullptr) continue;
        SettingFetch* target = field;
        // Gives two answers: the return value says whether there was an object to parse at all,
        // and ok whether parsing worked. An empty object thus ends the step without a log line,
        // while a failed parse is logged as an issue. The captured pointers are used only during
        // the two calls below.
        auto parse = [import, target](const std::any& obj, bool& ok) {
            if (!obj.has_value()) return false;
            ok = import->TryParseRuntime(*target, obj);
            return true;
        };
        StepConfig(config, codes.local, codes.local, *this, *field, word, parse);
        StepConfig(config, codes.global, codes.global, *this, *field, word, parse);
    }
}

void SettingAsset::StepConfig(const ISettingConfig& config, const std::string& key, const std::string& code,
                              SettingAsset& setting, SettingFetch& field, const std::string& word,
                              const std::function<bool(const std::any&, bool&)>& parse) {
    if (IsBlank(code)) return;
    const int32_t priority = config.PriorityConfig();
    if (!field.CanRuntime(code, priority)) return;
    std::any external;
    if (!config.TryConfigExternal(key, external)) return;
    bool ok = false;
    if (!parse(external, ok)) return;
    const std::string source = config.SourceConfig();
    // The left side is tested first, so a failed parse skips TryRuntime.
    ok = ok && field.TryRuntime(code, priority, source);
    LogImport(ok, setting, "<" + source + "(" + std::to_string(priority) + ")>=runtime-config-external-" + word + "=<" + key +
                      ">:<" + code + ">");
}

void SettingAsset::ImportSheet(const ISettingSheet& sheet) {
    const std::string name = SettingsName();
    const Fields fields = SettingsFields();
    for (const auto& [field, codes] : fields) {
        IImportSheetTableLine* line = nullptr;
        IImportSheetTableArray* table = nullptr;
        // Line and table support are tested separately, so a field with both is tried with both,
        // lines first. CanRuntime is asked again at each step and decides whether a later one may
        // still replace the value.
        const bool hasLine = field->ReferTry(line);
        const bool hasTable = field->ReferTry(table);
        const char* suffix = field->ImportObject() ? "-object" : field->ImportArray() ? "-array" : nullptr;
        if (suffix == nullptr) continue;
        if (hasLine) {
            // The key pairs the settings name as the group with the field code as the part inside
            // it.
            StepSheet(sheet, Key(name, codes.local), codes.local, *this, *field, std::string("line") + suffix);
            StepSheet(sheet, Key(name, codes.global), codes.global, *this, *field, std::string("line") + suffix);
        }
        if (hasTable) {
            StepSheet(sheet, Key(name, codes.local), codes.local, *this, *field, std::string("array") + suffix);
            StepSheet(sheet, Key(name, codes.global), codes.global, *this, *field, std::string("array") + suffix);
        }
    }
}

// Walks from the sheet to the group and then to the part, stopping early where a half of the key
// is blank. Key ("Shop", "Price") gives the part "Price" inside "Shop", ("Shop", "") the whole
// group, and a blank first half the sheet itself, whatever the second half is. Any level that is
// missing or not valid gives null.
const ISettingSheet* SettingAsset::FindSheet(const ISettingSheet& sheet, const Key& key,
                                             std::shared_ptr<ISettingSheet>& keep) {
    if (!sheet.ValidSheet()) return nullptr;
    if (IsBlank(key.first)) return &sheet;
    std::shared_ptr<ISettingSheet> group;
    if (!sheet.GroupSheet(key.first, group) || !group || !group->ValidSheet()) return nullptr;
    if (IsBlank(key.second)) {
        keep = group;
        return keep.get();
    }
    std::shared_ptr<ISettingSheet> part;
    // Headers are searched only when no group of that name is reported, so a group hides a header
    // with the same name.
    if (!group->GroupSheet(key.second, part) && !group->HeaderSheet(key.second, part)) return nullptr;
    if (!part || !part->ValidSheet()) return nullptr;
    // The caller's pointer keeps the found sheet alive; the raw pointer returned must not outlive
    // it. When the sheet itself is returned, keep stays empty and the caller's own reference has
    // to last.
    keep = part;
    return keep.get();
}

// The kind picks both the import interface and the shape of the raw data. An object is read from a
// single line or a single table, while both array kinds read a list of named tables.
void SettingAsset::StepSheet(const ISettingSheet& sheet, const Key& key, const std::string& code, SettingAsset& setting,
                             SettingFetch& field, const std::string& kind) {
    if (IsBlank(code)) return;
    const int32_t priority = sheet.PrioritySheet();
    if (!field.CanRuntime(code, priority)) return;
    // Declared here so that it lives until the end of the step, as found may point into what it
    // holds.
    std::shared_ptr<ISettingSheet> keep;
    const ISettingSheet* found = FindSheet(sheet, key, keep);
    if (found == nullptr) return;
    bool ok = false;
    if (kind == "line-object" || kind == "line-array") {
        IImportSheetTableLine* import = nullptr;
        if (!field.ReferTry(import)) return;
        if (kind == "line-object") {
            Line raw;
            // Finding no data ends the step without a log line; only a failed conversion or a
            // refused value counts as an issue.
            if (!import->Try(*found, raw)) return;
            ok = field.ImportRuntimeTableLineAsObject(&raw, "", 0);
        } else {
            Raws raw;
            if (!import->Try(*found, raw)) return;
            ok = field.ImportRuntimeTableLineAsArray(&raw);
        }
    } else {
        IImportSheetTableArray* import = nullptr;
        if (!field.ReferTry(import)) return;
        if (kind == "array-object") {
            Table raw;
            if (!import->Try(*found, raw)) return;
            ok = field.ImportRuntimeTableArrayAsObject(&raw, "");
        } else {
            Raws raw;
            if (!import->Try(*found, raw)) return;
            ok = field.ImportRuntimeTableArrayAsArray(&raw);
        }
    }
    const std::string source = sheet.SourceSheet();
    // As in the other steps, the source is registered only once the data has been converted.
    ok = ok && field.TryRuntime(code, priority, source);
    LogImport(ok, setting, "<" + source + "(" + std::to_string(priority) + ")>=runtime-sheet-table-" + kind + "=<" + code + ">=<" +
                      code + ">");
}

}  // namespace Quorvik::Engine
