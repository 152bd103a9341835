#pragma once

#include <string>

namespace Vantor {

// The system's time zones: the compiled rules under the zoneinfo folder, listed by tzdata's
// zone1970.tab, then zone.tab.
class TimeZones {
public:
    // The first listed zone whose compiled rules are byte-identical to `zone`'s; `zone` itself
    // when none is, or when its rules cannot be read.
    static std::string SameRules(const std::string& zone);
    // Tests: another zoneinfo folder; empty restores the system's.
    static void SetFolder(std::string folder);
};

}  // namespace Vantor
