#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Runtime/Engine/App/AppVariant.h"
#include "Runtime/Engine/Sheet/TableType.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// Readers of the table fields that sheet and language asset files share: the format enumerations
// by member name, the variant's three lists, and the source text by resource path.
class TableTypeJson {
public:
    using Json = nlohmann::ordered_json;

    static bool Read(const Json& value, TableType::Separator& target, std::string& error);
    static bool Read(const Json& value, TableType::Warp& target, std::string& error);
    static bool Read(const Json& value, TableType::Version& target, std::string& error);
    static bool Read(const Json& value, TableType::Mime& target, std::string& error);
    // {"packages": [...], "platforms": [...], "versions": [...]}, each list optional.
    static bool Read(const Json& value, AppVariant& target, std::string& error);
    // The resource path of a text asset (".txt", ".csv", ".tsv").
    static bool Read(const Json& value, std::shared_ptr<Vantor::TextAsset>& target, std::string& error);
};

}  // namespace Quorvik::Engine
