/*
 * Turns a Java callback into an awaitable country code. GetCountryCode gives a Listener to the
 * Java request and waits on the completion source the two share, racing it against a delay. Any
 * failure, whether in the Java calls, the answer or the time limit, is held until the Java objects
 * are disposed and the main thread is reached, and then becomes a logged none.
 */
#include "QX/Privacy/AndroidStorefrontApi.h"

#include "QX/Privacy/AgeSignalsApi.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Services/Native/AndroidJavaObject.h"

namespace QX::Privacy {

AndroidStorefrontApi::Listener::Listener(Vantor::TaskCompletionSource<std::optional<std::string>> source)
    : AndroidJavaProxy(ListenerInterface), source(std::move(source)) {}

std::optional<std::string> AndroidStorefrontApi::Listener::Invoke(const std::string& method,
                                                                  const std::vector<std::optional<std::string>>& args) {
    try {
        // A null argument is a success without a country. Other methods or argument counts are
        // ignored, which leaves the waiter to its timeout.
        if (method == "onSuccess" && args.size() == 1) source.TrySetResult(args[0]);
        else if (method == "onFailed" && args.size() == 1)
            source.TrySetException(std::make_exception_ptr(NativeException(AgeSignalsApi::IntArg(args[0]))));
    } catch (...) {
        // An error while reading the arguments fails the task, so it neither escapes into the Java
        // caller nor waits for the timeout.
        source.TrySetException(std::current_exception());
    }
    return std::nullopt;
}

Vantor::Task<std::optional<std::string>> AndroidStorefrontApi::GetCountryCode(double timeoutSeconds) {
    Vantor::TaskCompletionSource<std::optional<std::string>> source;
    auto listener = std::make_shared<Listener>(source);
    std::shared_ptr<Vantor::AndroidJavaObject> context;
    std::shared_ptr<Vantor::AndroidJavaObject> request;
    std::exception_ptr failure;
    std::optional<std::string> code;
    try {
        context = AgeSignalsApi::ApplicationContext();
        request = std::make_shared<Vantor::AndroidJavaObject>(
            RequestClass, std::vector<Vantor::JavaArg>{std::shared_ptr<Vantor::AndroidJavaProxy>(listener), context});
        if (!request->Valid()) throw std::runtime_error(request->Error());
        const auto sent = request->Call("requestCountryCode");
        if (!sent.ok) throw std::runtime_error(sent.error);
        Vantor::Task<std::optional<std::string>> answer = source.Task();
        co_await Vantor::Tasks::WhenAny(answer, Vantor::Tasks::Delay(timeoutSeconds));
        // Completion is tested instead of which task won, so an answer that arrives together with
        // the delay still counts.
        if (!answer.IsCompleted())
            throw AgeSignalsApi::TimeoutException("The store country request was not answered within " +
                                                  std::to_string(static_cast<int>(timeoutSeconds)) + " s");
        code = co_await answer;
    } catch (...) {
        // A handler may not contain co_await, so the error is carried past the cleanup and the
        // thread switch.
        failure = std::current_exception();
    }
    if (request) request->Dispose();
    if (context) context->Dispose();
    co_await Vantor::Tasks::SwitchToMainThread();
    if (failure) {
        Utilities::DevLog::LogException(Utilities::LogCategory::Default, failure);
        co_return std::nullopt;
    }
    co_return code;
}

}  // namespace QX::Privacy
