#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace QX::Privacy {

// The store account's country through the SDK's Java storefront request.
class AndroidStorefrontApi {
public:
    static constexpr const char* RequestClass = "com.qx.storefront.StorefrontRequest";
    static constexpr const char* ListenerInterface = "com.qx.storefront.StorefrontListener";

    class NativeException : public std::runtime_error {
    public:
        explicit NativeException(int32_t errorCode) : std::runtime_error("Error code " + std::to_string(errorCode)), code(errorCode) {}
        int32_t ErrorCode() const { return code; }

    private:
        int32_t code;
    };

    class Listener : public Vantor::AndroidJavaProxy {
    public:
        explicit Listener(Vantor::TaskCompletionSource<std::optional<std::string>> source);
        std::optional<std::string> Invoke(const std::string& method, const std::vector<std::optional<std::string>>& args) override;

    private:
        Vantor::TaskCompletionSource<std::optional<std::string>> source;
    };

    // The country code, or none on any failure (logged) or after `timeoutSeconds`. Answers on the
    // main thread.
    static Vantor::Task<std::optional<std::string>> GetCountryCode(double timeoutSeconds);
};

}  // namespace QX::Privacy
