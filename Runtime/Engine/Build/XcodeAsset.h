#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/PlistValue.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// Edits of the generated iOS project, held as property-list XML.
class XcodeAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.XcodeAsset";
    static constexpr const char* EditorExtension = "xcode";
    static constexpr const char* EditorPropertyMobile = "mobile";
    static constexpr const char* EditorPropertyTV = "tv";
    static constexpr const char* EditorPropertyMac = "mac";
    static constexpr const char* EditorPropertyDebug = "debug";
    static constexpr const char* EditorPropertyBody = "body";

    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct XcodeConfigTarget {
        std::vector<std::pair<std::string, bool>> link;
        Pairs property;
        Pairs embed;
        Pairs build;
        Pairs pod;
    };
    struct XcodeConfigPlist {
        struct Dictionary;
        struct Array;
        Pairs strings;
        std::vector<std::pair<std::string, bool>> booleans;
        std::vector<std::pair<std::string, int32_t>> integers;
        std::vector<std::pair<std::string, float>> floats;
        std::vector<Dictionary> dictionary;
        std::vector<Array> array;
    };
    struct XcodeConfigPods {
        std::vector<std::tuple<std::string, Pairs, Pairs>> config;
    };
    // The application target, the framework target, the Info.plist and the pods.
    struct XcodeConfig {
        XcodeConfigTarget application;
        XcodeConfigTarget framework;
        XcodeConfigPlist plist;
        XcodeConfigPods pods;
    };

    static void RegisterAssetType();

    bool Mobile() const { return mobile; }
    bool TV() const { return tv; }
    bool Mac() const { return mac; }
    bool Debug() const { return debug; }
    // Fresh records are handed out first, so the caller has them even when this fails.
    bool Config(XcodeConfig& xcode) const;

    bool mobile = true;
    bool tv = false;
    bool mac = false;
    bool debug = false;
    std::shared_ptr<Vantor::TextAsset> body;
};

// A nested map or a list under its key.
struct XcodeAsset::XcodeConfigPlist::Dictionary {
    std::string first;
    XcodeConfigPlist second;
};
struct XcodeAsset::XcodeConfigPlist::Array {
    std::string first;
    std::vector<XcodeConfigPlist> second;
};

}  // namespace Quorvik::Engine
