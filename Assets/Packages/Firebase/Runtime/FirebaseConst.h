#pragma once

#include <string>
#include <vector>

namespace Quorvik::Third {

// The Firebase integration's fixed names and paths.
class FirebaseConst {
public:
    // The native Firebase libraries, for editor tooling.
    static const std::vector<std::string>& PackageFirebaseBundles();
    // The absolute streaming-assets folder.
    static std::string PathGoogleFirebaseFolder();
    // The desktop configuration of editor runs.
    static std::string PathGoogleFirebaseDesktopJson();
    static void FirebaseQuarantine() {}
};

}  // namespace Quorvik::Third
