/*
 * Compares lengths, then bytes folded by tolower, which takes them as unsigned char because
 * negative arguments are undefined for it.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace QX::Ads::Tools {

// Unit ids compare ignoring letter case.
class AdIdComparer {
public:
    static bool Equals(const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    }
};

}  // namespace QX::Ads::Tools
