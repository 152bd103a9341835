/*
 * Checks both directions of the Firebase native channel: the debug switch going out and the info
 * text coming back. A fake manager records each message in order, and the test then compares the
 * record with the calls made.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseNative.h"

#include <gtest/gtest.h>

#include "Vantor/Services/Native/NativeJavaFake.h"
#include "tests/Runtime/Engine/Native/NativeFixture.h"

namespace Quorvik::Engine {
namespace {

using FirebaseNativeTest = NativeFixture;

TEST_F(FirebaseNativeTest, TheChannelTellsTheDebugModeAndAsksTheInfo) {
    LaunchDevice();
    std::vector<std::pair<std::string, std::string>> sent;
    // Only "info" is answered; the other keys return no value, as Debug expects no reply. A
    // missing value is recorded as "(null)", so it stays distinct from an empty string.
    fake->AddManager(Full(Quorvik::Third::FirebaseNative::Name),
                     [&sent](const std::string& key, const std::optional<std::string>& value) -> std::optional<std::string> {
                         sent.emplace_back(key, value.value_or("(null)"));
                         if (key == "info") return std::string("sdk 12.0");
                         return std::nullopt;
                     });
    Quorvik::Third::FirebaseNative::Debug(true);
    Quorvik::Third::FirebaseNative::Debug(false);
    EXPECT_EQ(Quorvik::Third::FirebaseNative::Info(), "sdk 12.0");
    // Two Debug calls and one Info call make three messages; the assertion protects the indexing
    // below.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"state", "1"}));
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"state", "0"}));
    EXPECT_EQ(sent[2].first, "info");
}

}  // namespace
}  // namespace Quorvik::Engine
