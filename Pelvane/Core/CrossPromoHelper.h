#pragma once

#include <string>
#include <vector>

namespace Pelvane {

// The publisher's other apps (built-in resource "CrossPromoApps") and which are installed.
class CrossPromoHelper {
public:
    struct App {
        std::string BundleId;
        std::string UrlScheme;
    };
    static std::vector<App> Apps();
    static std::vector<std::string> InstalledApps();
};

}  // namespace Pelvane
