#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Vantor {

class Object;

// The platform log's entry types; the names are what log lines print.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

// The platform log: a filter and an enabled switch, a console sink (standard error) and a
// threaded callback that receives every accepted entry on the thread that produced it.
class Debug {
public:
    using Callback = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

    // An entry passes when the log is enabled and its type's value is at most the filter's
    // (Error 0 .. Log 3); Exception always passes. A filter of Log passes everything.
    static void SetLogEnabled(bool enabled);
    static bool LogEnabled();
    static void SetFilterLogType(LogType filter);
    static LogType FilterLogType();
    static void SetConsole(bool visible);  // the platform's on-screen developer console
    static bool Console();

    // Logs one entry; `context` is the highlighted object (editor only, not in the text).
    // When `omitStack` the stack trace is empty, otherwise a trace is captured for error-like types.
    static void Log(LogType type, const std::string& text, const Object* context = nullptr, bool omitStack = false);
    static void Log(const std::string& text) { Log(LogType::Log, text); }
    static void LogWarning(const std::string& text) { Log(LogType::Warning, text); }
    static void LogError(const std::string& text) { Log(LogType::Error, text); }

    // Subscribes to every accepted entry; returns an id for RemoveThreaded.
    static uint64_t AddThreaded(Callback callback);
    static void RemoveThreaded(uint64_t id);

    // Where the console sink writes (standard error by default); tests capture it.
    static void SetConsoleWriter(std::function<void(const std::string& line)> writer);
    // Editor break request: counted, no effect otherwise.
    static void Break();
    static int32_t BreakCount();
};

}  // namespace Vantor
