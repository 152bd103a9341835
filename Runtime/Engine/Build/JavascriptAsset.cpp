/*
 * Registers the JSON reader of a script asset and renders the asset's fields as the text of one
 * script element.
 */
#include "Runtime/Engine/Build/JavascriptAsset.h"

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

// True for an empty text as well, since no character other than whitespace is found in it.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void JavascriptAsset::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<JavascriptAsset>(
        TypeName, Vantor::AssetFieldTable<JavascriptAsset>()
                      .Field(EditorPropertyDefer, &JavascriptAsset::defer)
                      .Field(EditorPropertyAsync, &JavascriptAsset::async)
                      .Field(EditorPropertyType, &JavascriptAsset::type)
                      .Field(EditorPropertySrc, &JavascriptAsset::src)
                      .Custom(EditorPropertyBody, [](const auto& value, JavascriptAsset& asset, std::string& error) {
                          return BuildAssetFields::Body(value, asset.body, error);
                      }));
}

std::string JavascriptAsset::Script() const {
    // Attributes follow in a fixed order, and one that is off or blank is left out whole: with
    // defer set and src a.js, but no async or type, the opening tag carries just defer and src.
    std::string script = "<script";
    if (defer) script += " defer";
    if (async) script += " async";
    if (!Blank(type)) script += " type=\"" + type + "\"";
    if (!Blank(src)) script += " src=\"" + src + "\"";
    script += ">";
    const std::string text = Body();
    // Without body text the opening and closing tags stand side by side; otherwise the text gets
    // lines of its own.
    if (!text.empty()) script += "\n" + text + "\n";
    script += "</script>";
    return script;
}

}  // namespace Quorvik::Engine
