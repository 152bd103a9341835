#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Vantor {
class AndroidJavaObject;
}

namespace QX::Privacy {

// The platform's age signals through the SDK's Java age request.
class AgeSignalsApi {
public:
    static constexpr const char* RequestClass = "com.qx.ageverification.AgeVerificationRequest";
    static constexpr const char* ListenerInterface = "com.qx.ageverification.AgeVerificationListener";

    enum class UserStatus : int32_t { Verified = 0, Supervised = 1, SupervisedApprovalPending = 2, SupervisedApprovalDenied = 3, Unknown = 4 };
    struct AgeBucket {
        std::optional<int32_t> Min;
        std::optional<int32_t> Max;
    };
    struct Response {
        bool RequiresAgeRegulation = false;
        std::optional<UserStatus> Status;
        AgeBucket Bucket;
    };
    class NativeException : public std::runtime_error {
    public:
        explicit NativeException(int32_t errorCode);
        int32_t ErrorCode() const { return code; }
        // "NETWORK_ERROR" for -3, …; "UNKNOWN_ERROR" for codes outside the table.
        static const char* ErrorName(int32_t errorCode);

    private:
        int32_t code;
    };
    // The request was not answered within its time.
    class TimeoutException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The Java side calls it by method name, on a thread of its own; only the first answer counts.
    class Listener : public Vantor::AndroidJavaProxy {
    public:
        explicit Listener(Vantor::TaskCompletionSource<Response> source);
        std::optional<std::string> Invoke(const std::string& method, const std::vector<std::optional<std::string>>& args) override;

    private:
        Vantor::TaskCompletionSource<Response> source;
    };

    // Answers on the main thread. An "onFailed" answer is logged and becomes a response outside
    // any regulatory area; a cancel, a Java failure or no answer within `timeoutSeconds` faults.
    static Vantor::Task<Response> AskUserAge(double timeoutSeconds);
    static std::string StatusName(UserStatus status);

    // The application context through the engine's player class; throws when there is none.
    static std::shared_ptr<Vantor::AndroidJavaObject> ApplicationContext();
    // Reads a Java integer argument; throws when it does not read.
    static int32_t IntArg(const std::optional<std::string>& text);
};

}  // namespace QX::Privacy
