/*
 * Describes how a LocaleAsset is read from a resource file and feeds its text into a LocaleTable.
 * Register has to run before such files can be loaded. The Extend overloads form a chain: the
 * source asset gives text, the text is split into a TableArray by the asset's format, and the
 * array goes into the table.
 */
#include "Runtime/Engine/Locale/LocaleAsset.h"

#include "Runtime/Engine/Sheet/TableArray.h"
#include "Runtime/Engine/Sheet/TableTypeJson.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Json = Vantor::AssetFieldTable<LocaleAsset>::Json;

// Accepts an exact member name only. Anything else, a number included, sets the error and leaves
// target unchanged.
bool ReadLanguage(const Json& value, SystemLanguage& target, std::string& error) {
    if (value.is_string()) {
        for (const auto& member : EnumNames<SystemLanguage>::Members) {
            if (member.name == value.get_ref<const std::string&>()) {
                target = member.value;
                return true;
            }
        }
    }
    error = "not a language name";
    return false;
}

}  // namespace

bool LocaleAsset::Register() {
    Vantor::AssetFieldTable<LocaleAsset> table;
    table.Field("remote", &LocaleAsset::remote)
        .Custom("source", [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.source, e); })
        .Custom("language", [](const Json& v, LocaleAsset& t, std::string& e) { return ReadLanguage(v, t.language, e); })
        .Custom("additional",
                [](const Json& v, LocaleAsset& t, std::string& e) {
                    if (!v.is_array()) {
                        e = "not a list";
                        return false;
                    }
                    // The list replaces what was there instead of adding to it. A bad entry fails
                    // the field, but the entries before it stay: with two good names and then a
                    // bad one, two remain.
                    t.additional.clear();
                    for (const auto& item : v) {
                        SystemLanguage language{};
                        if (!ReadLanguage(item, language, e)) return false;
                        t.additional.push_back(language);
                    }
                    return true;
                })
        .Custom("type", [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.type, e); })
        .Custom("separator",
                [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.separator, e); })
        .Custom("warp", [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.warp, e); })
        .Custom("version", [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.version, e); })
        .Custom("variant", [](const Json& v, LocaleAsset& t, std::string& e) { return TableTypeJson::Read(v, t.variant, e); });
    return Vantor::AssetRegistry::Register<LocaleAsset>(TypeName, std::move(table));
}

bool LocaleAsset::Extend(LocaleTable& table) const {
    // Without a source the table is extended from empty text, so a null pointer is not followed.
    return Extend(table, source ? std::string_view(source->text()) : std::string_view());
}

bool LocaleAsset::Extend(LocaleTable& table, std::string_view text) const {
    // Text passed in directly, such as a fetched one, is split by the same separator, warp and
    // version as the built-in source.
    return Extend(table, TableArray::New(text, separator, warp, version));
}

}  // namespace Quorvik::Engine
