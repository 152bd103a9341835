/*
 * Edits a query by taking it apart into unescaped name/value pairs, changing the list and building
 * it up again. ExtAppendQuery goes through ExtGetQuery, SetOrAdd and ExtSetQuery, and
 * ExtAppendRandom is an append of one pair. The given Uri is not modified; an edit returns a new
 * one from WithQuery.
 */
#include "Runtime/Engine/Helpers/UriExtension.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Math/Random.h"

namespace Quorvik::Engine {

namespace {

void SetOrAdd(UriExtension::QueryMap& map, const std::string& name, const std::string& value) {
    for (auto& pair : map) {
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    }
    map.emplace_back(name, value);
}

std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::string UriExtension::ExtQuery(const Uri& uri) {
    const std::string& query = uri.Query();
    return !query.empty() && query[0] == '?' ? query.substr(1) : query;
}

UriExtension::QueryMap UriExtension::ExtEnumerateQuery(const Uri& uri) {
    QueryMap pairs;
    for (const std::string& part : Split(ExtQuery(uri), '&')) {
        // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its piece.
        // Plain padding does not: "t=ab==" gives four pieces and is dropped.
        const std::vector<std::string> pieces = Split(part, '=');
        std::string name;
        std::string value;
        if (pieces.size() == 2) {
            if (StringExtension::ExtTryDecodeUrl(pieces[0], name) && StringExtension::ExtTryDecodeUrl(pieces[1], value)) {
                pairs.emplace_back(std::move(name), std::move(value));
            }
        } else if (pieces.size() == 1) {
            if (StringExtension::ExtTryDecodeUrl(pieces[0], name)) pairs.emplace_back(std::move(name), std::string());
        }
    }
    return pairs;
}

UriExtension::QueryMap UriExtension::ExtGetQuery(const Uri& uri) {
    QueryMap map;
    // "a=1&b=2&a=3" gives (a, 3), (b, 2).
    for (const auto& [name, value] : ExtEnumerateQuery(uri)) SetOrAdd(map, name, value);
    return map;
}

Uri UriExtension::ExtSetQuery(const Uri& uri, const QueryMap& queries) {
    std::string query;
    for (const auto& [name, value] : queries) {
        std::string escapedName;
        if (!StringExtension::ExtTryEncodeUrl(name, escapedName)) continue;
        std::string escapedValue;
        // The result is not checked: a value that can't be escaped leaves empty text, and the name
        // is then written without "=", the form ExtEnumerateQuery reads as an empty value.
        StringExtension::ExtTryEncodeUrl(value, escapedValue);
        if (!query.empty()) query += '&';
        query += escapedName;
        bool blank = true;
        for (char c : escapedValue) {
            if (!(c == ' ' || (c >= '\t' && c <= '\r'))) blank = false;
        }
        if (!blank) query += "=" + escapedValue;
    }
    // With nothing usable in queries the present query stays, so an empty map does not clear it.
    // ExtQuery drops the "?" that WithQuery puts back.
    if (query.empty()) return uri.WithQuery(ExtQuery(uri));
    return uri.WithQuery(query);
}

Uri UriExtension::ExtAppendQuery(const Uri& uri, const QueryMap& queries) {
    // Existing pairs are rewritten along with the new ones, so repeats merge. Appending (b, 3) and
    // (c, "") to "a=1&b=2" gives "a=1&b=3&c".
    QueryMap map = ExtGetQuery(uri);
    for (const auto& [name, value] : queries) {
        if (!name.empty()) SetOrAdd(map, name, value);
    }
    return ExtSetQuery(uri, map);
}

Uri UriExtension::ExtAppendRandom(const Uri& uri) {
    // An existing "qkg" is replaced, so repeated calls do not pile up.
    return ExtAppendQuery(uri, {{"qkg", std::to_string(Vantor::Random::Range(1, 4242))}});
}

}  // namespace Quorvik::Engine
