/*
 * Answers static calls on a fixed set of platform classes from a table keyed by class and method.
 * The constructor fills the table from the device profile and then registers each class, and Set
 * or Fail replaces entries later. Static records a call, copies its answer under the lock, then
 * works with the lock released: first the reply, then a posted message, then a call on the proxy.
 * Threads started for proxy calls are kept until JoinThreads collects them.
 */
#include "Vantor/Services/Native/PelvanePluginsFake.h"

#include <climits>
#include <memory>

#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Services/Native/NativeMessage.h"

namespace Vantor {
namespace {

JavaResult Null(const std::vector<JavaArg>&) { return JavaResult::Text(std::nullopt); }

// Makes a JSON string: quotes and backslashes get a backslash, so say "hi" becomes "say \"hi\"".
// Control characters are dropped rather than escaped. The unsigned cast keeps UTF-8 bytes of 0x80
// and up, which would compare as negative where char is signed.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

}  // namespace

PelvanePluginsFake::Answer PelvanePluginsFake::Returns(JavaResult result) {
    Answer answer;
    // The result is stored in the lambda and copied out on each call, so one answer serves any
    // number of calls.
    answer.reply = [result = std::move(result)](const std::vector<JavaArg>&) { return result; };
    return answer;
}

PelvanePluginsFake::Answer PelvanePluginsFake::Messages(std::string object, std::string message, std::string text,
                                                        int32_t frames) {
    Answer answer;
    answer.sends = true;
    answer.object = std::move(object);
    answer.message = std::move(message);
    answer.text = std::move(text);
    answer.frames = frames;
    return answer;
}

// No reply is set, so the call itself returns null and the text reaches the program through the
// proxy alone.
PelvanePluginsFake::Answer PelvanePluginsFake::CallsBack(std::string proxyMethod, std::string text, bool fromThread) {
    Answer answer;
    answer.callsProxy = true;
    answer.proxyMethod = std::move(proxyMethod);
    answer.text = std::move(text);
    answer.fromThread = fromThread;
    return answer;
}

const std::vector<std::string>& PelvanePluginsFake::ClassNames() {
    static const std::vector<std::string> names = {IDFAPlugin,   SetAppIdPlugin,    LanguageCode, MemoryPlugin,
                                                   StartupTime,  CrossPromoAppCheck, CarrierData, DeviceData,
                                                   InstallData,  InstallSourceData, PushTokenUtils, BuildVersion,
                                                   PackageManager, SystemProperties};
    return names;
}

PelvanePluginsFake::PelvanePluginsFake() {
    // Fills the table before the classes are registered, so the first call to arrive already finds
    // its answer.
    Defaults();
    for (const std::string& name : ClassNames()) {
        AndroidJavaClass::Register(name, [this, name](const std::string& method, const std::vector<JavaArg>& args) {
            return Static(name, method, args);
        });
    }
}

PelvanePluginsFake::~PelvanePluginsFake() {
    for (const std::string& name : ClassNames()) AndroidJavaClass::Unregister(name);
    // Destroying a std::thread that is still joinable ends the process, so the threads are joined
    // before the members go.
    JoinThreads();
}

// Profile values are turned into results here, once; a profile changed later does not alter them
// until the answers are set again.
void PelvanePluginsFake::Defaults() {
    const DeviceProfile& device = Device::Profile();
    // A silent answer has no reply, so the cached lookup gives null, while getIDFA below delivers
    // an id by message.
    Set(IDFAPlugin, "getCachedIDFA", Silent());
    Set(IDFAPlugin, "getIDFA",
        Messages("IDFAPluginAndroidCallback", "OnSuccess", "4f3c2a1e-8b7d-4c6e-9a5f-1d2e3f405162;false", 2));
    Set(SetAppIdPlugin, "getCachedSetAppId", Silent());
    Set(SetAppIdPlugin, "getSetAppId",
        Messages("SetAppIdPluginAndroidCallback", "OnCompleted", "9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d", 2));
    Set(LanguageCode, "getDefaultLocale", Returns(JavaResult::Text(std::string("en-US"))));
    // The profile's size is multiplied by 1048576 to get bytes, widened to 64 bits first because
    // 8192 already gives 8589934592. Three eighths are reported as available, here 3221225472.
    const int64_t total = static_cast<int64_t>(device.systemMemorySize) * 1048576;
    JavaObject memory;
    memory.fields = {{"totalMem", total}, {"availMem", total / 8 * 3}, {"lowMemory", false}};
    Set(MemoryPlugin, "getMemoryInfo", Returns(JavaResult::Object(memory)));
    // The application object came up a little before the engine's clock started.
    Answer startup;
    // Computed on each call, unlike the fixed answers around it: 2.5 seconds on the engine's clock
    // gives 2500 + 180 = 2680 milliseconds.
    startup.reply = [](const std::vector<JavaArg>&) {
        return JavaResult::Integer(static_cast<int64_t>(Time::realtimeSinceStartupAsDouble() * 1000.0) + 180);
    };
    Set(StartupTime, "timeSinceOnCreate", startup);
    Set(CrossPromoAppCheck, "check", Returns(JavaResult::Flag(false)));
    Set(CarrierData, "getCarrierData",
        Returns(JavaResult::Text(R"({"carrier_name":"Vantor Mobile","mcc":"262","mnc":"01","country_iso":")" +
                                 device.region + "\"}")));
    Set(DeviceData, "getDeviceData",
        Returns(JavaResult::Text("{\"model\":" + Quoted(device.deviceModel) + ",\"name\":" + Quoted(device.deviceName) +
                                 ",\"os\":" + Quoted(device.operatingSystem) + "}")));
    Set(InstallData, "getDeviceInstallData",
        Returns(JavaResult::Text("{\"package\":" + Quoted(device.identifier) + ",\"version_name\":" +
                                 Quoted(device.version) + ",\"version_code\":" + Quoted(device.buildNumber) + "}")));
    Set(InstallData, "getPlayStoreAvailableData", Returns(JavaResult::Text(std::string(R"({"available":true})"))));
    Set(InstallData, "requestReferrerInstallData",
        CallsBack("onCompleted", R"({"install_referrer":"utm_source=google-play&utm_medium=organic"})", true));
    Set(InstallSourceData, "getInstallSourceData",
        Returns(JavaResult::Text("{\"installing_package\":" + Quoted(device.installerName) + "}")));
    Set(PushTokenUtils, "getPushToken", Messages("PushTokenCallback", "OnPushTokenReceived", "vantor-push-token-1", 60));
    Set(BuildVersion, "SDK_INT", Returns(JavaResult::Integer(34)));
    Set(SystemProperties, "get", Returns(JavaResult::Text(std::string())));
    int64_t versionCode = 0;
    // Reads the leading digits and stops at the first other character: "120b7" gives 120, and an
    // empty or non-numeric build number gives 0. The size check also ends the loop on a long run
    // of digits, well before the 64-bit value could overflow.
    for (char c : device.buildNumber) {
        if (c < '0' || c > '9' || versionCode > INT32_MAX / 10) break;
        versionCode = versionCode * 10 + (c - '0');
    }
    JavaObject package;
    package.fields = {{"versionCode", versionCode}};
    Set(PackageManager, "getPackageInfo", Returns(JavaResult::Object(package)));
}

