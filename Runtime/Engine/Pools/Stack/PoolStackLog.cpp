/*
 * Collects report lines and joins them into one text, with a shared pool that clears each log on
 * return.
 */
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"

#include "Runtime/Engine/App/App.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* NewLine = "\n";  // the platform's line separator

}  // namespace

// Debug mode is read once here, so a pooled log keeps that answer for life.
PoolStackLog::StringLog::StringLog(int32_t count) {
    if (!App::Platform().IsDebug()) return;
    log.emplace();
    // A negative count must become 0, since the cast would turn it into a huge size.
    log->reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void PoolStackLog::StringLog::Append(const std::string& line) {
    if (log) log->push_back(line);
}

void PoolStackLog::StringLog::Clear() {
    if (log) log->clear();
}

std::string PoolStackLog::StringLog::Message(const std::string& prefix) const {
    if (!log) return "";
    // Prefix "Boot " with lines a and b gives "Boot 2", "---", "a", "b", "---".
    std::string text = prefix + std::to_string(log->size()) + NewLine + "---" + NewLine;
    for (std::size_t i = 0; i < log->size(); ++i) {
        if (i > 0) text += NewLine;
        text += (*log)[i];
    }
    text += NewLine;
    text += "---";
    return text;
}

PoolStack::Pool<PoolStackLog::StringLog>& PoolStackLog::Pool() {
    static PoolStack::Pool<StringLog> pool([] { return std::make_unique<StringLog>(20); }, nullptr,
                                           [](StringLog& unit) { unit.Clear(); });
    return pool;
}

}  // namespace Quorvik::Engine
