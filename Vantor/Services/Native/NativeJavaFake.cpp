/*
 * Answers static calls made to one registered platform class and lets a test call back into the
 * program. Incoming calls all pass through Static, which checks scripted failures, records the
 * call and then picks the reply. A launch stores the proxy that Send and Log later use, so before
 * a launch those two do nothing. One mutex guards the shared state, but manager handlers and proxy
 * calls run with it released.
 */
#include "Vantor/Services/Native/NativeJavaFake.h"

#include <thread>

namespace Vantor {
namespace {

// A missing argument, a null text and an argument of another type all come back as nullopt, so
// callers cannot tell them apart.
std::optional<std::string> TextArg(const std::vector<JavaArg>& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const auto* text = std::get_if<std::optional<std::string>>(&args[index])) return *text;
    return std::nullopt;
}

}  // namespace

NativeJavaFake::NativeJavaFake(std::string className, std::optional<std::string> version)
    : className(std::move(className)), version(std::move(version)) {
    // The parameter of the same name has already been moved from, hence this->className. The
    // lambda keeps the raw this pointer, so the registration must end before the object does; the
    // destructor sees to that.
    AndroidJavaClass::Register(this->className, [this](const std::string& method, const std::vector<JavaArg>& args) {
        return Static(method, args);
    });
}

NativeJavaFake::~NativeJavaFake() { AndroidJavaClass::Unregister(className); }

void NativeJavaFake::SetVersion(std::optional<std::string> text) {
    std::lock_guard guard(lock);
    version = std::move(text);
}

void NativeJavaFake::AddManager(const std::string& fullName, Handler handler) {
    std::lock_guard guard(lock);
    managers[fullName] = std::move(handler);
}

void NativeJavaFake::AddManager(const std::string& fullName, std::map<std::string, std::optional<std::string>> replies) {
    // The map belongs to the lambda and never changes afterwards, so it is read without the lock.
    // The sent value is ignored; the key alone picks the reply.
    AddManager(fullName, [replies = std::move(replies)](const std::string& key, const std::optional<std::string>&) {
        auto found = replies.find(key);
        return found == replies.end() ? std::nullopt : found->second;
    });
}

void NativeJavaFake::FailMethod(const std::string& method, std::string error) {
    std::lock_guard guard(lock);
    if (error.empty()) failures.erase(method);
    else failures[method] = std::move(error);
}

std::vector<NativeJavaFake::Call> NativeJavaFake::Calls() const {
    std::lock_guard guard(lock);
    return calls;
}

std::vector<std::string> NativeJavaFake::Keys(const std::string& fullName) const {
    std::lock_guard guard(lock);
    std::vector<std::string> keys;
    for (const auto& call : calls)
        if (call.method == "SharpToJavaSend" && call.manager == fullName) keys.push_back(call.key);
    return keys;
}

void NativeJavaFake::ClearCalls() {
    std::lock_guard guard(lock);
    calls.clear();
}

bool NativeJavaFake::Launched() const { return Proxy() != nullptr; }

std::shared_ptr<AndroidJavaProxy> NativeJavaFake::Proxy() const {
    std::lock_guard guard(lock);
    return proxy;
}

JavaResult NativeJavaFake::Static(const std::string& method, const std::vector<JavaArg>& args) {
    Handler handler;
    {
        std::lock_guard guard(lock);
        auto failed = failures.find(method);
        // Tested before anything is recorded, so a call scripted to fail does not show up in
        // Calls() or Keys().
        if (failed != failures.end()) return JavaResult::Fail(failed->second);
        if (method == "SharpToJavaLaunch") {
            calls.push_back({method, "", "", std::nullopt});
            const auto* given = args.empty() ? nullptr : std::get_if<std::shared_ptr<AndroidJavaProxy>>(&args[0]);
            // The launch is already recorded here, but a missing or null bridge leaves any earlier
            // proxy in place.
            if (given == nullptr || *given == nullptr) return JavaResult::Fail("java.lang.NullPointerException: bridge");
            proxy = *given;
            return JavaResult::Text(version);
        }
        std::string manager = TextArg(args, 0).value_or("");
        if (method == "SharpToJavaExist") {
            calls.push_back({method, manager, "", std::nullopt});
            // Looks at registration alone; the handler is not run.
            return JavaResult::Flag(managers.count(manager) != 0);
        }
        if (method != "SharpToJavaSend") return JavaResult::Fail("java.lang.NoSuchMethodError: " + method);
        std::string key = TextArg(args, 1).value_or("");
        // Recorded before the lookup, so sends to unknown managers are listed too, and those
        // answer null rather than an error.
        calls.push_back({method, manager, key, TextArg(args, 2)});
        auto found = managers.find(manager);
        if (found == managers.end()) return JavaResult::Text(std::nullopt);
        // Copied so that it can run after the lock is released, even if another thread replaces
        // the manager meanwhile.
        handler = found->second;
    }
    // Outside the lock: a manager may call back into the program while it answers.
    return JavaResult::Text(handler(TextArg(args, 1).value_or(""), TextArg(args, 2)));
}

std::optional<std::string> NativeJavaFake::Send(const std::string& manager, const std::string& key,
                                                const std::optional<std::string>& value) {
    // Proxy() takes the lock just long enough to copy the pointer. The copy keeps the bridge alive
    // during the call, and the program may make static calls of its own while answering without
    // deadlocking.
    auto bridge = Proxy();
    if (!bridge) return std::nullopt;
    return bridge->Invoke("JavaToSharpSend", {manager, key, value});
}

void NativeJavaFake::Log(const std::string& message) {
    if (auto bridge = Proxy()) bridge->Invoke("JavaToSharpLog", {message});
}

std::optional<std::string> NativeJavaFake::SendFromThread(const std::string& manager, const std::string& key,
                                                          const std::optional<std::string>& value) {
    std::optional<std::string> reply;
    // The references to locals stay good because the join comes before the function returns, and
    // it also makes reply readable here.
    std::thread native([&] { reply = Send(manager, key, value); });
    native.join();
    return reply;
}

void NativeJavaFake::LogFromThread(const std::string& message) {
    std::thread native([&] { Log(message); });
    native.join();
}

}  // namespace Vantor
