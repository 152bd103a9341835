#include "Vantor/Debug/Debug.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vantor {
namespace {

// Entries logged from inside a callback still reach the callbacks, up to this depth;
// deeper ones go to the console only, so a callback that always logs cannot recurse forever.
constexpr int kMaxCallbackDepth = 4;
constexpr int kMaxFrames = 24;
constexpr int kSkipFrames = 2;  // CaptureStack and Debug::Log

struct State {
    std::mutex lock;
    bool enabled = true;
    LogType filter = LogType::Log;
    bool console = false;
    std::vector<std::pair<uint64_t, std::shared_ptr<Debug::Callback>>> callbacks;
    uint64_t nextId = 1;
    std::shared_ptr<std::function<void(const std::string&)>> writer;
    std::atomic<int32_t> breaks{0};
};

State& Shared() {
    static State state;
    return state;
}

thread_local int callbackDepth = 0;

bool IsErrorLike(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

bool Passes(LogType type, bool enabled, LogType filter) {
    if (!enabled) return false;
    if (type == LogType::Exception) return true;
    return static_cast<int32_t>(type) <= static_cast<int32_t>(filter);
}

// Best effort: symbol texts as the C library finds them, one "  at ..." line per frame.
std::string CaptureStack() {
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    std::string stack;
    char** symbols = count > kSkipFrames ? backtrace_symbols(frames, count) : nullptr;
    if (symbols != nullptr) {
        for (int i = kSkipFrames; i < count; ++i) {
            if (!stack.empty()) stack += '\n';
            stack += "  at ";
            stack += symbols[i] != nullptr ? symbols[i] : "<unknown>";
        }
        std::free(symbols);
    }
    if (stack.empty()) stack = "  at <unknown>";
    return stack;
}

void WriteStderr(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::SetLogEnabled(bool enabled) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.enabled = enabled;
}

bool Debug::LogEnabled() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.enabled;
}

void Debug::SetFilterLogType(LogType filter) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.filter = filter;
}

LogType Debug::FilterLogType() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.filter;
}

void Debug::SetConsole(bool visible) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.console = visible;
}

bool Debug::Console() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.console;
}

void Debug::Log(LogType type, const std::string& text, const Object* context, bool omitStack) {
    (void)context;  // only the editor highlights it; never dereferenced here
    auto& s = Shared();
    std::vector<std::shared_ptr<Callback>> callbacks;
    std::shared_ptr<std::function<void(const std::string&)>> writer;
    {
        std::lock_guard guard(s.lock);
        if (!Passes(type, s.enabled, s.filter)) return;
        writer = s.writer;
        if (callbackDepth < kMaxCallbackDepth) {
            callbacks.reserve(s.callbacks.size());
            for (auto& entry : s.callbacks) callbacks.push_back(entry.second);
        }
    }
    std::string stack = (IsErrorLike(type) && !omitStack) ? CaptureStack() : std::string();

    // The sink and the callbacks run outside the lock, so either may log again.
    std::string line = text;
    if (!stack.empty()) line += '\n' + stack;
    if (writer) (*writer)(line);
    else WriteStderr(line);

    ++callbackDepth;
    for (auto& callback : callbacks) (*callback)(text, stack, type);
    --callbackDepth;
}

uint64_t Debug::AddThreaded(Callback callback) {
    if (!callback) return 0;
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    uint64_t id = s.nextId++;
    s.callbacks.emplace_back(id, std::make_shared<Callback>(std::move(callback)));
    return id;
}

void Debug::RemoveThreaded(uint64_t id) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    for (auto it = s.callbacks.begin(); it != s.callbacks.end(); ++it) {
        if (it->first == id) {
            s.callbacks.erase(it);
            return;
        }
    }
}

void Debug::SetConsoleWriter(std::function<void(const std::string& line)> writer) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.writer = writer ? std::make_shared<std::function<void(const std::string&)>>(std::move(writer)) : nullptr;
}

void Debug::Break() { Shared().breaks.fetch_add(1, std::memory_order_relaxed); }

int32_t Debug::BreakCount() { return Shared().breaks.load(std::memory_order_relaxed); }

}  // namespace Vantor
