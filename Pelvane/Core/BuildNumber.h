#pragma once

#include <string>

namespace Pelvane {

// The installed package's version code, from the package manager of the current activity on
// Android; the profile's build number elsewhere and when the call fails (logged once).
class BuildNumber {
public:
    static constexpr const char* PackageManagerClass = "android.content.pm.PackageManager";
    static std::string GetBuildNumber();
};

}  // namespace Pelvane
