#include "App/Trevalo/LevelCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "App/Trevalo/PlayTerminal.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Sheet/TableUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::EnumNames;
using Quorvik::Engine::EnumUtils;

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// A member's name or number, as the level reader takes it.
template <typename T>
bool Known(std::string_view text) {
    T parsed{};
    if (text.empty() || !EnumUtils::TryParse(text, parsed)) return false;
    return std::any_of(std::begin(EnumNames<T>::Members), std::end(EnumNames<T>::Members),
                       [parsed](const auto& member) { return member.value == parsed; });
}

// The parts of a value between '|', when they are 2 to `most` and none is empty (the reader's
// tuples); else none: the value is one name.
std::vector<std::string_view> Parts(std::string_view value, std::size_t most) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = value.find('|', start);
        parts.push_back(value.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() < 2 || parts.size() > most ||
        std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part.empty(); }))
        return {};
    return parts;
}

// Why the level reader would pass over part of a cell, or empty when it reads every token: a
// token that is not KIND:VALUE, a kind other than env and obj, a name that is no member. The
// reader skips them so shipped levels load whatever they hold; a table being encoded would
// lose them unseen. An obj's parameter list is the reader's own check.
std::string Unread(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find_first_of("\n ", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = Trim(text.substr(start, end - start));
        start = end + 1;
        if (token.empty()) continue;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) return "token <" + std::string(token) + "> is not KIND:VALUE";
        const std::string_view kind = Trim(token.substr(0, colon));
        const std::string_view value = Trim(token.substr(colon + 1));
        const auto unknown = [](const char* what, std::string_view name) {
            return "unknown " + std::string(what) + " <" + std::string(name) + ">";
        };
        if (kind == BuilderSettings::BuilderEnvironment) {
            const auto parts = Parts(value, 3);
            if (parts.empty()) {
                if (!Known<EnvironmentType>(value)) return unknown("environment", value);
                continue;
            }
            if (!Known<EnvironmentType>(parts[0])) return unknown("environment", parts[0]);
            if (!Known<ShapeType>(parts[1])) return unknown("shape", parts[1]);
            if (parts.size() == 3 && !Known<Direction2D>(parts[2])) return unknown("direction", parts[2]);
        } else if (kind == BuilderSettings::BuilderElement) {
            const auto parts = Parts(value, 4);
            ElementType element{};
            if (!ElementTypeExtension::ExtTryToElement(parts.empty() ? value : parts[0], element))
                return unknown("element", parts.empty() ? value : parts[0]);
            if (parts.size() >= 2 && !Known<Direction2D>(parts[1])) return unknown("direction", parts[1]);
            GoalType goal{};
            if (parts.size() >= 3 && !GoalTypeExtension::ExtTryToGoal(parts[2], goal)) return unknown("goal", parts[2]);
        } else {
            return "unknown token kind <" + std::string(kind) + ">";
        }
    }
    BuilderSettings::Cell cell;
    if (!BuilderSettings::Tile(text, cell) || cell.environment != EnvironmentType::None) return {};
    // The reader keeps no element of a cell without ground.
    return cell.element == ElementType::None ? "it yields neither an environment nor an element"
                                             : "its element stands on no environment";
}

// A cell's text on one line, shown as play shows a player's words.
std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return PlayTerminal::Printable(shown);
}

}  // namespace

bool LevelCommand::TryTable(const std::string& path, BuilderSettings::Rows& rows, std::string& reason) {
    if (std::error_code ec; std::filesystem::is_directory(path, ec)) {
        reason = "is not a file";
        return false;
    }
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
    bool any = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const std::string& text = rows[row][column];
            if (Trim(text).empty()) continue;
            any = true;
            if (const std::string why = Unread(text); !why.empty()) {
                err << "Can't encode level <" << path << ">: cell (" << row << ", " << column << ") <" << Shown(text)
                    << ">: " << Shown(why) << "\n";
                return 1;
            }
        }
    }
    if (!any) {
        err << "Can't encode level <" << path << ">: the table has no cell that is not empty\n";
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
