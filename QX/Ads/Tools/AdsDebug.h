#pragma once

#include <exception>
#include <optional>
#include <string>

namespace QX::Ads::Tools {

// The one logging entry of the ad SDK: every line goes to the SDK's DevLog under "ads".
class AdsDebug {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    // Marks a value that should not occur; returns it unchanged and logs nothing.
    template <class T>
    static T SoftFail(T value) {
        return value;
    }

    // A misuse by the calling code: the warning "Check logic, " + what; the caller then skips.
    static void CheckLogic(const std::string& what);
    // A nullable text as log lines print it.
    static std::string OrNull(const std::optional<std::string>& text) { return text ? *text : std::string("null"); }
};

}  // namespace QX::Ads::Tools
