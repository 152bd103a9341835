/*
 * Exercises a fake Java bridge in both directions: C++ calls Java through AndroidJavaClass, and
 * the fake calls back into a registered proxy from another thread. The fake must be alive for its
 * class name to resolve, and SharpToJavaLaunch hands over the proxy, so the second test creates,
 * launches, sends and then calls back in that order.
 */
#include "Vantor/Services/Native/NativeJavaFake.h"

#include <gtest/gtest.h>

#include <thread>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Vantor {
namespace {

class RecordingProxy : public AndroidJavaProxy {
public:
    RecordingProxy() : AndroidJavaProxy("test.Bridge") {}
    std::optional<std::string> Invoke(const std::string& method,
                                      const std::vector<std::optional<std::string>>& args) override {
        // Keeps the first argument alone. A null one is stored as "(null)", so it differs from a
        // call without arguments, which stores an empty string.
        calls.emplace_back(method, args.empty() ? std::string() : args[0].value_or("(null)"));
        thread = std::this_thread::get_id();
        return method == "JavaToSharpSend" ? std::optional<std::string>("ok") : std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> calls;
    std::thread::id thread;
};

TEST(NativeJavaFakeTest, UnknownClassesFailEveryCall) {
    AndroidJavaClass missing("no.such.Class");
    EXPECT_FALSE(missing.Valid());
    auto result = missing.CallStatic("SharpToJavaLaunch", {});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no.such.Class"), std::string::npos);
}

TEST(NativeJavaFakeTest, LaunchSendAndCallBack) {
    NativeJavaFake fake("test.Native", std::string("3.1"));
    fake.AddManager("test.QKAppManager", std::map<std::string, std::optional<std::string>>{{"k", std::string("v")}});
    AndroidJavaClass native("test.Native");
    ASSERT_TRUE(native.Valid());
    auto proxy = std::make_shared<RecordingProxy>();
    auto launched = native.CallStatic("SharpToJavaLaunch", {proxy});
    EXPECT_EQ(launched.text, std::optional<std::string>("3.1"));
    EXPECT_TRUE(native.CallStatic("SharpToJavaExist", {std::optional<std::string>("test.QKAppManager")}).flag);
    // Lookup takes the full registered name; the part after the package is not enough.
    EXPECT_FALSE(native.CallStatic("SharpToJavaExist", {std::optional<std::string>("QKAppManager")}).flag);
    auto reply = native.CallStatic("SharpToJavaSend", {std::optional<std::string>("test.QKAppManager"),
                                                       std::optional<std::string>("k"), std::nullopt});
    EXPECT_EQ(reply.text, std::optional<std::string>("v"));
    EXPECT_EQ(fake.Keys("test.QKAppManager"), std::vector<std::string>{"k"});

    EXPECT_EQ(fake.SendFromThread("QKAppManager", "key", std::nullopt), std::optional<std::string>("ok"));
    // The reply came back as a return value, so Invoke has ended before the thread is read. Check
    // this before Log, whose own call into the proxy overwrites the field.
    EXPECT_NE(proxy->thread, std::this_thread::get_id());
    fake.Log("line");
    EXPECT_EQ(proxy->calls.back(), (std::pair<std::string, std::string>{"JavaToSharpLog", "line"}));

    fake.FailMethod("SharpToJavaSend", "java.lang.RuntimeException");
    EXPECT_FALSE(native.CallStatic("SharpToJavaSend", {}).ok);
}

}  // namespace
}  // namespace Vantor
