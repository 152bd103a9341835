/*
 * Passes log lines to the shared LogProvider, which filters them by category, and turns exceptions
 * into error lines. The level is kept in an atomic, so threads may read and set it without a lock.
 */
#include "QX/Utilities/DevLog.h"

#include <atomic>
#include <typeinfo>

#include "QX/Utilities/LogProvider.h"
#include "QX/Utilities/TypeName.h"

namespace QX::Utilities {
namespace {

std::atomic<LogLevel> level{LogLevel::Off};

}  // namespace

LogLevel DevLog::Level() { return level.load(); }
void DevLog::SetLevel(LogLevel value) { level.store(value); }

void DevLog::Log(LogLevel lineLevel, const LogCategory& category, const std::string& message) {
    LogProvider::Shared().Log(lineLevel, category, message);
}

// typeid on the reference gives the type actually thrown, not std::exception.
std::string DevLog::ExceptionText(const std::exception& ex) { return TypeFullName(typeid(ex)) + ": " + ex.what(); }

void DevLog::LogException(const LogCategory& category, const std::exception& ex) {
    Log(LogLevel::Error, category, ExceptionText(ex));
}

void DevLog::LogException(const LogCategory& category, std::exception_ptr ex) {
    // std::rethrow_exception must not be given a null pointer.
    if (!ex) return;
    // An exception_ptr cannot be inspected directly, so it is thrown again and caught by type.
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        LogException(category, e);
    } catch (...) {
        Log(LogLevel::Error, category, "unknown exception");
    }
}

}  // namespace QX::Utilities
