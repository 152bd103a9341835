/*
 * Registers scripted Java classes on construction and answers calls on them, and on the Apple
 * methods, from values set beforehand. A Java request is built by a factory that checks its
 * arguments and captures the listener; its method call is logged, the script is copied under the
 * lock, and a worker job invokes the listener. The Apple methods take the same path with plain
 * callbacks, except the two support checks, which answer directly. The lock is released before a
 * job is queued, and a shared alive flag lets Java objects that outlast the fake refuse their
 * calls.
 */
#include "Vantor/Services/Privacy/AgeSignalsFake.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Vantor {
namespace {

// Does not own the fake. The most recently constructed one wins, and the destructor clears the
// pointer only if it still refers to itself.
std::atomic<AgeSignalsFake*> current{nullptr};

// Renders one argument for the call log: the number 13 becomes "13", while a missing index, an
// empty optional string or a null object becomes "null". A proxy is logged as "listener" without
// looking at the pointer.
std::string Text(const std::vector<JavaArg>& args, std::size_t index) {
    if (index >= args.size()) return "null";
    if (const auto* text = std::get_if<std::optional<std::string>>(&args[index])) return text->value_or("null");
    if (const auto* number = std::get_if<int64_t>(&args[index])) return std::to_string(*number);
    if (std::holds_alternative<std::shared_ptr<AndroidJavaProxy>>(args[index])) return "listener";
    if (const auto* object = std::get_if<std::shared_ptr<AndroidJavaObject>>(&args[index]))
        return *object ? "object" : "null";
    return "null";
}

// Only the first argument is considered. A wrong type, a null proxy and a proxy for another
// interface all give null, which the factories treat as a constructor that does not exist.
std::shared_ptr<AndroidJavaProxy> Listener(const std::vector<JavaArg>& args, const char* javaInterface) {
    if (args.empty()) return nullptr;
    const auto* given = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&args[0]);
    if (given == nullptr || !*given || (*given)->JavaInterface() != javaInterface) return nullptr;
    return *given;
}

// Accepts any valid Java object; its class is not compared, so an activity passes as well as an
// application context.
bool HasContext(const std::vector<JavaArg>& args, std::size_t index) {
    if (index >= args.size()) return false;
    const auto* object = std::get_if<std::shared_ptr<AndroidJavaObject>>(&args[index]);
    return object != nullptr && *object && (*object)->Valid();
}

// An instance whose methods are answered by a function; records its release.
class Instance : public JavaInstance {
public:
    using Methods = std::function<JavaResult(const std::string&, const std::vector<JavaArg>&)>;
    // The parameters share the members' names: inside the parentheses the name means the
    // parameter, outside it the member.
    Instance(Methods methods, std::function<void()> released) : methods(std::move(methods)), released(std::move(released)) {}
    JavaResult Call(const std::string& method, const std::vector<JavaArg>& args) override { return methods(method, args); }
    void Release() override {
        if (released) released();
    }

private:
    Methods methods;
    std::function<void()> released;
};

// Returns a failed result for method calls. The class factories return an instance pointer instead
// of a result, so they report a bad constructor call by throwing.
JavaResult NoMethod(const std::string& className, const std::string& method) {
    return JavaResult::Fail("java.lang.NoSuchMethodError: " + className + "." + method);
}

// Both tests are needed: the lock fails once the fake's memory is gone, and the value is already
// false during the last part of its destructor.
bool Alive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

// "com.qx.storefront.StorefrontRequest" gives "StorefrontRequest". Without a dot, rfind returns
// npos, adding 1 wraps to 0, and the whole name comes back.
std::string Short(const std::string& className) { return className.substr(className.rfind('.') + 1); }

}  // namespace

