/*
 * Gives cancellations one fixed text, whichever token they carry.
 */
#include "Vantor/Async/OperationCanceled.h"

namespace Vantor {

const char* OperationCanceled::what() const noexcept { return "The operation was canceled."; }

}  // namespace Vantor
