#include "App/Trevalo/LevelCommand.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Sheet/TableUtils.h"

namespace Trevalo {

bool LevelCommand::TryTable(const std::string& path, BuilderSettings::Rows& rows, std::string& reason) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "does not open";
        return false;
    }
    std::string text;
    text.resize(FileLimit + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > FileLimit) {
        reason = "is larger than " + std::to_string(FileLimit) + " bytes";
        return false;
    }
    // The table reader passes over anything that is not a string; a table to encode must hold
    // nothing else, or its cells would shift.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    bool strict = json.is_array() && !json.empty();
    if (strict) {
        for (const auto& row : json) {
            if (!row.is_array()) strict = false;
            else {
                for (const auto& cell : row) strict = strict && cell.is_string();
            }
        }
    }
    auto table = strict ? Quorvik::Engine::TableUtils::FromJson(text) : std::nullopt;
    if (!table) {
        reason = "is not a JSON array of rows of cell strings";
        return false;
    }
    rows = std::move(*table);
    return true;
}

int LevelCommand::Encode(const std::string& path, std::ostream& out, std::ostream& err) {
    BuilderSettings::Rows rows;
    std::string reason;
    if (!TryTable(path, rows, reason)) {
        err << "Can't encode level <" << path << ">: " << reason << "\n";
        return 1;
    }
    BuilderSettings::Builder builder;
    if (!BuilderSettings::TryLevel(rows, builder)) {
        err << "Can't encode level <" << path << ">: more than " << BuilderSettings::CodeSizeLimit
            << " rows or cells in a row, or a parameter list that is not whole numbers\n";
        return 1;
    }
    std::string code;
    BuilderSettings::Rows back;
    if (!BuilderSettings::TryEnvelope(rows, code) || !BuilderSettings::TryRows(code, back) || back != rows) {
        err << "Can't encode level <" << path << ">: its code exceeds what the level reader takes\n";
        return 1;
    }
    out << code << "\n";
    return 0;
}

}  // namespace Trevalo
