/*
 * Formats log entries on the main thread, prints them to stdout in batch mode and otherwise passes
 * them to the engine's debug log. Receive, registered as the engine's threaded log callback,
 * spreads a delivered text over the history, the native log, the web socket and the file, and
 * raises a menu popup when the type carries a stack. History, native log and file have separate
 * locks, held just for the one sink.
 */
#include "Runtime/Engine/Dev/Facade/DevLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/DevSocket.h"
#include "Runtime/Engine/Native/AppNative.h"

namespace Quorvik::Engine {
namespace {

constexpr std::size_t StreamBuffer = 4096;

// "HH:mm:ss" of the corrected clock, 24-hour.
std::string TimeStamp() {
    using namespace std::chrono;
    // Subtracting the day's midnight leaves the time since midnight: one day plus 3661 seconds
    // becomes 01:01:01.
    auto now = floor<seconds>(DateGlobal::UtcNow().Sys());
    auto day = floor<days>(now);
    hh_mm_ss<seconds> clock(now - day);
    // Holds eight characters and a ninth that is never set, so the string must be built with its
    // explicit length of 8.
    char text[9];
    // Writes a leading zero, so 7 becomes 07; the value must lie between 0 and 99.
    auto two = [](char* at, long value) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    two(text, clock.hours().count());
    text[2] = ':';
    two(text + 3, clock.minutes().count());
    text[5] = ':';
    two(text + 6, static_cast<long>(clock.seconds().count()));
    return std::string(text, 8);
}

std::FILE* OpenLogFile(const std::string& path) {
    // One file per user id; each launch starts it empty. Written through, buffered by 4 KB.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_DSYNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    // A failed fdopen leaves the descriptor open, so it is closed here. After success the stream
    // owns it, and fclose releases both.
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    // Each write on the O_DSYNC descriptor waits for the storage, so stdio gathers up to 4096
    // bytes per write. The buffer has to be set before the first output to the stream.
    std::setvbuf(file, nullptr, _IOFBF, StreamBuffer);
    return file;
}

}  // namespace

Dev::DevLog::DevLog(const DevInfo& info) {
    // Without the menu feature the optional stays empty, Receive skips the history and History
    // returns nullopt.
    if (info.FeatureMenu()) historyMessage.emplace(Ring(MessageCapacity), Ring(TraceCapacity));
    std::string path;
    // An unwritable folder leaves the log without its file sink; start-up goes on.
    if (App::Path().HasLog(path)) streamMessage = OpenLogFile(path);
    // Registered last, because the callback can arrive from another thread at once and uses the
    // history and the file prepared above.
    threaded = Vantor::Debug::AddThreaded(
        [this](const std::string& text, const std::string& stack, Vantor::LogType type) { Receive(text, stack, type); });
}

Dev::DevLog::~DevLog() {
    // The callback goes first, so that no new entry is sent to a closing log; the stream lock then
    // waits for a file write in progress.
    Vantor::Debug::RemoveThreaded(threaded);
    std::lock_guard guard(streamLock);
    if (streamMessage != nullptr) std::fclose(streamMessage);
    streamMessage = nullptr;
}

void Dev::DevLog::Write(Vantor::LogType type, const std::string& sender, const std::string& message,
                        const Vantor::Object* context) {
    if (!Async::IsMain()) {
        // Formatted on the main thread, in order with other posted work; the time stamp is
        // the time of formatting. The context is an editor highlight only, never dereferenced.
        Async::Foreground([type, sender, message, context] {
            // The log is looked up again when the posted work runs, and the entry is dropped if
            // there is none by then. That is why the lambda captures copies and not this.
            if (auto* log = Dev::Log()) log->WriteNow(type, sender, message, context);
        });
        return;
    }
    WriteNow(type, sender, message, context);
}

void Dev::DevLog::WriteNow(Vantor::LogType type, const std::string& sender, const std::string& message,
                           const Vantor::Object* context) {
    const auto& platform = App::Platform();
    std::string time = TimeStamp();
    if (platform.IsBatch()) {
        std::string line = "+#+[" + time + "]:[" + Vantor::LogTypeName(type) + "]:[" + sender + "]:" + message + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        // Flushed per line, so output piped from a batch run does not sit in the stdio buffer.
        std::fflush(stdout);
        return;
    }
    if (platform.IsEditor()) {
        Vantor::Debug::Log(type, "[" + time + "]:[" + sender + "]:" + message, context, false);
        return;
    }
    Vantor::Debug::Log(type, "[" + time + "]:[" + Vantor::LogTypeName(type) + "]:[" + sender + "]:" + message,
                       context, true);
}

std::optional<Dev::DevLog::HistoryPair> Dev::DevLog::History() const {
    std::lock_guard guard(historyLock);
    return historyMessage;
}

// The sinks take their locks one after another, so entries from two threads may land in a
// different order in each. The native log and the file keep a text and its stack adjacent; the
// socket gets them as two messages, and others may come between.
void Dev::DevLog::Receive(const std::string& text, const std::string& stack, Vantor::LogType type) {
    bool errorLike = Dev::LogStack(type);
    {
        std::lock_guard guard(historyLock);
        if (historyMessage) {
            historyMessage->first.PushBack(text);
            if (errorLike) historyMessage->second.PushBack(stack);
        }
    }
    {
        std::lock_guard guard(nativeLock);
        AppNative::DebugLog(text);
        if (errorLike) AppNative::DebugLog(stack);
    }
    DevSocket* socket = Dev::Socket();
    if (socket != nullptr) socket->MessageWeb(text);
    if (!errorLike) {
        FileMessage(text, stack, false);
        return;
    }
    if (socket != nullptr) socket->MessageWeb(stack);
    FileMessage(text, stack, true);
    if (auto* menu = Dev::Menu()) menu->Popup(text + "\n" + stack);
}

void Dev::DevLog::FileMessage(const std::string& condition, const std::string& trace, bool stack) {
    std::lock_guard guard(streamLock);
    if (streamMessage == nullptr) return;
    // Write failures (full storage) lose the entry for the file only.
    std::fwrite(condition.data(), 1, condition.size(), streamMessage);
    // An error entry becomes text, steamLine, stack, steamLine, all written under one lock; other
    // types stop after the first steamLine.
    std::fwrite(steamLine.data(), 1, steamLine.size(), streamMessage);
    if (!stack) return;
    std::fwrite(trace.data(), 1, trace.size(), streamMessage);
    std::fwrite(steamLine.data(), 1, steamLine.size(), streamMessage);
}

}  // namespace Quorvik::Engine
