#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace Trevalo {

// `trevalo level encode FILE`: the level code of a readable cell table (a JSON array of rows of
// cell strings). Status 1 with one line naming the file when it does not read, exceeds what the
// level reader takes, holds no cell, or has a cell the reader would pass over in part or whole
// (naming the cell by row and column from 0).
class LevelCommand {
public:
    static constexpr std::size_t FileLimit = 1024u * 1024u;  // the reader's text limit

    static int Encode(const std::string& path, std::ostream& out, std::ostream& err);
    // The table of a file; false with the reason.
    static bool TryTable(const std::string& path, std::vector<std::vector<std::string>>& rows, std::string& reason);
};

}  // namespace Trevalo
