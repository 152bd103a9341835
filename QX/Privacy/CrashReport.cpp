/*
 * Reports an exception's type and message, rethrowing a held pointer to reach them; null and types
 * outside std::exception are dropped.
 */
#include "QX/Privacy/CrashReport.h"

#include "QX/Utilities/TypeName.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace QX::Privacy {

void CrashReport::RecordException(const std::exception& error) {
    // typeid on the reference gives the type actually thrown, not std::exception.
    Vantor::FirebaseFake::Instance().RecordException(QX::Utilities::TypeFullName(typeid(error)), error.what());
}

void CrashReport::RecordException(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        RecordException(e);
    } catch (...) {
    }
}

}  // namespace QX::Privacy
