#include "Runtime/Engine/Values/ValueLog.h"

#include <memory>
#include <mutex>

namespace Quorvik::Engine {

namespace {
std::mutex sinkLock;
std::shared_ptr<const ValueLog::Sink> current;

std::shared_ptr<const ValueLog::Sink> Current() {
    std::lock_guard lock(sinkLock);
    return current;
}

void Write(ValueLog::Level level, std::string_view sender, std::string_view text) {
    // Records are also written on worker threads, so the sink is taken as a snapshot.
    if (const auto sink = Current()) (*sink)(level, sender, text);
}
}  // namespace

ValueLog::Sink ValueLog::SetSink(Sink sink) {
    std::lock_guard lock(sinkLock);
    Sink previous = current ? *current : Sink();
    current = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    return previous;
}

bool ValueLog::Enabled() { return Current() != nullptr; }

void ValueLog::Message(std::string_view sender, std::string_view text) { Write(Level::Message, sender, text); }
void ValueLog::Warning(std::string_view sender, std::string_view text) { Write(Level::Warning, sender, text); }
void ValueLog::Error(std::string_view sender, std::string_view text) { Write(Level::Error, sender, text); }

}  // namespace Quorvik::Engine
