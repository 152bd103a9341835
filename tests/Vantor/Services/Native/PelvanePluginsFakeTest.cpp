/*
 * Checks the scripted Java plugin classes and the native popups. A plugin call can answer in
 * several ways: by a message that reaches a named scene object some frames later, by a returned
 * object, by a static field, or by a proxy called on another thread. The fixture binds the main
 * thread, opens a scene for the receivers and collects console lines, so a dropped message can be
 * recognised by its log text.
 */
#include "Vantor/Services/Native/PelvanePluginsFake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Services/Native/MobileNativePopups.h"
#include "Vantor/Services/Native/NativeMessage.h"

namespace Vantor {
namespace {

class Receiver : public Behaviour, public NativeMessageReceiver {
public:
    std::vector<std::pair<std::string, std::string>> taken;
    // The result tells the sender whether the message was taken. Returning false for a method
    // other than OnSuccess is what leads to the "has no receiver" line checked below.
    bool OnNativeMessage(const std::string& method, const std::string& text) override {
        if (method != "OnSuccess") return false;
        taken.emplace_back(method, text);
        return true;
    }
};

// Invoke runs on a thread of the fake while the test thread reads the fields, so both sides hold
// the lock while they touch them.
class ThreadProxy : public AndroidJavaProxy {
public:
    ThreadProxy() : AndroidJavaProxy("com.pelvane.InstallReferrerCallback") {}
    std::optional<std::string> Invoke(const std::string& method,
                                      const std::vector<std::optional<std::string>>& args) override {
        std::lock_guard guard(lock);
        // The parameter hides the field of the same name, so this-> is needed to store it.
        this->method = method;
        text = args.empty() ? "" : args[0].value_or("");
        thread = std::this_thread::get_id();
        return std::nullopt;
    }
    std::mutex lock;
    std::string method;
    std::string text;
    std::thread::id thread;
};

class PelvanePluginsNativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        MainThread::Bind();
        // Work left in the queue by an earlier test is dealt with before the console writer is
        // installed, so its output cannot end up in this test's lines.
        MainThread::Drain();
        Debug::SetConsoleWriter([this](const std::string& line) { lines.push_back(line); });
        SceneManager::SetActiveScene(SceneManager::CreateScene("Test"));
    }
    void TearDown() override {
        Player::Reset();
        MainThread::Drain();
        // The writer captures the fixture, so it has to go before the fixture is destroyed. It is
        // removed after the reset and the drain, whose output can still be written to a living
        // fixture.
        Debug::SetConsoleWriter(nullptr);
        // Popups are held in static state; one left open would show up in the next test.
        MobileNativePopups::Reset();
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

TEST_F(PelvanePluginsNativeTest, AMessageReachesItsNamedObjectAfterItsFramesAndIsDroppedWithoutIt) {
    PelvanePluginsFake fake;
    // The object name here must match the one created below. The last argument is the delay in
    // frames: with 3, steps one to three deliver nothing and the fourth brings the message.
    fake.Set(PelvanePluginsFake::IDFAPlugin, "getIDFA",
             PelvanePluginsFake::Messages("Callback", "OnSuccess", "id-1;false", 3));
    auto* receiver = SceneObject::Create("Callback")->AddComponent<Receiver>();
    AndroidJavaClass plugin(PelvanePluginsFake::IDFAPlugin);
    EXPECT_TRUE(plugin.CallStatic("getIDFA", {}).ok);
    Player::Step(3);
    EXPECT_TRUE(receiver->taken.empty());
    Player::Step(1);
    ASSERT_EQ(receiver->taken.size(), 1u);
    EXPECT_EQ(receiver->taken[0].second, "id-1;false");

    // Both drops return false, and the log tells them apart: here the object exists but refuses
    // the method, while further down there is no object with that name.
    EXPECT_FALSE(NativeMessage::Send("Callback", "OnOther", "x"));
    EXPECT_TRUE(Logged("SendMessage: <Callback> has no receiver of <OnOther>, dropped"));
    EXPECT_FALSE(NativeMessage::Send("Nobody", "OnSuccess", "x"));
    EXPECT_TRUE(Logged("SendMessage: no object <Nobody> for <OnSuccess>, dropped"));
    EXPECT_EQ(fake.Count(PelvanePluginsFake::IDFAPlugin, "getIDFA"), 1);
}

TEST_F(PelvanePluginsNativeTest, ResultsOfEveryKindAndScriptedFailures) {
    auto profile = Device::Profile();
    // The profile counts in mebibytes and the plugin in bytes: 3072 * 1024 * 1024 = 3221225472.
    // That is above the 32-bit signed maximum of 2147483647, so the value also shows that the long
    // is not cut short.
    profile.systemMemorySize = 3072;
    Device::SetProfile(profile);
    PelvanePluginsFake fake;
    AndroidJavaClass memory(PelvanePluginsFake::MemoryPlugin);
    const auto info = memory.CallStatic("getMemoryInfo", {});
    ASSERT_TRUE(info.ok && info.object);
    int64_t total = 0;
    // Starts as true, so a read that left it untouched would fail the check for false.
    bool low = true;
    EXPECT_TRUE(info.object->TryGetLong("totalMem", total));
    EXPECT_EQ(total, int64_t{3221225472});
    EXPECT_TRUE(info.object->TryGetBool("lowMemory", low));
    EXPECT_FALSE(low);
    EXPECT_FALSE(info.object->TryGetBool("totalMem", low));  // a long is no boolean
    EXPECT_EQ(AndroidJavaClass(PelvanePluginsFake::BuildVersion).GetStatic("SDK_INT").integer, 34);
    fake.Fail(PelvanePluginsFake::CarrierData, "getCarrierData", "java.lang.SecurityException: no phone");
    const auto failed = AndroidJavaClass(PelvanePluginsFake::CarrierData).CallStatic("getCarrierData", {});
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "java.lang.SecurityException: no phone");
    EXPECT_FALSE(AndroidJavaClass(PelvanePluginsFake::CarrierData).CallStatic("getOther", {}).ok);
}

TEST_F(PelvanePluginsNativeTest, AProxyAnswersFromANativeThread) {
    PelvanePluginsFake fake;
    auto proxy = std::make_shared<ThreadProxy>();
    AndroidJavaClass install(PelvanePluginsFake::InstallData);
    EXPECT_TRUE(install.CallStatic("requestReferrerInstallData", {proxy}).ok);
    // Waits for the callback's thread to finish; without it the fields could be read before Invoke
    // has filled them.
    fake.JoinThreads();
    std::lock_guard guard(proxy->lock);
    EXPECT_EQ(proxy->method, "onCompleted");
    EXPECT_NE(proxy->text.find("install_referrer"), std::string::npos);
    EXPECT_NE(proxy->thread, std::this_thread::get_id());
    EXPECT_FALSE(install.CallStatic("requestReferrerInstallData", {}).ok);  // no callback given
}

TEST_F(PelvanePluginsNativeTest, PopupsAreRecordedAndClosedOldestFirst) {
    std::vector<std::string> heard;
    MobileNativePopups::ShowMessage("T", "M", "OK", [&] { heard.push_back("message"); });
    MobileNativePopups::ShowDialog("T2", "M2", "Yes", "No", [&](MobileNativePopups::Result r) {
        heard.push_back(r == MobileNativePopups::Result::Yes ? "yes" : "other");
    });
    ASSERT_EQ(MobileNativePopups::Shown().size(), 2u);
    EXPECT_EQ(MobileNativePopups::Shown()[1].noButton, "No");
    // Closes the message box, which was opened first. Its callback takes no result, so the No
    // passed here does not reach it.
    EXPECT_TRUE(MobileNativePopups::Close(MobileNativePopups::Result::No));
    // Now the dialog is the oldest. It hears Dismissed, which is not Yes, and notes "other". The
    // next Close finds nothing open and returns false.
    EXPECT_TRUE(MobileNativePopups::Close(MobileNativePopups::Result::Dismissed));
    EXPECT_FALSE(MobileNativePopups::Close(MobileNativePopups::Result::Yes));
    EXPECT_EQ(heard, (std::vector<std::string>{"message", "other"}));
    EXPECT_EQ(MobileNativePopups::OpenCount(), 0u);
}

}  // namespace
}  // namespace Vantor
