#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Vantor/Resources/Resources.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// Readers shared by the build-time assets' field tables: images, clips and text bodies are
// stored as resource paths.
class BuildAssetFields {
public:
    using Json = nlohmann::ordered_json;

    // A text body by its resource path; an empty path is no body.
    static bool Body(const Json& value, std::shared_ptr<Vantor::TextAsset>& body, std::string& error);
    static bool Text(const Json& value, std::string& text, std::string& error);
    static bool Texts(const Json& value, std::vector<std::string>& texts, std::string& error);
};

}  // namespace Quorvik::Engine
