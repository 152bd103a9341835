#pragma once

#include <exception>
#include <string>

namespace Pelvane {

// The engine's exception log as the SDK writes to it: one Exception entry of the error's type
// name, message and stack text ("<type>: <message>\n<stack>").
class ExceptionLog {
public:
    static void Write(const std::string& typeName, const std::string& message, const std::string& stackTrace = "");
    // The exception being handled (inside a catch block) or `error`.
    static void Write(std::exception_ptr error);
};

}  // namespace Pelvane
