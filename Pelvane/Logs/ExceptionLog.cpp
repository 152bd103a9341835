/*
 * Formats an error as one text and logs it as an Exception entry; the exception_ptr form unpacks
 * its error and passes it to the string form.
 */
#include "Pelvane/Logs/ExceptionLog.h"


#include "Vantor/Debug/Debug.h"

namespace Pelvane {

void ExceptionLog::Write(const std::string& typeName, const std::string& message, const std::string& stackTrace) {
    Vantor::Debug::Log(Vantor::LogType::Exception, typeName + ": " + message + "\n" + stackTrace, nullptr, true);
}

void ExceptionLog::Write(std::exception_ptr error) {
    // Rethrowing a null pointer is undefined, so it is handled first.
    if (!error) {
        Write("Exception", "unknown");
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Write("Exception", e.what());
    } catch (...) {
        Write("Exception", "unknown");
    }
}

}  // namespace Pelvane
