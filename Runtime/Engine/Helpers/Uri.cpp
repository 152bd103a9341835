/*
 * Splits a URI reference into components by cutting at its delimiters in a fixed order, and joins
 * them again. TryParse works on a shrinking view: scheme from the front, fragment and query from
 * the back, then the authority, with the remainder as path. It fills a local Uri and hands it over
 * only on success, so a failed parse leaves an empty one. WithQuery changes a copy and refreshes
 * its original text through ToString.
 */
#include "Runtime/Engine/Helpers/Uri.h"

#include <cctype>

namespace Quorvik::Engine {

namespace {

bool ValidScheme(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool NeedsHost(const std::string& scheme) {
    std::string lower;
    for (char c : scheme) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "http" || lower == "https" || lower == "ftp" || lower == "ws" || lower == "wss";
}

}  // namespace

bool Uri::TryParse(std::string_view text, Uri& uri) {
    // text must not view a string held by uri, which is reset before text is read.
    uri = Uri();
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == ' ') return false;
    }
    Uri r;
    r.original_ = std::string(text);
    std::string_view rest = text;
    // scheme: only when ":" comes before any of "/?#"
    const size_t colon = rest.find(':');
    const size_t delimiter = rest.find_first_of("/?#");
    // In "a/b:c" the slash comes first, so the colon belongs to the path; "localhost:80" reads as
    // scheme "localhost" with path "80".
    if (colon != std::string_view::npos && (delimiter == std::string_view::npos || colon < delimiter)) {
        if (!ValidScheme(rest.substr(0, colon))) return false;
        r.scheme_ = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    // The fragment is cut first because it may hold a "?": "p#x?y" has the fragment "#x?y" and no
    // query.
    const size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        r.fragment_ = std::string(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    const size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        r.query_ = std::string(rest.substr(question));
        rest = rest.substr(0, question);
    }
    if (rest.substr(0, 2) == "//") {
        r.hasAuthority_ = true;
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        const size_t at = authority.rfind('@');
        if (at != std::string_view::npos) {
            r.userInfo_ = std::string(authority.substr(0, at));
            authority.remove_prefix(at + 1);
        }
        // A port follows the last ":" outside an IPv6 literal.
        const size_t bracket = authority.rfind(']');
        // "[::1]" has its last ":" before the "]" and so no port, while "[::1]:80" splits into
        // "[::1]" and 80.
        const size_t portColon = authority.rfind(':');
        if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
            const std::string_view port = authority.substr(portColon + 1);
            authority = authority.substr(0, portColon);
            if (!port.empty()) {
                // Five digits keep value at 99999 or less, well inside int32_t, ahead of the range
                // check.
                if (port.size() > 5) return false;
                int32_t value = 0;
                for (char c : port) {
                    if (c < '0' || c > '9') return false;
                    value = value * 10 + (c - '0');
                }
                if (value > 65535) return false;
                r.port_ = value;
            }
        }
        r.host_ = std::string(authority);
    }
    r.path_ = std::string(rest);
    if (r.IsAbsoluteUri() && NeedsHost(r.scheme_) && r.host_.empty()) return false;
    uri = std::move(r);
    return true;
}

Uri Uri::WithQuery(std::string_view query) const {
    Uri r = *this;
    r.query_ = query.empty() ? std::string() : "?" + std::string(query);
    // "//h" with the query "a=1" becomes "//h/?a=1"; the slash is added for an empty query too.
    if (r.hasAuthority_ && r.path_.empty()) r.path_ = "/";
    // Must follow the changes above, since ToString reads those fields.
    r.original_ = r.ToString();
    return r;
}

// Empty user info and an empty port leave no trace in the components, so "//@h:/p" comes back as
// "//h/p".
std::string Uri::ToString() const {
    std::string out;
    if (!scheme_.empty()) out += scheme_ + ":";
    if (hasAuthority_) {
        out += "//";
        if (!userInfo_.empty()) out += userInfo_ + "@";
        out += host_;
        if (port_ >= 0) out += ":" + std::to_string(port_);
    }
    out += path_ + query_ + fragment_;
    return out;
}

}  // namespace Quorvik::Engine
