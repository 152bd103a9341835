#pragma once

#include <string>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Pelvane {

// What the device bridges share: whether the publisher's native plugins can be there (an
// Android device), and one log line per failing bridge, however often it fails.
class AndroidBridge {
public:
    static bool IsAndroid();
    // "[PVSSDK][<tag>] <what>: <error>" at error level, the first time for this tag.
    static void LogFailureOnce(const std::string& tag, const std::string& what, const std::string& error);
    // A static call on the class; a failure is logged once under the tag.
    static Vantor::JavaResult Call(const std::string& tag, const std::string& className, const std::string& method,
                                   const std::vector<Vantor::JavaArg>& args = {});
    static void Reset();  // tests
};

}  // namespace Pelvane
