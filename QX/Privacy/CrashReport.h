#pragma once

#include <exception>

namespace QX::Privacy {

// Records an exception with the crash reporter as a non-fatal one (its type and message).
class CrashReport {
public:
    static void RecordException(const std::exception& error);
    static void RecordException(std::exception_ptr error);
};

}  // namespace QX::Privacy
