#pragma once

#include <map>
#include <memory>
#include <string>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

class DictionaryEx {
public:
    // The same entries as a text-to-value map; none for none.
    static std::shared_ptr<JSON::Json> ToObjDictionary(const std::shared_ptr<std::map<std::string, std::string>>& map) {
        if (!map) return nullptr;
        auto values = std::make_shared<JSON::Json>(JSON::Json::object());
        for (const auto& [key, value] : *map) (*values)[key] = value;
        return values;
    }
};

}  // namespace Pelvane