AgeSignalsFake::AgeSignalsFake() : alive_(std::make_shared<bool>(true)), worker_(std::make_unique<FakeWorker>()) {
    current.store(this);
    std::weak_ptr<bool> alive = alive_;
    // Makes a release callback for one class. It holds the flag weakly, so an object released
    // after the fake has died neither keeps the flag alive nor writes to the dead log.
    auto released = [this, alive](const std::string& className) {
        return [this, alive, className] {
            if (Alive(alive)) Record("release " + Short(className));
        };
    };
    // The activity and its application context: plain objects for the requests to hold.
    auto context = [released] {
        return std::make_shared<AndroidJavaObject>(
            "android.content.Context",
            std::make_shared<Instance>([](const std::string& method, const std::vector<JavaArg>&) {
                return NoMethod("android.content.Context", method);
            }, released("android.content.Context")));
    };
    // Each lookup builds a new activity, and each getApplicationContext a new context. The lookups
    // themselves are not logged, only the releases, as "release Activity" and "release Context".
    AndroidJavaClass::Register(JavaPlayerClass, [released, context](const std::string& method, const std::vector<JavaArg>&) {
        if (method != "currentActivity") return NoMethod(JavaPlayerClass, method);
        return JavaResult::Instance(std::make_shared<AndroidJavaObject>(
            "android.app.Activity",
            std::make_shared<Instance>([context](const std::string& name, const std::vector<JavaArg>&) {
                if (name == "getApplicationContext") return JavaResult::Instance(context());
                return NoMethod("android.app.Activity", name);
            }, released("android.app.Activity"))));
    });
    AndroidJavaObject::RegisterClass(AgeRequestClass, [this, alive, released](const std::vector<JavaArg>& args) -> std::shared_ptr<JavaInstance> {
        auto listener = Listener(args, AgeListener);
        // Thrown before anything is recorded, so a rejected construction leaves no trace in the
        // call log.
        if (!listener || !HasContext(args, 1)) throw std::invalid_argument("java.lang.NoSuchMethodError: AgeVerificationRequest.<init>");
        Record("AgeVerificationRequest(listener, context)");
        // Shared storage for this one request, so a setFakeResponse call is seen by the later
        // sendRequest. It sits behind a pointer because the lambda's own captures are const.
        auto fake = std::make_shared<std::optional<std::pair<int32_t, int32_t>>>();
        return std::make_shared<Instance>(
            [this, alive, listener, fake](const std::string& method, const std::vector<JavaArg>& call) {
                if (!Alive(alive)) return JavaResult::Fail("java.lang.IllegalStateException: service gone");
                // Both arguments must be 64-bit integers; any other shape falls through to the
                // no-such-method failure.
                if (method == "setFakeResponse" && call.size() == 2 && std::holds_alternative<int64_t>(call[0]) &&
                    std::holds_alternative<int64_t>(call[1])) {
                    Record("setFakeResponse(" + Text(call, 0) + ", " + Text(call, 1) + ")");
                    *fake = std::pair{static_cast<int32_t>(std::get<int64_t>(call[0])), static_cast<int32_t>(std::get<int64_t>(call[1]))};
                    // An empty text is the result for Java methods that return nothing.
                    return JavaResult::Text(std::nullopt);
                }
                if (method == "sendRequest" && call.empty()) {
                    Record("sendRequest()");
                    // The fake response is passed by value, so changing it afterwards affects only
                    // later sends.
                    AnswerAge(listener, *fake);
                    return JavaResult::Text(std::nullopt);
                }
                return NoMethod(AgeRequestClass, method);
            },
            released(AgeRequestClass));
    });
    // Works like the age request but has a single method and no fake response, so the listener is
    // all it must keep.
    AndroidJavaObject::RegisterClass(StoreRequestClass, [this, alive, released](const std::vector<JavaArg>& args) -> std::shared_ptr<JavaInstance> {
        auto listener = Listener(args, StoreListener);
        if (!listener || !HasContext(args, 1)) throw std::invalid_argument("java.lang.NoSuchMethodError: StorefrontRequest.<init>");
        Record("StorefrontRequest(listener, context)");
        return std::make_shared<Instance>(
            [this, alive, listener](const std::string& method, const std::vector<JavaArg>& call) {
                if (!Alive(alive)) return JavaResult::Fail("java.lang.IllegalStateException: service gone");
                if (method != "requestCountryCode" || !call.empty()) return NoMethod(StoreRequestClass, method);
                Record("requestCountryCode()");
                AnswerCountry(listener);
                return JavaResult::Text(std::nullopt);
            },
            released(StoreRequestClass));
    });
    AndroidJavaObject::RegisterClass(AssetBridgeClass, [this, alive, released](const std::vector<JavaArg>& args) -> std::shared_ptr<JavaInstance> {
        if (!HasContext(args, 0)) throw std::invalid_argument("java.lang.NoSuchMethodError: NativeBridge.<init>");
        Record("NativeBridge(activity)");
        return std::make_shared<Instance>(
            [this, alive](const std::string& method, const std::vector<JavaArg>& call) {
                if (!Alive(alive)) return JavaResult::Fail("java.lang.IllegalStateException: service gone");
                if (method != "assetsFileContent" || call.size() != 1) return NoMethod(AssetBridgeClass, method);
                const std::string path = Text(call, 0);
                Record("assetsFileContent(" + path + ")");
                std::string folder;
                {
                    // Held only for the lookup and for copying the folder name; the file is read
                    // without the lock, so slow disk access does not block other calls.
                    std::lock_guard guard(lock_);
                    // Matched on the exact text given, before any normalising, and it takes
                    // precedence over a file of the same name in the folder.
                    auto found = assets_.find(path);
                    if (found != assets_.end()) return JavaResult::Text(found->second);
                    folder = folder_;
                }
                // Normalising first exposes a climb hidden in the middle: "a/../b.json" becomes
                // "b.json" and is read, while "a/../../b.json" becomes "../b.json" and is refused
                // by its first element. The emptiness test must precede the dereference of
                // begin().
                const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
                if (folder.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..")
                    return JavaResult::Text(std::nullopt);
                // Binary mode keeps line endings as they are in the file.
                std::ifstream in(std::filesystem::path(folder) / relative, std::ios::binary);
                if (!in) return JavaResult::Text(std::nullopt);
                std::ostringstream text;
                text << in.rdbuf();
                // An empty file gives an empty string, which differs from the null result for a
                // missing one.
                return JavaResult::Text(text.str());
            },
            released(AssetBridgeClass));
    });
}

AgeSignalsFake::~AgeSignalsFake() {
    AgeSignalsFake* self = this;
    // On failure the exchange overwrites its first argument, hence the local copy of this. A newer
    // fake that has taken the slot stays current.
    current.compare_exchange_strong(self, nullptr);
    worker_.reset();
    *alive_ = false;
    // Unregistering prevents new objects only. Request and bridge objects already handed out keep
    // their lambdas, and the cleared flag makes those fail with IllegalStateException.
    AndroidJavaClass::Unregister(JavaPlayerClass);
    AndroidJavaObject::UnregisterClass(AgeRequestClass);
    AndroidJavaObject::UnregisterClass(StoreRequestClass);
    AndroidJavaObject::UnregisterClass(AssetBridgeClass);
}

AgeSignalsFake* AgeSignalsFake::Current() { return current.load(); }

// Applies to requests sent from now on; an answer already queued carries its own copy.
void AgeSignalsFake::ScriptAge(AgeAnswer answer) {
    std::lock_guard guard(lock_);
    age_ = answer;
}

void AgeSignalsFake::ScriptCountry(CountryAnswer answer) {
    std::lock_guard guard(lock_);
    country_ = std::move(answer);
}

void AgeSignalsFake::ScriptApple(AppleSide side) {
    std::lock_guard guard(lock_);
    apple_ = std::move(side);
    // Keeps the list non-empty, because AppleRequestAgeRange computes size() - 1, which would wrap
    // around on an empty list.
    if (apple_.ranges.empty()) apple_.ranges.push_back({});
    rangeAt_ = 0;
}

void AgeSignalsFake::ServeAsset(const std::string& path, std::string text) {
    std::lock_guard guard(lock_);
    assets_[path] = std::move(text);
}

void AgeSignalsFake::ServeFolder(std::string folder) {
    std::lock_guard guard(lock_);
    folder_ = std::move(folder);
}

std::vector<std::string> AgeSignalsFake::Calls() const {
    std::lock_guard guard(lock_);
    return calls_;
}

// Does not take the lock, since a callback being waited for may call back into the fake and need
// it. Listeners held for an answer that never comes were not given to the worker, so they are not
// waited for.
void AgeSignalsFake::Join() { worker_->Join(); }

// Takes the lock itself, and the mutex is not recursive, so callers must record before locking.
void AgeSignalsFake::Record(std::string call) {
    std::lock_guard guard(lock_);
    calls_.push_back(std::move(call));
}

// A fake response replaces the whole scripted answer, even a scripted Never: with (13, 15) the
// listener receives onSuccess with "true", "0", "13", "15".
void AgeSignalsFake::AnswerAge(const std::shared_ptr<AndroidJavaProxy>& listener,
                               std::optional<std::pair<int32_t, int32_t>> fake) {
    AgeAnswer answer;
    {
        std::lock_guard guard(lock_);
        answer = age_;
    }
    // A fake response stands for a verified user of that band inside a regulated area.
    if (fake) answer = AgeAnswer{Outcome::Success, true, 0, fake->first, fake->second, 0};
    if (answer.outcome == Outcome::Never) {
        std::lock_guard guard(lock_);
        held_.push_back(listener);
        return;
    }
    worker_->Run([listener, answer] {
        switch (answer.outcome) {
            case Outcome::Success:
                // The listener gets every value as text, so an absent status or bound arrives as
                // "-1".
                listener->Invoke("onSuccess", {answer.requiresAgeRegulation ? "true" : "false", std::to_string(answer.userStatus),
                                               std::to_string(answer.ageLower), std::to_string(answer.ageUpper)});
                break;
            case Outcome::Failed: listener->Invoke("onFailed", {std::to_string(answer.errorCode)}); break;
            case Outcome::Canceled: listener->Invoke("onCanceled", {}); break;
            // Already returned above; the case only keeps the switch complete.
            case Outcome::Never: break;
        }
    });
}

void AgeSignalsFake::AnswerCountry(const std::shared_ptr<AndroidJavaProxy>& listener) {
    CountryAnswer answer;
    {
        std::lock_guard guard(lock_);
        answer = country_;
        // Of the listener's callbacks only onSuccess and onFailed are used here, so a scripted
        // cancel is handled like Never and the listener is just held.
        if (answer.outcome == Outcome::Never || answer.outcome == Outcome::Canceled) {
            held_.push_back(listener);
            return;
        }
    }
    worker_->Run([listener, answer] {
        if (answer.outcome == Outcome::Success) listener->Invoke("onSuccess", {answer.code});
        else listener->Invoke("onFailed", {std::to_string(answer.errorCode)});
    });
}

bool AgeSignalsFake::AppleDeclaredAgeSupported() {
    Record("isDeclaredAgeSupported");
    std::lock_guard guard(lock_);
    return apple_.declaredAgeSupported;
}

bool AgeSignalsFake::AppleExtendedDeclaredAgeSupported() {
    Record("isExtendedDeclaredAgeSupported");
    std::lock_guard guard(lock_);
    return apple_.extendedDeclaredAgeSupported;
}

void AgeSignalsFake::AppleIsEligible(std::function<void(int32_t)> answer) {
    Record("isEligible");
    // Read now rather than in the job, so a script changed after this call does not alter the
    // answer.
    int32_t status = 0;
    {
        std::lock_guard guard(lock_);
        status = apple_.eligibility;
    }
    worker_->Run([answer = std::move(answer), status] { answer(status); });
}

// The three numbers are only logged; they do not influence which range comes back.
void AgeSignalsFake::AppleRequestAgeRange(int32_t first, int32_t second, int32_t third, RangeAnswer answer) {
    Record("requestAgeRange(" + std::to_string(first) + ", " + std::to_string(second) + ", " + std::to_string(third) + ")");
    AppleSide::Range range;
    {
        std::lock_guard guard(lock_);
        // With two ranges A and B, successive calls use index 0, 1, 1 and so give A, B, B. The
        // counter keeps rising and min clamps it to the last entry.
        range = apple_.ranges[std::min(rangeAt_, apple_.ranges.size() - 1)];
        ++rangeAt_;
    }
    worker_->Run([answer = std::move(answer), range] { answer(range.status, range.lower, range.upper); });
}

void AgeSignalsFake::AppleCountryCode(std::function<void(std::optional<std::string>)> answer) {
    Record("storefrontCountryCode");
    std::optional<std::string> country;
    {
        std::lock_guard guard(lock_);
        // An empty optional is handed to the callback as it is, which lets a test script an
        // unknown country.
        country = apple_.country;
    }
    worker_->Run([answer = std::move(answer), country] { answer(country); });
}

}  // namespace Vantor
