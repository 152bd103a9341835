/*
 * Reads package-manager settings from JSON into a PackageAsset and looks up registry tokens on
 * request. The registered reader takes the content object out of the package object and passes it
 * to ReadContent, which fills dependencies, registers and auths in that order. The first value of
 * the wrong shape ends the read with false and a message in error. Tokens come from the process
 * environment, through PackageAuth::Token.
 */
#include "Runtime/Engine/Build/PackageAsset.h"

#include <cstdlib>

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Json = BuildAssetFields::Json;

// Entries are appended as they are read, so content may hold part of the lists when this returns
// false.
bool ReadContent(const Json& value, PackageAsset::PackageContent& content, std::string& error) {
    if (!value.is_object()) {
        error = "package content is not an object";
        return false;
    }
    // A missing key and a null one look the same to the code below: that list is skipped without
    // an error.
    auto list = [&](const char* key) -> const Json* {
        auto found = value.find(key);
        return found == value.end() || found->is_null() ? nullptr : &*found;
    };
    // Leaves out unchanged when the key is missing or null, which is how a default set beforehand
    // survives.
    auto text = [&](const Json& item, const char* key, std::string& out) {
        auto found = item.find(key);
        if (found == item.end() || found->is_null()) return true;
        return BuildAssetFields::Text(*found, out, error);
    };
    if (const Json* items = list("dependencies")) {
        // The comma expression sets the message and still returns false.
        if (!items->is_array()) return error = "dependencies is not a list", false;
        for (const auto& item : *items) {
            if (!item.is_object()) return error = "a dependency is not an object", false;
            PackageAsset::PackageDependency d;
            if (!text(item, "name", d.name) || !text(item, "version", d.version)) return false;
            content.dependencies.push_back(std::move(d));
        }
    }
    if (const Json* items = list("registers")) {
        if (!items->is_array()) return error = "registers is not a list", false;
        for (const auto& item : *items) {
            if (!item.is_object()) return error = "a register is not an object", false;
            PackageAsset::PackageRegister r;
            if (!text(item, "name", r.name) || !text(item, "url", r.url)) return false;
            if (auto scopes = item.find("scopes"); scopes != item.end() && !scopes->is_null()) {
                if (!BuildAssetFields::Texts(*scopes, r.scopes, error)) return false;
            }
            content.registers.push_back(std::move(r));
        }
    }
    if (const Json* items = list("auths")) {
        if (!items->is_array()) return error = "auths is not a list", false;
        for (const auto& item : *items) {
            if (!item.is_object()) return error = "an auth is not an object", false;
            // The key alone is refused, even with a null value, and fails the whole read.
            if (item.contains("token")) {
                return error = "a registry token does not belong in the asset; set it in the build environment",
                       false;
            }
            std::string url;
            // Set before the read so that an auth without tokenVariable keeps it. An empty text in
            // the JSON replaces it, and Token then returns an empty string.
            std::string variable = PackageAsset::DefaultTokenVariable;
            if (!text(item, "url", url) || !text(item, "tokenVariable", variable)) return false;
            content.auths.emplace_back(std::move(url), std::move(variable));
        }
    }
    return true;
}

}  // namespace

std::string PackageAsset::PackageAuth::Token() const {
    // getenv returns null for an unset variable, and a std::string must not be built from null,
    // hence the test below.
    const char* token = tokenVariable.empty() ? nullptr : std::getenv(tokenVariable.c_str());
    return token ? std::string(token) : std::string();
}

void PackageAsset::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<PackageAsset>(
        TypeName, Vantor::AssetFieldTable<PackageAsset>().Custom(
                      EditorPropertyPackage, [](const auto& value, PackageAsset& asset, std::string& error) {
                          if (!value.is_object()) return error = "package is not an object", false;
                          auto content = value.find("content");
                          // A package without content is valid and leaves the lists as they are.
                          if (content == value.end() || content->is_null()) return true;
                          return ReadContent(*content, asset.package.content, error);
                      }));
}

}  // namespace Quorvik::Engine
