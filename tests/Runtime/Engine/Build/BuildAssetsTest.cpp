/*
 * Loads build assets from the fixture folder and checks the records they are parsed into, for
 * script tags, Xcode settings, package registries, transcoding and icons. SetUp has to set the
 * resource root and register the asset types before a test calls Load. The Xcode tests also count
 * log lines through a capture that lives as long as the test body.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Runtime/Engine/Build/IconAsset.h"
#include "Runtime/Engine/Build/JavascriptAsset.h"
#include "Runtime/Engine/Build/PackageAsset.h"
#include "Runtime/Engine/Build/ProguardAsset.h"
#include "Runtime/Engine/Build/TranscodeAsset.h"
#include "Runtime/Engine/Build/XcodeAsset.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;

class BuildAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/startup/Resources");
        JavascriptAsset::RegisterAssetType();
        XcodeAsset::RegisterAssetType();
        PackageAsset::RegisterAssetType();
        TranscodeAsset::RegisterAssetType();
        IconAsset::RegisterAssetType();
        ProguardAsset::RegisterAssetType();
    }
    void TearDown() override {
        // Loaded assets are dropped before the root is reset, so that a later test cannot be given
        // one that came from this folder.
        Vantor::Resources::UnloadAll();
        Vantor::Resources::SetRoot("");
    }
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        return Vantor::Resources::Load<T>(path);
    }
    size_t Logged(DevCapture& capture, const std::string& text) {
        size_t count = 0;
        // The comparison adds 0 or 1, so this counts matching lines, and a line that holds the
        // text twice counts once.
        for (const auto& line : capture.Texts()) count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(BuildAssetsTest, ScriptTags) {
    auto script = Load<JavascriptAsset>("Build/Script");
    // Stops the test on a failed load, as the next line would otherwise read through a null
    // pointer.
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->Script(), "<script defer type=\"module\"></script>");
    auto source = Load<JavascriptAsset>("Build/Source");
    ASSERT_NE(source, nullptr);
    // A body is set between line breaks, while the tag above, which has no body, closes on the
    // same line.
    EXPECT_EQ(source->Script(), "<script async src=\"https://cdn.example/sdk.js\">\nconsole.log(1);\n</script>");
}

TEST_F(BuildAssetsTest, XcodeConfigReadsTargetsPlistAndPods) {
    // Created before the asset is loaded, so that lines logged while loading or parsing are both
    // caught.
    DevCapture capture;
    auto asset = Load<XcodeAsset>("Build/Xcode");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->Mobile());
    EXPECT_TRUE(asset->Debug());
    XcodeAsset::XcodeConfig config;
    ASSERT_TRUE(asset->Config(config));
    EXPECT_EQ(config.application.link, (std::vector<std::pair<std::string, bool>>{{"StoreKit.framework", true}}));
    EXPECT_EQ(config.application.property, (XcodeAsset::Pairs{{"ENABLE_BITCODE", "NO"}}));
    EXPECT_EQ(config.framework.build, (XcodeAsset::Pairs{{"SWIFT_VERSION", "5.0"}}));
    ASSERT_EQ(config.plist.array.size(), 1u);
    const auto& [key, items] = config.plist.array[0];
    EXPECT_EQ(key, "LSApplicationQueriesSchemes");
    ASSERT_EQ(items.size(), 2u);
    // An array element becomes a record of its own whose key is the element's position as text,
    // here "0" and on the next line "1".
    EXPECT_EQ(items[0].strings, (XcodeAsset::Pairs{{"0", "fb"}}));
    EXPECT_EQ(items[1].strings, (XcodeAsset::Pairs{{"1", "twitter"}}));
    // Plist values are kept in a separate list for each type, so code that writes them out has to
    // walk all the lists to miss nothing.
    EXPECT_EQ(config.plist.booleans, (std::vector<std::pair<std::string, bool>>{{"ITSAppUsesNonExemptEncryption", false}}));
    EXPECT_EQ(config.plist.integers, (std::vector<std::pair<std::string, int32_t>>{{"Version", 3}}));
    EXPECT_EQ(config.plist.floats, (std::vector<std::pair<std::string, float>>{{"Scale", 1.5f}}));
    ASSERT_EQ(config.plist.dictionary.size(), 1u);
    EXPECT_EQ(config.plist.dictionary[0].second.booleans.size(), 1u);
    ASSERT_EQ(config.pods.config.size(), 1u);
    // A pod entry is a tuple: the name comes first and the build settings are its third part.
    EXPECT_EQ(std::get<0>(config.pods.config[0]), "FirebaseCore");
    EXPECT_EQ(std::get<2>(config.pods.config[0]), (XcodeAsset::Pairs{{"ARCHS", ""}}));
    EXPECT_EQ(Logged(capture, "Parse config <"), 1u);
}

TEST_F(BuildAssetsTest, XcodeConfigFailuresAreLoggedAndLeaveEmptyRecords) {
    DevCapture capture;
    for (const char* name : {"Build/XcodeNoBody", "Build/XcodeBadLink"}) {
        auto asset = Load<XcodeAsset>(name);
        ASSERT_NE(asset, nullptr) << name;
        XcodeAsset::XcodeConfig config;
        // A leftover value, to show that Config empties the record even when it fails. A caller
        // that ignores the result then gets nothing old.
        config.plist.strings.emplace_back("stale", "value");
        EXPECT_FALSE(asset->Config(config)) << name;
        EXPECT_TRUE(config.plist.strings.empty());
        EXPECT_TRUE(config.application.link.empty());
    }
    // The capture spans both rounds of the loop, so 2 means one error line for each broken asset.
    EXPECT_EQ(Logged(capture, "Check config error <"), 2u);
}

TEST_F(BuildAssetsTest, RegistryTokensComeFromTheBuildEnvironment) {
    auto package = Load<PackageAsset>("Build/Package");
    ASSERT_NE(package, nullptr);
    const auto& content = package->Content();
    ASSERT_EQ(content.dependencies.size(), 1u);
    EXPECT_EQ(content.dependencies[0].version, "1.2.0");
    ASSERT_EQ(content.registers.size(), 1u);
    EXPECT_EQ(content.registers[0].scopes, std::vector<std::string>{"com.quorvik"});
    ASSERT_EQ(content.auths.size(), 1u);
    ::unsetenv("TREVALO_TEST_REGISTRY_TOKEN");
    EXPECT_EQ(content.auths[0].Token(), "");
    ::setenv("TREVALO_TEST_REGISTRY_TOKEN", "npm_from_env", 1);
    // The asset was not loaded again, so Token reads the environment when it is called and does
    // not keep a value from loading.
    EXPECT_EQ(content.auths[0].Token(), "npm_from_env");
    ::unsetenv("TREVALO_TEST_REGISTRY_TOKEN");
    // A token written into the asset is refused rather than carried.
    EXPECT_EQ(Load<PackageAsset>("Build/PackageWithToken"), nullptr);
}

TEST_F(BuildAssetsTest, TranscodeAndIconRecords) {
    auto transcode = Load<TranscodeAsset>("Build/Transcode");
    ASSERT_NE(transcode, nullptr);
    using FF = TranscodeUtils::FFMPEG;
    // Rates and codecs arrive as enum values, while the bit rates are plain numbers.
    EXPECT_EQ(transcode->Video().optionsVideo.videoRate, FF::VideoRate::fps60);
    EXPECT_EQ(transcode->Video().optionsVideo.bitRate, 1000);
    EXPECT_EQ(transcode->Audio().options.audioCodec, FF::AudioCodec::Opus);
    EXPECT_EQ(transcode->Audio().options.audioRate, FF::AudioRate::Hz44100);
    EXPECT_EQ(transcode->Audio().options.bitRate, 96);
    EXPECT_EQ(transcode->Audio().clip.size(), 2u);
    auto icon = Load<IconAsset>("Build/Icon");
    ASSERT_NE(icon, nullptr);
    // The size is asserted first because the lines below index the list, which would be undefined
    // on an empty one.
    ASSERT_EQ(icon->Apple().size(), 1u);
    EXPECT_EQ(icon->Apple()[0].variant, IconAsset::AppleVariantIphone);
    EXPECT_EQ(icon->Apple()[0].size, 180);
}
