/*
 * Collects messages as lines; the other overloads end in the string one, which adds the caller's
 * place when ValueLog::Debug() holds.
 */
#include "Runtime/Engine/Values/StackLog.h"

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

StackLog& StackLog::Empty() {
    static StackLog empty;
    return empty;
}

void StackLog::Log(const char* message, Frame frame) {
    if (message != nullptr) {
        // The explicit std::string selects the other overload; passing the pointer on would call
        // this one again.
        Log(std::string(message), frame);
    }
}

void StackLog::Log(const std::string& message, Frame frame) {
    if (!ValueLog::Debug()) {
        logs_.push_back(message);
        return;
    }
    std::string file = frame.file != nullptr ? frame.file : "";
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string::npos) {
        file.erase(0, slash + 1);
    }
    logs_.push_back("<" + file + ":" + std::to_string(frame.line) + ">:<" + message + ">");
}

void StackLog::Log(bool condition, const std::string& message, Frame frame) {
    if (condition) {
        // Handing the frame on keeps the original caller's place.
        Log(message, frame);
    }
}

}  // namespace Quorvik::Engine
