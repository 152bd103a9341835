#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Native/IconNative.h"
#include "Runtime/Engine/Native/NativeManager.h"
#include "Runtime/Engine/Native/PopupNative.h"
#include "Runtime/Engine/Native/ProfilerNative.h"
#include "Runtime/Engine/Native/VibrateNative.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Native/NativeFixture.h"

namespace Quorvik::Engine {
namespace {

using NativeBridgeTest = NativeFixture;

TEST_F(NativeBridgeTest, EditorLaunchReportsEveryVariantInertAndServicesFallBack) {
    EXPECT_EQ(LaunchEditor(),
              "\nNativePluginCpp<0.0.0>\nNativePluginJava<0.0.0>\nNativePluginObjc<0.0.0>\nNativePluginWeb<0.0.0>\n");
    EXPECT_FALSE(Native::IsJava());
    EXPECT_FALSE(Native::IsObjc());
    EXPECT_EQ(AppNative::Info::SpaceScreen(ViewValue::SpaceType::RightTop), ViewValue::SpaceType::LeftBottom);
    EXPECT_EQ(AppNative::Info::DensityScreen(), 1.0f);
    EXPECT_EQ(AppNative::Info::ResolutionScreen(), std::make_tuple(0.0f, 0.0f));
    EXPECT_FALSE(AppNative::Info::TabletDevice());
    EXPECT_TRUE(AppNative::NativeManager()->CanToNativeSend());
    // Icons and vibration have no fallback: an inert channel.
    EXPECT_FALSE(IconNative::NativeManager()->CanToNativeSend());
    EXPECT_FALSE(IconNative::AlternateIcon());
    EXPECT_EQ(IconNative::AlternateIcons(), std::vector<std::string>{""});
    EXPECT_EQ(IconNative::AlternateIconName(), "");
}

TEST_F(NativeBridgeTest, NativeVersionDecidesWhetherTheAndroidVariantIsLive) {
    struct Case {
        std::optional<std::string> version;
        bool live;
        const char* line;
    };
    for (const Case& c : {Case{std::string("2.4.1"), true, "NativePluginJava<2.4.1>\n"},
                          Case{std::nullopt, true, "NativePluginJava<>\n"},
                          Case{std::string("0.0.0"), false, "NativePluginJava<0.0.0>\n"}}) {
        Native::Reset();
        std::string report = LaunchDevice(c.version);
        EXPECT_NE(report.find(c.line), std::string::npos) << report;
        EXPECT_EQ(Native::IsJava(), c.live) << report;
        EXPECT_TRUE(fake->Launched());
    }
}

TEST_F(NativeBridgeTest, DeviceBuildWithoutThePlatformClassIsInert) {
    EXPECT_EQ(Native::Launch(App::AppPlatform(true, false, true, false, "Android")),
              "\nNativePluginCpp<0.0.0>\nNativePluginJava<0.0.0>\nNativePluginObjc<0.0.0>\nNativePluginWeb<0.0.0>\n");
    EXPECT_FALSE(Native::IsJava());
}

TEST_F(NativeBridgeTest, InertAndFallbackChannels) {
    std::shared_ptr<INative> inert;
    EXPECT_TRUE(Native::Manager("QKAnyManager", inert));
    EXPECT_FALSE(inert->CanToNativeSend());
    EXPECT_EQ(inert->SharpToNativeReply("info_time_zone", std::nullopt), std::optional<std::string>(""));

    std::shared_ptr<INative> fallback;
    EXPECT_TRUE(Native::ManagerSharp<AppNative::SharpManager>(fallback));
    EXPECT_TRUE(fallback->CanToNativeSend());
    // An absent reply stays absent on a fallback channel.
    EXPECT_EQ(fallback->SharpToNativeReply("no_such_key", std::nullopt), std::nullopt);
    EXPECT_EQ(fallback->SharpToNativeSend("no_such_key", ""), "");
    EXPECT_EQ(fallback->SharpToNativeReply("info_space_screen", std::nullopt), std::optional<std::string>("LeftBottom"));
}

TEST_F(NativeBridgeTest, LiveSendsReachTheManagerByFullNameAndAbsentRepliesArriveEmpty) {
    LaunchDevice();
    fake->AddManager(Full("QKAppManager"), std::map<std::string, std::optional<std::string>>{
                                               {"package_value", std::string("on")}, {"info_time_zone", std::nullopt}});
    EXPECT_EQ(AppNative::PackageValue("com.quorvik.quality.target.dpi"), "on");
    EXPECT_EQ(AppNative::Info::TimeZone(), "");
    EXPECT_TRUE(AppNative::NativeManager()->CanToNativeSend());
    std::vector<Vantor::NativeJavaFake::Call> sends;
    for (const auto& call : fake->Calls())
        if (call.method == "SharpToJavaSend") sends.push_back(call);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[0].manager, "com.quorvik.plugin.QKAppManager");
    EXPECT_EQ(sends[0].key, "package_value");
    EXPECT_EQ(sends[0].value, std::optional<std::string>("com.quorvik.quality.target.dpi"));
    EXPECT_EQ(sends[1].key, "info_time_zone");
    EXPECT_EQ(sends[1].value, std::nullopt);
    // The profiler never uses the Android variant.
    EXPECT_FALSE(ProfilerNative::AvailableGpu("/captures"));
    EXPECT_TRUE(fake->Keys(Full("QKProfilerManager")).empty());
}

TEST_F(NativeBridgeTest, CallsFromTheNativeSideFindTheirReceiverByShortName) {
    LaunchDevice();
    AppNative::NativeManager();    // registered without a callback
    PopupNative::NativeManager();  // registered with one
    EXPECT_EQ(fake->SendFromThread("QKUnknownManager", "k", std::nullopt), std::optional<std::string>(""));
    EXPECT_EQ(fake->SendFromThread(Full("QKAppManager"), "k", std::nullopt), std::optional<std::string>(""));
    EXPECT_EQ(fake->SendFromThread("QKAppManager", "k", std::nullopt), std::nullopt);
    EXPECT_EQ(fake->SendFromThread("QKPopupManager", "", std::string("none")), std::nullopt);
}

TEST_F(NativeBridgeTest, FailingNativeCallsAreWarnedOncePerCallAndAnsweredNeutrally) {
    DevCapture log;
    LaunchDevice();
    fake->AddManager(Full("QKVibrateManager"), std::map<std::string, std::optional<std::string>>{});
    fake->FailMethod("SharpToJavaSend", "java.lang.IllegalStateException: gone");
    fake->FailMethod("SharpToJavaExist", "java.lang.IllegalStateException: gone");
    VibrateNative::Vibrate(VibrateNative::Type::LightImpact);
    EXPECT_EQ(AppNative::PackagePrefs(), "");
    EXPECT_FALSE(VibrateNative::NativeManager()->CanToNativeSend());
    std::vector<std::string> warnings;
    for (const auto& text : log.Texts())
        if (text.find("NativePluginJava") != std::string::npos) warnings.push_back(text.substr(text.find("]:") + 2));
    // Binding the vibrate channel asks whether its manager exists.
    EXPECT_EQ(warnings, (std::vector<std::string>{"<SharpToJavaExist> = java.lang.IllegalStateException: gone",
                                                  "<SharpToJavaSend> = java.lang.IllegalStateException: gone",
                                                  "<SharpToJavaSend> = java.lang.IllegalStateException: gone",
                                                  "<SharpToJavaExist> = java.lang.IllegalStateException: gone"}));
}

TEST_F(NativeBridgeTest, NativeLogLinesFromANativeThreadReachTheDeveloperLog) {
    DevCapture log;
    LaunchDevice();
    fake->LogFromThread("camera ready");
    Vantor::MainThread::Drain();
    bool found = false;
    for (const auto& text : log.Texts())
        if (text.find("Native]:Native message<camera ready>") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

TEST_F(NativeBridgeTest, ForwardingALogLineWhoseNativeSendFailsDoesNotLogAgain) {
    DevCapture log;
    LaunchDevice();
    fake->FailMethod("SharpToJavaSend", "java.lang.IllegalStateException: gone");
    // The sink forwards the line to the native log; that send fails but must not re-enter the sink.
    Dev::Log()->Message("Test", "hello");
    for (const auto& text : log.Texts()) EXPECT_EQ(text.find("SharpToJavaSend"), std::string::npos) << text;
    EXPECT_EQ(fake->Keys(Full("QKAppManager")).size(), 0u);  // the failing calls record nothing
}

}  // namespace
}  // namespace Quorvik::Engine
