#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The authoring tool that makes the request text with which a mode server is asked for a
// player's category.
class ModeAsset : public Vantor::Asset {
public:
    std::string package;
    std::string uid;
    std::string version;
    std::optional<std::vector<std::string>> categories;
    std::string request;

    // Fills the blank fields from the running app, then makes and keeps the request text.
    std::string Request();
};

}  // namespace Quorvik::Engine
