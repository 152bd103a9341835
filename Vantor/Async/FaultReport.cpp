/*
 * Turns an exception into one line of text and hands it to the installed writer, or to the
 * platform log when there is none or it throws. A std::runtime_error("disk full") from
 * "main-thread action" gives "Exception in main-thread action: disk full".
 */
#include "Vantor/Async/FaultReport.h"

#include <mutex>

#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

std::mutex& WriterLock() {
    static std::mutex lock;
    return lock;
}

FaultReport::Writer& CurrentWriter() {
    static FaultReport::Writer writer;
    return writer;
}

std::string Describe(std::exception_ptr error) {
    if (!error) return "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void FaultReport::Write(std::string_view where, std::exception_ptr error) {
    std::string line = "Exception in ";
    line.append(where);
    line += ": ";
    line += Describe(error);
    Writer writer;
    {
        std::lock_guard guard(WriterLock());
        // Copied under the lock but called outside it, so a writer may itself call SetWriter, and
        // replacing it does not destroy the copy being run.
        writer = CurrentWriter();
    }
    if (writer) {
        try {
            writer(line);
            return;
        } catch (...) {
            // A failing sink must not take the caller down; fall back to the platform log.
        }
    }
    Debug::Log(LogType::Error, line);
}

void FaultReport::SetWriter(Writer writer) {
    std::lock_guard guard(WriterLock());
    CurrentWriter() = std::move(writer);
}

}  // namespace Vantor
