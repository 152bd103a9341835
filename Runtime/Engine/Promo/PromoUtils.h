#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Helpers/UriExtension.h"
#include "Runtime/Engine/Promo/PromoValue.h"

namespace Quorvik::Engine {

// Promotion links: "<scheme>://promotion?<uid>=<payload>&…", the scheme being the bundle
// identifier without its dots.
class PromoUtils {
public:
    static constexpr const char* Host = "promotion";

    static std::string Deeplink(std::string_view package);
    static bool TryEncodePromo(const std::string& scheme, const std::vector<PromoValue>& promos, Uri& uri);
    static bool TryEncodePromo(const std::string& scheme, const UriExtension::QueryMap& query, Uri& uri);
    // False for a link of another scheme or host, an oversized query, or when the build has no
    // promotion key (then logged once per link).
    static bool TryDecodePromo(const std::string& scheme, const Uri& uri, std::vector<PromoValue>& promos);

    // The promotion key: 64 hexadecimal digits from the build setting TREVALO_PROMO_KEY; none
    // without it (or when it is not such a text).
    static std::optional<std::string> Key();
    // Tests and tools: replaces the built-in key (none restores it).
    static void SetKey(std::optional<std::string> key);
};

}  // namespace Quorvik::Engine
