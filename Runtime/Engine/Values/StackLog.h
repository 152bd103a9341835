#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvik::Engine {

// Problem lines that a validation collects; in debug builds each line names the code that logged it.
class StackLog {
public:
    static StackLog& Empty();

    StackLog() = default;

    bool HasLog() const { return !logs_.empty(); }
    const std::vector<std::string>& Logs() const { return logs_; }

    // The place in the code that logged a line; the defaults name the caller.
    struct Frame {
        const char* file;
        int32_t line;
        static Frame Here(const char* file = __builtin_FILE(), int32_t line = __builtin_LINE()) { return {file, line}; }
    };

    // A null message is ignored.
    void Log(const char* message, Frame frame = Frame::Here());
    void Log(const std::string& message, Frame frame = Frame::Here());
    void Log(bool condition, const std::string& message, Frame frame = Frame::Here());

private:
    std::vector<std::string> logs_;
};

}  // namespace Quorvik::Engine
