#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/Version.h"

namespace Quorvik::Engine {

// The package, platform and version condition of a configuration candidate.
// An empty list matches everything.
class AppVariant {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual const AppVariant& Variant() const = 0;
    };

    static const Version ResolveMinimum;

    AppVariant() = default;
    AppVariant(std::vector<std::string> packages, std::vector<std::string> platforms, std::vector<std::string> versions)
        : packages(std::move(packages)), platforms(std::move(platforms)), versions(std::move(versions)) {}

    bool ResolvePackageName(const std::string& package) const;
    bool ResolvePlatformName(const std::string& platform) const;

    static bool ResolvePackage(const AppVariant& variant, const std::string& package, const std::string& platform,
                               const std::string& version, Version& resolve);
    static bool ResolvePlatform(const AppVariant& variant, const std::string& platform, const std::string& version,
                                Version& resolve);
    static bool ResolveVersion(const AppVariant& variant, const std::string& version, Version& resolve);

    // The best candidate: the highest listed version not above the running one, the later
    // candidate winning ties. T has `const AppVariant& Variant() const`.
    template <typename T>
    static bool Resolve(const std::vector<T*>& values, const std::function<bool(const T&)>& predict,
                        const std::string& package, const std::string& platform, const std::string& version,
                        T*& resolve) {
        resolve = nullptr;
        Version best = ResolveMinimum;
        for (T* candidate : values) {
            if (candidate == nullptr || (predict && !predict(*candidate))) continue;
            Version v;
            if (ResolvePackage(candidate->Variant(), package, platform, version, v) && v >= best) {
                best = v;
                resolve = candidate;
            }
        }
        return resolve != nullptr;
    }

private:
    std::vector<std::string> packages;
    std::vector<std::string> platforms;
    std::vector<std::string> versions;
};

}  // namespace Quorvik::Engine
