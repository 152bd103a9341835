#pragma once

#include <string>
#include <vector>

#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// Package-manager settings: dependencies, scoped registries and their logins.
class PackageAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.PackageAsset";
    static constexpr const char* ExtensionPackage = "package";
    static constexpr const char* EditorPropertyPackage = "package";
    // The build environment variable a registry login reads its token from, unless it names one.
    static constexpr const char* DefaultTokenVariable = "TREVALO_REGISTRY_TOKEN";

    struct PackageDependency {
        std::string name;
        std::string version;
    };
    struct PackageRegister {
        std::string name;
        std::string url;
        std::vector<std::string> scopes;
    };
    // The token never stands in the asset: it is read from the build environment when asked.
    class PackageAuth {
    public:
        PackageAuth() = default;
        PackageAuth(std::string url, std::string tokenVariable)
            : url(std::move(url)), tokenVariable(std::move(tokenVariable)) {}
        const std::string& Url() const { return url; }
        const std::string& TokenVariable() const { return tokenVariable; }
        // Empty when the variable is not set.
        std::string Token() const;

    private:
        std::string url;
        std::string tokenVariable = DefaultTokenVariable;
    };
    struct PackageContent {
        std::vector<PackageDependency> dependencies;
        std::vector<PackageRegister> registers;
        std::vector<PackageAuth> auths;
    };
    struct PackageEditor {
        PackageContent content;
    };

    // An asset file that carries a token in clear is refused.
    static void RegisterAssetType();
    const PackageContent& Content() const { return package.content; }

    PackageEditor package;
};

}  // namespace Quorvik::Engine
