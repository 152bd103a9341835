/*
 * Parses the property-list text of an XcodeAsset into typed records for two build targets, the
 * Info.plist and the pods. Config parses the body and walks the root dictionary section by
 * section, handing each one to a helper that copies its entries. Those helpers share one Fault: a
 * non-empty text means failure, and it is tested before the next section is read. Absent sections
 * are no failure and leave their records empty.
 */
#include "Runtime/Engine/Build/XcodeAsset.h"

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/PlistUtils.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Dictionary = PlistValue::Dictionary;

// The error text of a failed step; the steps stop at the first one.
struct Fault {
    std::string text;
};

// Used for error messages only; a dictionary or list appears as its kind, without its content.
std::string Shown(const PlistValue& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    if (value.IsReal()) return std::to_string(value.AsReal());
    return value.IsDictionary() ? "Dictionary" : "Array";
}

// Null both for a missing key and for a value that is not a dictionary, so a section of the wrong
// kind is passed over without an error.
const Dictionary* Map(const Dictionary& parent, const std::string& key) {
    auto found = parent.find(key);
    return found != parent.end() && found->second.IsDictionary() ? &found->second.AsDictionary() : nullptr;
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// skipBlank widens the skipped names from empty ones to those made only of whitespace. The value
// of a skipped name is not checked.
void Strings(const Dictionary& map, XcodeAsset::Pairs& into, Fault& fault, bool skipBlank) {
    for (const auto& [name, value] : map) {
        if (skipBlank ? Blank(name) : name.empty()) continue;
        if (!value.IsString()) {
            fault.text = "Not contains string <" + name + ">:<" + Shown(value) + ">";
            return;
        }
        into.emplace_back(name, value.AsString());
    }
}

void Target(const Dictionary* map, XcodeAsset::XcodeConfigTarget& target, Fault& fault) {
    if (map == nullptr) return;
    if (const Dictionary* link = Map(*map, "link")) {
        for (const auto& [name, value] : *link) {
            if (Blank(name)) continue;
            // Only a real boolean is accepted; a string such as YES ends the read with a fault.
            if (!value.IsBool()) {
                fault.text = "Not contains bool <" + name + ">:<" + Shown(value) + ">";
                return;
            }
            target.link.emplace_back(name, value.AsBool());
        }
    }
    const std::pair<const char*, XcodeAsset::Pairs*> lists[] = {
        {"property", &target.property}, {"embed", &target.embed}, {"build", &target.build}, {"pod", &target.pod}};
    for (const auto& [key, into] : lists) {
        if (const Dictionary* found = Map(*map, key)) Strings(*found, *into, fault, true);
        // Tested after each list, so a later list cannot overwrite the first error.
        if (!fault.text.empty()) return;
    }
}

// Declared ahead because PlistOf and Plist call each other for nested dictionaries.
void Plist(const std::string& key, const PlistValue& value, XcodeAsset::XcodeConfigPlist& plist, Fault& fault);

XcodeAsset::XcodeConfigPlist PlistOf(const Dictionary& map, Fault& fault) {
    XcodeAsset::XcodeConfigPlist plist;
    for (const auto& [key, value] : map) {
        Plist(key, value, plist, fault);
        if (!fault.text.empty()) break;
    }
    return plist;
}

// Sorts one value into the list for its type, so entries keep their order within a type but not
// across types.
void Plist(const std::string& key, const PlistValue& value, XcodeAsset::XcodeConfigPlist& plist, Fault& fault) {
    if (Blank(key)) return;
    if (value.IsString()) {
        plist.strings.emplace_back(key, value.AsString());
    } else if (value.IsBool()) {
        plist.booleans.emplace_back(key, value.AsBool());
    } else if (value.IsReal()) {
        plist.floats.emplace_back(key, value.AsReal());
    } else if (value.IsInteger()) {
        plist.integers.emplace_back(key, value.AsInteger());
    } else if (value.IsDictionary()) {
        plist.dictionary.push_back({key, PlistOf(value.AsDictionary(), fault)});
    } else if (value.IsArray()) {
        // Each list item gets a record of its own, with its index as the key: a list of a and b
        // gives two records, the first holding the string a under 0, the second b under 1.
        std::vector<XcodeAsset::XcodeConfigPlist> items;
        const auto& array = value.AsArray();
        for (size_t i = 0; i < array.size() && fault.text.empty(); ++i) {
            XcodeAsset::XcodeConfigPlist item;
            Plist(std::to_string(i), array[i], item, fault);
            items.push_back(std::move(item));
        }
        plist.array.push_back({key, std::move(items)});
    } else {
        fault.text = "Not contains plist <" + key + ">:<" + Shown(value) + ">";
    }
}

void Pods(const Dictionary* map, XcodeAsset::XcodeConfigPods& pods, Fault& fault) {
    if (map == nullptr) return;
    for (const auto& [name, value] : *map) {
        if (name.empty() || !value.IsDictionary()) continue;
        XcodeAsset::Pairs property, clean;
        // Blank skipping is off here, so a name made of spaces is kept where Target would drop it.
        if (const Dictionary* found = Map(value.AsDictionary(), "property")) Strings(*found, property, fault, false);
        if (fault.text.empty()) {
            if (const Dictionary* found = Map(value.AsDictionary(), "clean")) Strings(*found, clean, fault, false);
        }
        if (!fault.text.empty()) return;
        // A pod with neither section still gets an entry, with two empty lists.
        pods.config.emplace_back(name, std::move(property), std::move(clean));
    }
}

}  // namespace

void XcodeAsset::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<XcodeAsset>(
        TypeName, Vantor::AssetFieldTable<XcodeAsset>()
                      .Field(EditorPropertyMobile, &XcodeAsset::mobile)
                      .Field(EditorPropertyTV, &XcodeAsset::tv)
                      .Field(EditorPropertyMac, &XcodeAsset::mac)
                      .Field(EditorPropertyDebug, &XcodeAsset::debug)
                      .Custom(EditorPropertyBody, [](const auto& value, XcodeAsset& asset, std::string& error) {
                          return BuildAssetFields::Body(value, asset.body, error);
                      }));
}

bool XcodeAsset::Config(XcodeConfig& xcode) const {
    xcode = XcodeConfig();
    auto* log = Dev::Log();
    const std::string text = body ? body->text() : std::string();
    if (log) log->Message("XcodeAsset", "Parse config <" + text + ">");
    Fault fault;
    auto parsed = PlistUtils::FromStringPlist(text);
    if (!parsed) {
        fault.text = parsed.Error();
    } else {
        const Dictionary& root = parsed.Value();
        if (const Dictionary* project = Map(root, "Vantor.xcodeproj")) {
            // Target accepts null, so a project without this section just leaves application
            // empty.
            Target(Map(*project, "VantorApplication"), xcode.application, fault);
            if (fault.text.empty()) Target(Map(*project, "VantorFramework"), xcode.framework, fault);
        }
        if (fault.text.empty()) {
            if (const Dictionary* info = Map(root, "Info.plist")) xcode.plist = PlistOf(*info, fault);
        }
        if (fault.text.empty()) Pods(Map(root, "Pods.xcodeproj"), xcode.pods, fault);
    }
    // On failure xcode keeps what was read before the fault, so callers must go by the result and
    // not by the records.
    if (fault.text.empty()) return true;
    if (log) log->Error("XcodeAsset", "Check config error <" + fault.text + ">");
    return false;
}

}  // namespace Quorvik::Engine
