/*
 * Asks a Java request object for the user's age signals and turns its callback into an awaitable
 * response. AskUserAge builds the request around a Listener and the application context, sends it,
 * and waits for the answer or the timeout, whichever comes first. The Listener completes the same
 * task source that AskUserAge waits on, from a Java thread, so the result is carried back to the
 * main thread before it is returned or thrown. Error codes from Java become a plain response with
 * status Unknown; other failures reach the caller as exceptions.
 */
#include "QX/Privacy/AgeSignalsApi.h"

#include <charconv>

#include "QX/Privacy/AgeVerificationDebug.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Services/Native/AndroidJavaObject.h"

namespace QX::Privacy {
namespace {

// A failed call into Java. It is not a NativeException, so AskUserAge passes it on to the caller.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Releases the Java objects however the operation ends.
struct Held {
    // Both stay null until AskUserAge creates them, so an early failure releases only what exists.
    std::shared_ptr<Vantor::AndroidJavaObject> context;
    std::shared_ptr<Vantor::AndroidJavaObject> request;
    ~Held() {
        // Reverse order of creation: the request was built with the context.
        if (request) request->Dispose();
        if (context) context->Dispose();
    }
};

// The age range that stands for a group in a forced request: B gives 13 to 15. The default branch
// serves D; the caller filters out Unknown before it gets here.
std::pair<int32_t, int32_t> FakeBounds(AgeTreatmentGroup group) {
    switch (group) {
        case AgeTreatmentGroup::A: return {0, 12};
        case AgeTreatmentGroup::B: return {13, 15};
        case AgeTreatmentGroup::C: return {16, 17};
        default: return {18, 99};
    }
}

}  // namespace

// Code -3 reads "Error Code -3 (NETWORK_ERROR)".
AgeSignalsApi::NativeException::NativeException(int32_t errorCode)
    : std::runtime_error("Error Code " + std::to_string(errorCode) + " (" + ErrorName(errorCode) + ")"), code(errorCode) {}

const char* AgeSignalsApi::NativeException::ErrorName(int32_t errorCode) {
    switch (errorCode) {
        case -1: return "API_NOT_AVAILABLE";
        case -2: return "PLAY_STORE_NOT_FOUND";
        case -3: return "NETWORK_ERROR";
        case -4: return "PLAY_SERVICES_NOT_FOUND";
        case -5: return "CANNOT_BIND_TO_SERVICE";
        case -6: return "PLAY_STORE_VERSION_OUTDATED";
        case -7: return "PLAY_SERVICES_VERSION_OUTDATED";
        case -8: return "CLIENT_TRANSIENT_ERROR";
        case -9: return "APP_NOT_OWNED";
        case -10: return "SDK_VERSION_OUTDATED";
        case -100: return "INTERNAL_ERROR";
        default: return "UNKNOWN_ERROR";
    }
}

std::string AgeSignalsApi::StatusName(UserStatus status) {
    switch (status) {
        case UserStatus::Verified: return "Verified";
        case UserStatus::Supervised: return "Supervised";
        case UserStatus::SupervisedApprovalPending: return "SupervisedApprovalPending";
        case UserStatus::SupervisedApprovalDenied: return "SupervisedApprovalDenied";
        case UserStatus::Unknown: return "Unknown";
    }
    // Reachable, because Invoke casts any non-negative number to the enum: a status of 7 is
    // printed as "7".
    return std::to_string(static_cast<int32_t>(status));
}

int32_t AgeSignalsApi::IntArg(const std::optional<std::string>& text) {
    int32_t value = 0;
    if (!text || text->empty()) throw std::invalid_argument("java.lang.NullPointerException: integer argument");
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one number that fits 32 bits: "12" reads, while "12a" stops early and
    // is refused, as are "+12" and an overflowing value.
    if (error != std::errc() || end != text->data() + text->size())
        throw std::invalid_argument("java.lang.ClassCastException: \"" + *text + "\" is not an integer");
    return value;
}

AgeSignalsApi::Listener::Listener(Vantor::TaskCompletionSource<Response> source)
    : AndroidJavaProxy(ListenerInterface), source(std::move(source)) {}

std::optional<std::string> AgeSignalsApi::Listener::Invoke(const std::string& method,
                                                           const std::vector<std::optional<std::string>>& args) {
    try {
        if (method == "onSuccess" && args.size() == 4) {
            // Only the exact words count; anything else faults the request instead of passing for
            // false.
            if (!args[0] || (*args[0] != "true" && *args[0] != "false"))
                throw std::invalid_argument("java.lang.ClassCastException: requiresAgeRegulation is not a flag");
            Response response;
            response.RequiresAgeRegulation = *args[0] == "true";
            const int32_t status = IntArg(args[1]);
            const int32_t lower = IntArg(args[2]);
            const int32_t upper = IntArg(args[3]);
            // A negative number means no value, and the field stays empty. Arguments "true", "0",
            // "18", "-1" give Verified with a Min of 18 and no Max.
            if (status >= 0) response.Status = static_cast<UserStatus>(status);
            if (lower >= 0) response.Bucket.Min = lower;
            if (upper >= 0) response.Bucket.Max = upper;
            source.TrySetResult(response);
        } else if (method == "onFailed" && args.size() == 1) {
            // If the code itself does not read, IntArg throws and the handler below reports that
            // error instead.
            source.TrySetException(std::make_exception_ptr(NativeException(IntArg(args[0]))));
        } else if (method == "onCanceled" && args.empty()) {
            source.TrySetCanceled();
        }
    } catch (...) {
        // Keeps C++ exceptions from leaving through the Java call, and faults the task at once
        // rather than letting the caller wait for the timeout.
        source.TrySetException(std::current_exception());
    }
    // Other methods are answered as by a plain proxy.
    return std::nullopt;
}

std::shared_ptr<Vantor::AndroidJavaObject> AgeSignalsApi::ApplicationContext() {
    const Vantor::JavaResult current = Vantor::AndroidJavaClass(Vantor::JavaPlayerClass).GetStatic("currentActivity");
    if (!current.ok || !current.instance) throw JavaException("No current activity: " + current.error);
    const Vantor::JavaResult context = current.instance->Call("getApplicationContext");
    // Released before the check below, so the activity is let go whether or not the context was
    // found.
    current.instance->Dispose();
    if (!context.ok || !context.instance) throw JavaException("No application context: " + context.error);
    return context.instance;
}

Vantor::Task<AgeSignalsApi::Response> AgeSignalsApi::AskUserAge(double timeoutSeconds) {
    Vantor::TaskCompletionSource<Response> source;
    auto listener = std::make_shared<Listener>(source);
    Held held;
    std::exception_ptr failure;
    Response response;
    try {
        held.context = ApplicationContext();
        held.request = std::make_shared<Vantor::AndroidJavaObject>(
            RequestClass, std::vector<Vantor::JavaArg>{std::shared_ptr<Vantor::AndroidJavaProxy>(listener), held.context});
        // A failed construction shows up in Valid(), not as an exception, so it must be tested
        // before any call.
        if (!held.request->Valid()) throw JavaException(held.request->Error());
        // Needs both the force switch and a stored group other than Unknown. Group C then sets 16
        // and 17, and this has to happen before sendRequest.
        if (AgeVerificationDebug::ForceAgeRegulations())
            if (const auto group = AgeVerificationDebug::OverrideTreatmentGroup(); group && *group != AgeTreatmentGroup::Unknown) {
                const auto [lower, upper] = FakeBounds(*group);
                const auto set = held.request->Call("setFakeResponse", {int64_t{lower}, int64_t{upper}});
                if (!set.ok) throw JavaException(set.error);
            }
        const auto sent = held.request->Call("sendRequest");
        if (!sent.ok) throw JavaException(sent.error);
        Vantor::Task<Response> answer = source.Task();
        co_await Vantor::Tasks::WhenAny(answer, Vantor::Tasks::Delay(timeoutSeconds));
        // WhenAny does not tell which one finished. An answer that has completed is used even if
        // the delay has run out as well.
        if (!answer.IsCompleted())
            throw TimeoutException("The age request was not answered within " + std::to_string(static_cast<int>(timeoutSeconds)) + " s");
        // Already complete, so this only takes the value or rethrows the listener's exception or
        // cancel.
        response = co_await answer;
    } catch (...) {
        failure = std::current_exception();
    }
    // The answer may have resumed this coroutine on a Java thread. Switching first means that the
    // result, the log and the release of the held objects all happen on the main thread.
    co_await Vantor::Tasks::SwitchToMainThread();
    if (!failure) co_return response;
    try {
        std::rethrow_exception(failure);
    } catch (const NativeException& e) {
        Utilities::DevLog::Error(AgeVerificationFlow::LogCategory, e.what());
        // RequiresAgeRegulation keeps its default of false and the bucket stays empty. Exceptions
        // of other types are not caught here and fault the task.
        Response outside;
        outside.Status = UserStatus::Unknown;
        co_return outside;
    }
}

}  // namespace QX::Privacy
