#include "Runtime/Engine/App/AppVariant.h"

#include <algorithm>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

const Version AppVariant::ResolveMinimum{0, 0, 0};

bool AppVariant::ResolvePackageName(const std::string& package) const {
    return packages.empty() || std::find(packages.begin(), packages.end(), package) != packages.end();
}

bool AppVariant::ResolvePlatformName(const std::string& platform) const {
    return platforms.empty() || std::find(platforms.begin(), platforms.end(), platform) != platforms.end();
}

bool AppVariant::ResolvePackage(const AppVariant& variant, const std::string& package, const std::string& platform,
                                const std::string& version, Version& resolve) {
    resolve = Version();
    if (!variant.ResolvePackageName(package)) return false;
    return ResolvePlatform(variant, platform, version, resolve);
}

bool AppVariant::ResolvePlatform(const AppVariant& variant, const std::string& platform, const std::string& version,
                                 Version& resolve) {
    resolve = Version();
    if (!variant.ResolvePlatformName(platform)) return false;
    return ResolveVersion(variant, version, resolve);
}

bool AppVariant::ResolveVersion(const AppVariant& variant, const std::string& version, Version& resolve) {
    resolve = Version();
    if (variant.versions.empty()) {
        resolve = ResolveMinimum;
        return true;
    }
    Version running;
    if (!StringExtension::ExtTryToVersion(version, running)) return false;
    Version best = ResolveMinimum;
    for (const auto& listed : variant.versions) {
        Version v;
        if (StringExtension::ExtTryToVersion(listed, v) && v <= running && v > best) best = v;
    }
    resolve = best;
    return best != ResolveMinimum;
}

}  // namespace Quorvik::Engine
