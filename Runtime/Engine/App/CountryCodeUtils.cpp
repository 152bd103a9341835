/*
 * Turns a compiled-in table of country and time-zone rows into an ordered list and a zone lookup,
 * each built once on first use, and resolves a zone identifier to a country code through the
 * lookup.
 */
#include "Runtime/Engine/App/CountryCodeUtils.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {
namespace {

struct Row {
    const char* country;
    const char* zone;
};

constexpr Row Rows[] = {
#include "Runtime/Engine/App/CountryCodeTable.inc"
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& CountryCodeUtils::CountryCode2TimeZone() {
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        rows.reserve(std::size(Rows));
        for (const Row& row : Rows) rows.emplace_back(row.country, row.zone);
        return rows;
    }();
    return list;
}

const std::unordered_map<std::string, std::string>& CountryCodeUtils::TimeZone2CountryCode() {
    static const std::unordered_map<std::string, std::string> map = [] {
        std::unordered_map<std::string, std::string> zones;
        zones.reserve(std::size(Rows));
        // emplace keeps the first row for a zone, so if a zone were listed twice the earlier
        // country would win.
        for (const Row& row : Rows) zones.emplace(row.zone, row.country);
        return zones;
    }();
    return map;
}

bool CountryCodeUtils::TryFromTimeZone(std::string_view identifier, CountryCode& code) {
    code = CountryCode::GB;
    const auto& zones = TimeZone2CountryCode();
    auto found = zones.find(std::string(identifier));
    if (found == zones.end()) return false;
    // Parsed into a local, so a country text that is not in the enum leaves `code` at GB.
    CountryCode parsed{};
    if (!StringExtension::ExtTryToEnum(found->second, parsed)) return false;
    code = parsed;
    return true;
}

}  // namespace Quorvik::Engine
