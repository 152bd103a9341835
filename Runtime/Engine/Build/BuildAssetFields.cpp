/*
 * Turns JSON values into text, text lists and loaded text assets, returning false with a message
 * in error when a value does not fit.
 */
#include "Runtime/Engine/Build/BuildAssetFields.h"

namespace Quorvik::Engine {

bool BuildAssetFields::Body(const Json& value, std::shared_ptr<Vantor::TextAsset>& body, std::string& error) {
    body = nullptr;
    // A null value counts as no body and succeeds, as does an empty path; only a path that loads
    // nothing fails.
    if (value.is_null()) return true;
    std::string path;
    if (!Text(value, path, error)) return false;
    if (path.empty()) return true;
    body = Vantor::Resources::Load<Vantor::TextAsset>(path);
    if (!body) error = "no text asset <" + path + ">";
    return body != nullptr;
}

bool BuildAssetFields::Text(const Json& value, std::string& text, std::string& error) {
    if (!value.is_string()) {
        error = "not a text";
        return false;
    }
    text = value.get<std::string>();
    return true;
}

bool BuildAssetFields::Texts(const Json& value, std::vector<std::string>& texts, std::string& error) {
    texts.clear();
    if (!value.is_array()) {
        error = "not a list";
        return false;
    }
    for (const auto& item : value) {
        std::string text;
        // The first item that is not a string stops the read, and the items before it stay in
        // texts.
        if (!Text(item, text, error)) return false;
        texts.push_back(std::move(text));
    }
    return true;
}

}  // namespace Quorvik::Engine
