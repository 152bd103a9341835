#pragma once

#include <source_location>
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

    // A null message is ignored. `frame` is the caller's place in the code.
    void Log(const char* message, std::source_location frame = std::source_location::current());
    void Log(const std::string& message, std::source_location frame = std::source_location::current());
    void Log(bool condition, const std::string& message, std::source_location frame = std::source_location::current());

private:
    std::vector<std::string> logs_;
};

}  // namespace Quorvik::Engine
