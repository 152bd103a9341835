/*
 * Checks a relative path twice: first its text alone, then its resolved place on disk against the
 * resolved root. The output file is set on success and otherwise left as it was.
 */
#include "Vantor/Resources/ResourcePath.h"

#include <algorithm>
#include <system_error>

namespace Vantor {

namespace fs = std::filesystem;

bool ResourcePath::IsSafe(const std::string& relative, std::string& error) {
    if (relative.empty()) {
        error = "empty path";
        return false;
    }
    if (relative.size() > MaxLength) {
        error = "path too long";
        return false;
    }
    if (relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos) {
        error = "bad character in path";
        return false;
    }
    if (relative[0] == '/') {
        error = "absolute path";
        return false;
    }
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "a/" the second
    // pass starts at 2 and finds an empty part.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            error = "path leaves its folder or has an empty part";
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool ResourcePath::TryResolve(const fs::path& root, const std::string& relative, fs::path& file, std::string& error) {
    if (!IsSafe(relative, error)) return false;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(root, ec);
    if (ec) {
        error = "bad root folder";
        return false;
    }
    fs::path full = fs::weakly_canonical(base / relative, ec);
    if (ec) {
        error = "cannot resolve path";
        return false;
    }
    // Links inside the root may point anywhere; the resolved file must stay below it.
    auto [rootEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // The comparison goes by whole path parts, so with root /data/res the file /data/resold/x is
    // refused at the second folder. A path equal to the root is refused too.
    if (rootEnd != base.end() || fullIt == full.end()) {
        error = "path leaves its folder";
        return false;
    }
    file = full;
    return true;
}

}  // namespace Vantor