void PelvanePluginsFake::Set(const std::string& className, const std::string& method, Answer answer) {
    std::lock_guard guard(lock);
    // Replaces the whole earlier answer, including any message or proxy call it carried.
    answers[{className, method}] = std::move(answer);
}

void PelvanePluginsFake::Fail(const std::string& className, const std::string& method, std::string error) {
    Answer answer;
    // Only the reply is set; Static returns on a failed result before it looks at messages or
    // callbacks.
    answer.reply = [error = std::move(error)](const std::vector<JavaArg>&) { return JavaResult::Fail(error); };
    Set(className, method, std::move(answer));
}

std::vector<PelvanePluginsFake::Call> PelvanePluginsFake::Calls() const {
    std::lock_guard guard(lock);
    return calls;
}

int32_t PelvanePluginsFake::Count(const std::string& className, const std::string& method) const {
    std::lock_guard guard(lock);
    int32_t count = 0;
    for (const auto& call : calls) count += call.className == className && call.method == method ? 1 : 0;
    return count;
}

void PelvanePluginsFake::ClearCalls() {
    std::lock_guard guard(lock);
    calls.clear();
}

void PelvanePluginsFake::JoinThreads() {
    std::vector<std::thread> started;
    {
        std::lock_guard guard(lock);
        // The list is swapped out so that the joins happen without the lock. A native thread may
        // be inside the program and making a static call that needs this same lock, and joining
        // while holding it would deadlock.
        started.swap(threads);
    }
    for (auto& thread : started) thread.join();
}

JavaResult PelvanePluginsFake::Static(const std::string& className, const std::string& method,
                                      const std::vector<JavaArg>& args) {
    Answer answer;
    std::shared_ptr<AndroidJavaProxy> proxy;
    {
        std::lock_guard guard(lock);
        Call call{className, method, {}, false};
        for (const auto& arg : args) {
            if (const auto* text = std::get_if<std::optional<std::string>>(&arg)) {
                // Null texts are kept as nullopt, so positions among the text arguments hold;
                // arguments of other types leave no entry.
                call.texts.push_back(*text);
            } else if (const auto* given = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&arg)) {
                call.withProxy = true;
                // With several proxy arguments the last one receives the callback.
                proxy = *given;
            }
        }
        // Recorded before the lookup, so unscripted and failing calls count in Calls() and Count()
        // as well.
        calls.push_back(std::move(call));
        auto found = answers.find({className, method});
        if (found == answers.end()) return JavaResult::Fail("java.lang.NoSuchMethodError: " + method);
        // A copy, since Set may replace the table's entry once the lock is released.
        answer = found->second;
    }
    // Outside the lock: an answer may reach the program, which may call again.
    JavaResult result = answer.reply ? answer.reply(args) : Null(args);
    if (!result.ok) return result;
    if (answer.sends) NativeMessage::Post(answer.object, answer.message, answer.text, answer.frames);
    if (answer.callsProxy) {
        // Reached after any message has been posted, so a missing proxy turns the result into a
        // failure without withdrawing that message.
        if (!proxy) return JavaResult::Fail("java.lang.NullPointerException: callback");
        // Captures copies, including the shared pointer, because a native thread can outlive this
        // call and its locals.
        auto call = [proxy, method = answer.proxyMethod, text = answer.text] { proxy->Invoke(method, {text}); };
        if (answer.fromThread) {
            // The lock is taken again just to add to the thread list, and the new thread may run
            // before this call returns its result.
            std::lock_guard guard(lock);
            threads.emplace_back(call);
        } else {
            // On the caller's thread the program's callback finishes before the static call
            // returns.
            call();
        }
    }
    return result;
}

}  // namespace Vantor
