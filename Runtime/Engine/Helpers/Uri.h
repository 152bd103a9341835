#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvik::Engine {

// A parsed URI reference (RFC 3986 components), absolute or relative. Components keep their
// text as given; Query and Fragment include their leading "?" and "#" when present.
class Uri {
public:
    Uri() = default;

    // False for text with control characters, a bad scheme, a bad port, or a hierarchical
    // web scheme (http, https, ftp, ws, wss) without a host.
    static bool TryParse(std::string_view text, Uri& uri);

    bool IsAbsoluteUri() const { return !scheme_.empty(); }
    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    const std::string& Host() const { return host_; }
    int32_t Port() const { return port_; }  // -1 when none is written
    const std::string& Path() const { return path_; }
    const std::string& Query() const { return query_; }
    const std::string& Fragment() const { return fragment_; }
    const std::string& OriginalString() const { return original_; }

    // The same reference with its query replaced ("?" + query, or none for empty text).
    Uri WithQuery(std::string_view query) const;
    std::string ToString() const;

private:
    std::string original_;
    std::string scheme_;
    bool hasAuthority_ = false;
    std::string userInfo_;
    std::string host_;
    int32_t port_ = -1;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

}  // namespace Quorvik::Engine
