#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/Uri.h"

namespace Quorvik::Engine {

// Reading and rewriting the query of a URI.
class UriExtension {
public:
    // Name/value pairs in order; ExtGetQuery gives each name once.
    using QueryMap = std::vector<std::pair<std::string, std::string>>;

    static std::string ExtQuery(const Uri& uri);
    // Pairs that do not unescape, have an empty name or an empty value after "=", or hold more
    // than one "=" are skipped; a lone name gives an empty value.
    static QueryMap ExtEnumerateQuery(const Uri& uri);
    // A name that occurs twice keeps its first place and its last value.
    static QueryMap ExtGetQuery(const Uri& uri);
    static Uri ExtSetQuery(const Uri& uri, const QueryMap& queries);
    static Uri ExtAppendQuery(const Uri& uri, const QueryMap& queries);
    // Sets "qkg" to a random whole number from 1 to 4241 (cache busting for table downloads).
    static Uri ExtAppendRandom(const Uri& uri);
};

}  // namespace Quorvik::Engine
