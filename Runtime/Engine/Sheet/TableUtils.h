#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvik::Engine {

// A table of cell texts as a JSON array of arrays of strings (the engine's compact, pure-ASCII
// writer), and back.
class TableUtils {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static std::string ToJson(const Rows& table);
    // The empty text for no table.
    static std::string ToJson(const Rows* table);
    // None for an empty text or one whose top level is not an array. Only arrays count as rows
    // and only strings as cells; everything else is passed over.
    static std::optional<Rows> FromJson(std::string_view json);
};

}  // namespace Quorvik::Engine
